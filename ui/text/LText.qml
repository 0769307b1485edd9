import QtQuick
import Tarvio.Text

// Shows the translation of its English `value` in the settings' language.
Text {
    id: root

    property string value

    text: Localizer.translate(root.value, Localizer.language)
    textFormat: Text.PlainText
}

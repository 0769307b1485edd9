import QtQuick
import QtQuick.Controls
import Tarvio.Ui

// The island's tooltip: dark like its menus, where the style's own shows
// light over the dark header.
ToolTip {
    id: tip
    delay: 800
    padding: 6
    leftPadding: 8
    rightPadding: 8
    contentItem: Text {
        text: tip.text
        textFormat: Text.PlainText
        color: UiStyle.white(0.92)
        font: Kit.font(11, Font.Medium)
    }
    background: MenuSurface {
        implicitWidth: 0
        radius: 6
    }
}

pragma ComponentBehavior: Bound
import QtQuick
import Tarvio.Ui
import QtQuick.Templates as T

// A plain text field on glass, without a focused look.
T.TextField {
    id: root
    leftPadding: 10
    rightPadding: 10
    topPadding: 8
    bottomPadding: 8
    implicitWidth: 200
    implicitHeight: contentHeight + topPadding + bottomPadding
    font: Kit.font(11, Font.Normal)
    color: "white"
    selectionColor: UiStyle.alpha(UiStyle.settingsAccent, 0.5)
    selectedTextColor: "white"
    placeholderTextColor: UiStyle.white(0.38)
    background: Item {
        TarvioGlass { anchors.fill: parent; radius: 10 }
        Rectangle {
            anchors.fill: parent
            radius: 7
            color: "transparent"
            border.width: 0.75
            border.color: UiStyle.white(0.1)
        }
    }
    Text {
        x: root.leftPadding
        y: root.topPadding
        // A text field has no availableWidth: without these the text would
        // run past the field instead of eliding.
        width: root.width - root.leftPadding - root.rightPadding
        height: root.height - root.topPadding - root.bottomPadding
        verticalAlignment: Text.AlignVCenter
        visible: root.text.length === 0 && !root.preeditText
        text: root.placeholderText
        color: root.placeholderTextColor
        font: root.font
        elide: Text.ElideRight
        textFormat: Text.PlainText
    }
}

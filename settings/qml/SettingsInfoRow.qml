pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Tarvio.Ui

// A hint line inside a group box; its text is always translated.
Item {
    id: root
    property string text
    property string symbol
    width: parent ? parent.width : 400
    implicitHeight: Math.max(30, line.implicitHeight + 17)

    RowLayout {
        id: line
        anchors { left: parent.left; right: parent.right; leftMargin: 14; rightMargin: 14; verticalCenter: parent.verticalCenter }
        spacing: 10
        Symbol {
            Layout.alignment: Qt.AlignTop
            name: root.symbol
            size: 10
            color: UiStyle.white(0.55)
        }
        Text {
            Layout.fillWidth: true
            text: Kit.tr(root.text)
            font: Kit.font(10)
            color: UiStyle.white(0.55)
            wrapMode: Text.Wrap
            textFormat: Text.PlainText
        }
    }
}

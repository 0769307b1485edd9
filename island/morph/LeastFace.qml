import QtQuick
import Tarvio.Ui

// A face whose own view is not there: its symbol and title on the surface.
Item {
    id: root
    objectName: "leastFace"
    property string title
    property string symbol

    Row {
        anchors.centerIn: parent
        spacing: 7
        visible: root.title.length > 0 || root.symbol.length > 0
        Symbol {
            anchors.verticalCenter: parent.verticalCenter
            name: root.symbol
            size: 13
            visible: root.symbol.length > 0
        }
        Text {
            anchors.verticalCenter: parent.verticalCenter
            width: Math.min(implicitWidth, root.width - 40)
            text: root.title
            color: "white"
            font: Kit.font(13, Font.DemiBold, 0)
            textFormat: Text.PlainText
            elide: Text.ElideRight
        }
    }
}

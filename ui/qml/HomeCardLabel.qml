import QtQuick
import Tarvio.Ui

// A card's heading: its symbol and title in one colour.
Row {
    id: root
    property string symbol
    property string text
    property color color: "white"
    property real size: 11
    property int weight: Font.DemiBold
    spacing: 5
    Symbol {
        anchors.verticalCenter: parent.verticalCenter
        name: root.symbol
        size: root.size
        color: root.color
    }
    Text {
        anchors.verticalCenter: parent.verticalCenter
        text: root.text
        color: root.color
        font: Kit.font(root.size, root.weight)
        textFormat: Text.PlainText
        elide: Text.ElideRight
    }
}

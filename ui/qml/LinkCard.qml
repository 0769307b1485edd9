import QtQuick
import QtQuick.Layouts
import Tarvio.Ui

// A card that leads to its tab: the newest clip, the first note, the
// assistant's prompt or the tools' symbols. `info` is {title, symbol, color,
// body}; with `symbols` the card shows them in place of the body. The host
// opens the tab on `clicked`.
HomeContentCard {
    id: root
    property string widget
    property var info: ({})
    property var symbols: []
    property bool largeBody: false
    objectName: "linkCard_" + widget
    rowSpacing: 10

    HomeCardLabel {
        symbol: root.info.symbol
        text: root.info.title
        color: root.info.color
    }
    Item { Layout.fillHeight: true }
    Text {
        Layout.fillWidth: true
        visible: root.symbols.length === 0
        text: root.info.body ?? ""
        color: "white"
        font: root.largeBody ? Kit.font(16, Font.DemiBold) : Kit.font(12, Font.Medium)
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        maximumLineCount: 3
        elide: Text.ElideRight
    }
    Row {
        visible: root.symbols.length > 0
        spacing: 18
        Repeater {
            model: root.symbols
            Symbol {
                required property string modelData
                name: modelData
                size: 20
            }
        }
    }
    RowLayout {
        Layout.fillWidth: true
        Item { Layout.fillWidth: true }
        Symbol { name: "arrow.up.right"; size: 10; color: Qt.rgba(1, 1, 1, 0.45) }
    }
}

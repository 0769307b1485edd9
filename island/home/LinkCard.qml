import QtQuick
import QtQuick.Layouts
import Tarvio.Ui
import Tarvio.Island

// A card that leads to its tab: the newest clip, the first note, the
// assistant's prompt or the tools' symbols.
HomeContentCard {
    id: root
    property string widget
    readonly property var info: { void HomeCards.revision; return HomeCards.card(root.widget) }
    readonly property var tabs: ({ clipboard: "Clipboard", notes: "Notes", assistant: "AI", tools: "Calculator" })
    objectName: "linkCard_" + widget
    rowSpacing: 10
    onClicked: IslandRootModel.actions.selectTab(tabs[widget])

    HomeCardLabel {
        symbol: root.info.symbol
        text: root.info.title
        color: root.info.color
    }
    Item { Layout.fillHeight: true }
    Text {
        Layout.fillWidth: true
        visible: root.widget !== "tools"
        text: root.info.body
        color: "white"
        font: root.widget === "assistant" ? Kit.font(16, Font.DemiBold) : Kit.font(12, Font.Medium)
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        maximumLineCount: 3
        elide: Text.ElideRight
    }
    Row {
        visible: root.widget === "tools"
        spacing: 18
        Repeater {
            model: ["plus.forwardslash.minus", "eyedropper", "camera.viewfinder"]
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

import QtQuick
import Tarvio.Ui
import Tarvio.Island

// The open panel at its least: the active tab's symbol and title on the
// panel's surface.
Item {
    id: root
    objectName: "expandedPanel"
    readonly property real topInset: AppModel.isAttachedToEdge ? IslandRootModel.closedHeight : 0

    IslandSurface {
        anchors.fill: parent
        radius: 28
        panel: true
        shoulder: 12.5
        continuousCorners: false
    }
    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        y: root.topInset + 16
        spacing: 8
        Symbol {
            anchors.verticalCenter: parent.verticalCenter
            name: IslandRootModel.activeTabSymbol
            size: 15
        }
        Text {
            objectName: "activeTabTitle"
            anchors.verticalCenter: parent.verticalCenter
            text: IslandRootModel.activeTabTitle
            color: "white"
            font: Kit.font(15, Font.Bold, 0)
            textFormat: Text.PlainText
        }
    }
}

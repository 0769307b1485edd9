pragma ComponentBehavior: Bound
import QtQuick
import Qt5Compat.GraphicalEffects
import Tarvio.Ui
import Tarvio.Island

// The header row: the tab bar and, unless the interface is minimal, the
// header actions pushed to the trailing edge. Monochrome draws it grey.
Item {
    id: root
    objectName: "panelHeader"
    property real horizontalPadding: 16
    readonly property url actionsFile: Qt.resolvedUrl("HeaderActions.qml")
    readonly property bool actionsAvailable: IslandRootModel.hasFace(actionsFile)

    layer.enabled: PanelView.monochrome
    layer.effect: Desaturate { desaturation: 1 }

    HoverHandler {
        onHoveredChanged: {
            if (!hovered)
                IslandRootModel.actions.headerRowLeft()
        }
    }

    Row {
        id: row
        x: root.horizontalPadding
        width: Math.max(0, root.width - 2 * root.horizontalPadding)
        height: root.height
        spacing: 10

        TabBar {
            id: tabBar
            anchors.verticalCenter: parent.verticalCenter
        }

        Item {
            id: actionsSlot
            objectName: "headerActionsSlot"
            visible: !PanelView.minimalInterface
            width: Math.max(0, row.width - tabBar.width - row.spacing)
            height: row.height

            // Not the slot's visible: a closed panel hides it, and the
            // actions would be built again at every open.
            Loader {
                id: actions
                objectName: "headerActions"
                active: !PanelView.minimalInterface && root.actionsAvailable
                source: active ? root.actionsFile : ""
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                height: parent.height
                width: item ? Math.min(item.implicitWidth, parent.width) : 0
            }
            // Without the actions the row still names where it is.
            Text {
                objectName: "headerActionsLeast"
                visible: !root.actionsAvailable
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                width: Math.min(implicitWidth, parent.width)
                text: IslandRootModel.activeTabTitle
                color: UiStyle.white(0.45)
                font: Kit.font(12, Font.Medium)
                textFormat: Text.PlainText
                elide: Text.ElideRight
            }
        }
    }
}

pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import Tarvio.Ui
import Tarvio.Island

// Up to four tab buttons and the More-tabs menu on one capsule; the
// highlight slides to the chosen tab.
Item {
    id: root
    objectName: "tabBar"
    readonly property var tabs: PanelView.primaryTabs
    readonly property color muted: UiStyle.white(0.45)

    implicitWidth: buttons.implicitWidth + 6
    implicitHeight: buttons.implicitHeight + 6
    width: implicitWidth
    height: implicitHeight

    FeatureTourTarget { tourId: "tour-navigation" }

    NotchControlSurface {
        anchors.fill: parent
        radius: 20
        tint: "transparent"
        glass: PanelView.glass
    }

    Rectangle {
        id: highlight
        objectName: "tabHighlight"
        readonly property int index: {
            for (let i = 0; i < root.tabs.length; ++i)
                if (root.tabs[i].highlighted)
                    return i
            return -1
        }
        visible: index >= 0
        x: 3 + Math.max(0, index) * (26 + buttons.spacing)
        y: 3
        width: 26
        height: 28
        radius: height / 2
        color: UiStyle.white(0.16)
        Behavior on x {
            enabled: !PanelView.reduceMotion && highlight.visible
            SpringAnimation { spring: 4; damping: 0.5; epsilon: 0.2 }
        }
    }

    Row {
        id: buttons
        x: 3
        y: 3
        spacing: 2

        Repeater {
            model: root.tabs
            delegate: IslandPressButton {
                id: tabButton
                required property var modelData
                objectName: "tab-" + modelData.raw
                width: 26
                height: 28
                Accessible.name: modelData.title
                IslandToolTip {
                    visible: tabButton.hovered
                    text: tabButton.modelData.title
                }
                hoverEnabled: true
                onClicked: IslandRootModel.actions.selectTab(modelData.raw)
                FeatureTourTarget { tourId: "tour-tab-" + tabButton.modelData.raw }
                contentItem: Item {
                    Symbol {
                        anchors.centerIn: parent
                        name: tabButton.modelData.symbol
                        size: 14
                        color: tabButton.modelData.highlighted ? "white" : root.muted
                    }
                }
            }
        }

        NativeHeaderMenu {
            id: more
            objectName: "moreTabs"
            title: Kit.tr("More tabs")
            symbol: "ellipsis"
            pointSize: 15
            items: PanelView.moreTabs.map(entry => ({
                title: entry.title,
                selected: entry.selected,
                action: () => IslandRootModel.actions.selectTab(entry.raw)
            }))
            onTracking: (open, inside) => PanelView.menuTracking(open, inside)
            FeatureTourTarget { tourId: "tour-more-tabs" }
        }
    }
}

pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Tarvio.Ui
import Tarvio.Island
import Tarvio.Info

// The home tab: the grid of widget cards (or its empty state) above the
// bar that enters and leaves the edit mode.
Item {
    id: root
    objectName: "homeView"
    readonly property var panel: IslandRootModel.panel
    readonly property bool editing: root.panel ? root.panel.editingHome : false
    readonly property var widgets: AppModel.homeWidgets
    readonly property color muted: Qt.rgba(1, 1, 1, 0.45)

    function tabShown() { InfoCards.homeAppeared() }
    Component.onCompleted: tabShown()
    // A card added while editing lands at the end: bring it into view.
    property int shownCount: widgets.length
    onWidgetsChanged: {
        if (widgets.length > shownCount && editing)
            Qt.callLater(() => scroller.contentY = Math.max(0, scroller.contentHeight - scroller.height))
        shownCount = widgets.length
    }

    Item {
        id: gridArea
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: bar.top
        anchors.bottomMargin: 5

        // The empty state (as the edit bar below) is made only while it shows:
        // hidden, its nodes would still be walked at every frame the panel
        // moves. A repeater of one keeps its place in the stack; on Qt 6.4 a
        // loader makes nothing from a component of this bound file.
        Repeater {
            model: root.widgets.length === 0 ? 1 : 0
            IslandCard {
                objectName: "homeEmpty"
                anchors.fill: parent
                Column {
                    anchors.centerIn: parent
                    width: parent.width - 32
                    spacing: 8
                    Symbol {
                        anchors.horizontalCenter: parent.horizontalCenter
                        name: "square.grid.2x2"
                        size: 24
                        color: root.muted
                    }
                    Text {
                        width: parent.width
                        horizontalAlignment: Text.AlignHCenter
                        text: HomeCards.translate("Your space")
                        color: "white"
                        font: Kit.font(12, Font.DemiBold)
                        textFormat: Text.PlainText
                    }
                    Text {
                        width: parent.width
                        horizontalAlignment: Text.AlignHCenter
                        wrapMode: Text.Wrap
                        text: HomeCards.translate("Choose widgets in Home settings.")
                        color: root.muted
                        font: Kit.font(10)
                        textFormat: Text.PlainText
                    }
                }
            }
        }

        Flickable {
            id: scroller
            objectName: "homeScroller"
            anchors.fill: parent
            visible: root.widgets.length > 0
            clip: true
            contentWidth: width
            contentHeight: grid.height
            boundsBehavior: Flickable.StopAtBounds
            // More cards below the fold: a thin bar says so, and the last
            // visible row fades out instead of ending mid-label.
            ScrollIndicator.vertical: ScrollIndicator {
                objectName: "homeScrollIndicator"
                active: scroller.contentHeight > scroller.height
                contentItem: Rectangle {
                    implicitWidth: 3
                    radius: 1.5
                    color: Qt.rgba(1, 1, 1, 0.35)
                }
            }
            HomeWidgetGrid {
                id: grid
                objectName: "homeGrid"
                width: scroller.width
                height: implicitHeight
                widgets: root.widgets
                columns: AppModel.homeColumnCount
                baseHeight: HomeCards.cardHeight
                spacing: 10
                editing: root.editing
            }
        }
    }

    Rectangle {
        objectName: "homeFold"
        anchors.left: gridArea.left
        anchors.right: gridArea.right
        anchors.bottom: gridArea.bottom
        height: 28
        visible: scroller.visible && scroller.contentY + scroller.height < scroller.contentHeight - 1
        gradient: Gradient {
            GradientStop { position: 0; color: "transparent" }
            GradientStop { position: 1; color: "black" }
        }
    }

    Item {
        id: bar
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        height: root.editing ? 34 : 18

        FullHitButton {
            objectName: "homeCustomize"
            visible: !root.editing
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            onClicked: IslandRootModel.actions.customizeHome()
            contentItem: Row {
                spacing: 4
                Symbol {
                    anchors.verticalCenter: parent.verticalCenter
                    name: "slider.horizontal.3"
                    size: 10
                    color: Qt.rgba(1, 1, 1, 0.5)
                }
                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    text: HomeCards.translate("Customize Home")
                    color: Qt.rgba(1, 1, 1, 0.5)
                    font: Kit.font(10, Font.DemiBold)
                    textFormat: Text.PlainText
                }
            }
        }
        Repeater {
            model: root.editing ? 1 : 0
            HomeEditBar { anchors.centerIn: parent }
        }
    }
}

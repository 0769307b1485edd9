pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import Tarvio.Ui
import Tarvio.Island

// The edit bar: the column count with its buttons, the "Add widget" menu
// and "Done".
Rectangle {
    id: root
    objectName: "homeEditBar"
    implicitWidth: row.implicitWidth + 24
    implicitHeight: 34
    radius: 17
    color: Qt.rgba(0.1, 0.1, 0.1, 1)

    component BarButton: FullHitButton {
        id: button
        property string symbol
        property string label
        property color tint: "white"
        contentItem: Row {
            spacing: 4
            Symbol {
                anchors.verticalCenter: parent.verticalCenter
                visible: button.symbol.length > 0
                name: button.symbol
                size: 11
                color: button.tint
            }
            Text {
                anchors.verticalCenter: parent.verticalCenter
                visible: button.label.length > 0
                text: button.label
                color: button.tint
                font: Kit.font(11, Font.DemiBold)
                textFormat: Text.PlainText
            }
        }
    }

    Row {
        id: row
        anchors.centerIn: parent
        spacing: 10
        BarButton {
            objectName: "homeColumnsMinus"
            anchors.verticalCenter: parent.verticalCenter
            symbol: "minus"
            onClicked: IslandRootModel.actions.removeColumn()
        }
        Text {
            objectName: "homeColumnsText"
            anchors.verticalCenter: parent.verticalCenter
            text: AppModel.homeColumnCount + " \u00d7 " + Math.floor(HomeCards.cardHeight)
            color: "white"
            font: Kit.font(11, Font.DemiBold)
            textFormat: Text.PlainText
        }
        BarButton {
            objectName: "homeColumnsPlus"
            anchors.verticalCenter: parent.verticalCenter
            symbol: "plus"
            onClicked: IslandRootModel.actions.addColumn()
        }
        Rectangle { anchors.verticalCenter: parent.verticalCenter; width: 1; height: 20; color: Qt.rgba(1, 1, 1, 0.2) }
        BarButton {
            id: addButton
            objectName: "homeAddWidget"
            anchors.verticalCenter: parent.verticalCenter
            symbol: "plus"
            label: HomeCards.translate("Add widget")
            onClicked: {
                addMenu.entries = IslandRootModel.actions.addWidgetEntries()
                AppModel.transientInteraction = true
                addMenu.open()
            }
            Popup {
                id: addMenu
                objectName: "homeAddMenu"
                property var entries: []
                y: -height - 6
                // Kept inside the island's window, which is no taller than
                // the panel: over a short grid the menu would open above it,
                // out of sight.
                margins: 6
                padding: 5
                closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
                onClosed: AppModel.transientInteraction = false
                // The bar goes with edit mode, its open menu with it, unclosed.
                Component.onDestruction: if (visible) AppModel.transientInteraction = false
                background: Rectangle {
                    radius: 8
                    color: "#242426"
                    border.color: Qt.rgba(1, 1, 1, 0.12)
                }
                contentItem: Flickable {
                    implicitWidth: 190
                    // At most what fits above the bar; the rest scrolls.
                    implicitHeight: Math.min(entryColumn.implicitHeight, 230)
                    contentHeight: entryColumn.implicitHeight
                    clip: true
                    boundsBehavior: Flickable.StopAtBounds
                    Column {
                        id: entryColumn
                        width: parent.width
                        Repeater {
                            model: addMenu.entries
                            FullHitButton {
                                id: entry
                                required property var modelData
                                objectName: "homeAdd_" + modelData.widget
                                width: entryColumn.width
                                enabled: modelData.enabled
                                hoverEnabled: true
                                onClicked: {
                                    addMenu.close()
                                    IslandRootModel.actions.addWidget(modelData.widget)
                                }
                                contentItem: Rectangle {
                                    implicitHeight: 28
                                    radius: 5
                                    color: entry.hovered && entry.enabled ? Qt.rgba(1, 1, 1, 0.12) : "transparent"
                                    Row {
                                        anchors.verticalCenter: parent.verticalCenter
                                        x: 8
                                        spacing: 8
                                        opacity: entry.enabled ? 1 : 0.4
                                        Symbol { anchors.verticalCenter: parent.verticalCenter; name: entry.modelData.symbol; size: 12 }
                                        Text {
                                            anchors.verticalCenter: parent.verticalCenter
                                            text: HomeCards.translate(entry.modelData.title)
                                            color: "white"
                                            font: Kit.font(12)
                                            textFormat: Text.PlainText
                                        }
                                    }
                                }
                            }
                        }
                    }
                }
            }
        }
        BarButton {
            objectName: "homeDone"
            anchors.verticalCenter: parent.verticalCenter
            label: HomeCards.translate("Done")
            tint: "#64d2ff"
            onClicked: IslandRootModel.actions.finishHomeEditing()
        }
    }
}

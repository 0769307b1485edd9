pragma ComponentBehavior: Bound
import QtQuick
import Tarvio.Ui
import Tarvio.Island

// The quick-settings tab: on/off tiles in four categories, each bound to one
// settings switch, and a way to the full settings window.
Item {
    id: root
    // The program's tiles unless a gallery hands in its own.
    property QuickSettingsModel quickSettings: QuickSettings

    implicitWidth: 520
    implicitHeight: 360

    Column {
        anchors.fill: parent
        spacing: 14

        Item {
            width: parent.width
            height: 28
            Text {
                anchors.verticalCenter: parent.verticalCenter
                text: Kit.tr("Quick settings")
                font: Kit.font(15, Font.Bold)
                color: "white"
                textFormat: Text.PlainText
            }
            IslandActionButton {
                objectName: "allSettings"
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                text: Kit.tr("All settings")
                color: "#0a84ff"
                onClicked: root.quickSettings.openSettings()
            }
        }

        Rectangle {
            width: Math.min(parent.width, 440)
            height: 27
            radius: 7
            color: UiStyle.grey(0.075)
            Row {
                anchors.fill: parent
                anchors.margins: 1
                Repeater {
                    model: root.quickSettings.categories
                    delegate: FullHitButton {
                        id: categoryButton
                        required property string modelData
                        readonly property bool selected: modelData === root.quickSettings.category
                        objectName: "category_" + modelData
                        width: (parent.width) / root.quickSettings.categories.length
                        height: 25
                        Accessible.selected: selected
                        onClicked: root.quickSettings.category = modelData
                        background: Rectangle {
                            radius: 6
                            color: categoryButton.selected ? UiStyle.settingsAccent : "transparent"
                        }
                        contentItem: Text {
                            text: {
                                void root.quickSettings.english
                                const title = root.quickSettings.categoryTitle(categoryButton.modelData)
                                return title === "Appearance" && root.quickSettings.english ? title : Kit.tr(title)
                            }
                            font: Kit.font(12, Font.DemiBold)
                            fontSizeMode: Text.HorizontalFit
                            minimumPointSize: font.pointSize * 0.7
                            color: "white"
                            horizontalAlignment: Text.AlignHCenter
                            verticalAlignment: Text.AlignVCenter
                            elide: Text.ElideRight
                            maximumLineCount: 1
                            textFormat: Text.PlainText
                        }
                    }
                }
            }
        }

        GridView {
            id: grid
            width: parent.width
            height: parent.height - y
            clip: true
            topMargin: 6
            bottomMargin: 6
            // Two columns 10 points apart: each cell is half the width and
            // its tile leaves 5 points on the inner side.
            cellWidth: width / 2
            cellHeight: root.quickSettings.tileHeight + 10
            model: root.quickSettings
            delegate: Item {
                id: cell
                required property int index
                required property string title
                required property string symbol
                required property bool on
                width: grid.cellWidth
                height: grid.cellHeight
                Item {
                    id: tile
                    readonly property int index: cell.index
                    readonly property string title: cell.title
                    readonly property string symbol: cell.symbol
                    readonly property bool on: cell.on
                    x: cell.index % 2 === 0 ? 0 : 5
                    width: grid.cellWidth - 5
                    height: root.quickSettings.tileHeight
                    Rectangle {
                        anchors.fill: parent
                        radius: 13
                        color: UiStyle.grey(0.04)
                        border.width: 0.8
                        border.color: UiStyle.white(0.075)
                    }
                    Row {
                        anchors.fill: parent
                        anchors.leftMargin: 16
                        anchors.rightMargin: 16
                        spacing: 12
                        Item {
                            width: 24
                            height: parent.height
                            Symbol {
                                anchors.centerIn: parent
                                name: tile.symbol
                                size: 17
                                color: tile.on ? UiStyle.settingsAccent : UiStyle.white(0.45)
                            }
                        }
                        Text {
                            width: parent.width - 24 - 44 - 24
                            anchors.verticalCenter: parent.verticalCenter
                            text: Kit.tr(tile.title)
                            font: Kit.font(11, Font.DemiBold)
                            color: "white"
                            wrapMode: Text.Wrap
                            maximumLineCount: 2
                            elide: Text.ElideRight
                            textFormat: Text.PlainText
                        }
                        QuickSettingsSwitch {
                            objectName: "switch_" + tile.index
                            anchors.verticalCenter: parent.verticalCenter
                            isOn: tile.on
                            label: Kit.tr(tile.title)
                            onToggled: (value) => root.quickSettings.setOn(tile.index, value)
                        }
                    }
                }
            }
        }
    }
}

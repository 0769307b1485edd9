pragma ComponentBehavior: Bound
import QtQuick
import Tarvio.Ui
import Tarvio.Apps

// The command palette's last section: the pinned applications whose name
// holds the query, as rows that start them.
Column {
    id: root
    objectName: "launcherPalette"
    // The palette's query, as typed.
    property string query: ""
    readonly property var apps: {
        Launcher.revision
        return Launcher.paletteApps(root.query)
    }
    topPadding: 8
    spacing: 8
    visible: root.apps.length > 0

    Text {
        visible: root.apps.length > 0
        text: Launcher.translate("Launcher")
        color: UiStyle.white(0.55)
        font: Kit.font(10, Font.DemiBold)
        textFormat: Text.PlainText
    }

    Grid {
        id: grid
        objectName: "launcherPaletteGrid"
        visible: root.apps.length > 0
        columns: 2
        columnSpacing: 8
        rowSpacing: 6
        width: root.width
        readonly property real cell: Math.max(10, (width - columnSpacing) / 2)

        Repeater {
            model: root.apps
            delegate: FullHitButton {
                id: row
                required property var modelData
                objectName: "paletteApp-" + modelData.name
                width: grid.cell
                enabled: !Launcher.busy
                Accessible.name: modelData.openLabel
                onClicked: Launcher.open(modelData.id)
                PointingCursor {}
                contentItem: Item {
                    implicitHeight: label.implicitHeight + 20
                    opacity: row.enabled ? 1 : 0.5
                    NotchControlSurface {
                        anchors.fill: parent
                        radius: 14
                    }
                    Row {
                        id: label
                        x: 10
                        width: parent.width - 20
                        anchors.verticalCenter: parent.verticalCenter
                        spacing: 8
                        Item {
                            width: 20
                            height: 20
                            Image {
                                id: icon
                                anchors.fill: parent
                                source: row.modelData.icon
                                sourceSize: Qt.size(40, 40)
                                fillMode: Image.PreserveAspectFit
                                asynchronous: true
                            }
                            Symbol {
                                anchors.centerIn: parent
                                visible: icon.status !== Image.Ready
                                name: "macwindow"
                                size: 12
                                color: UiStyle.white(0.7)
                            }
                        }
                        Text {
                            width: label.width - 28
                            anchors.verticalCenter: parent.verticalCenter
                            text: row.modelData.name
                            color: "white"
                            font: Kit.font(12, Font.Normal)
                            textFormat: Text.PlainText
                            elide: Text.ElideRight
                        }
                    }
                }
            }
        }
    }
}

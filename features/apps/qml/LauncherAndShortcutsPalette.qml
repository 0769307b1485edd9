pragma ComponentBehavior: Bound
import QtQuick
import Tarvio.Ui
import Tarvio.Apps

// The command palette's last sections: the pinned applications and the
// selected shortcuts whose name holds the query, as rows that start them.
Column {
    id: root
    objectName: "launcherPalette"
    // The palette's query, as typed.
    property string query: ""
    readonly property var apps: {
        Launcher.revision
        return Launcher.paletteApps(root.query)
    }
    readonly property var commands: {
        Shortcuts.state
        return Shortcuts.paletteShortcuts(root.query)
    }
    readonly property bool shortcutRunning: Shortcuts.state.running === true
    topPadding: 8
    spacing: 8
    visible: root.apps.length > 0 || root.commands.length > 0

    // One row: an icon (the file's, else a symbol), the name on one line.
    component PaletteRow: FullHitButton {
        id: row
        property string name
        property url iconSource
        property string symbolName: "macwindow"
        property color symbolColor: UiStyle.white(0.7)
        property int symbolSize: 12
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
                        source: row.iconSource
                        sourceSize: Qt.size(40, 40)
                        fillMode: Image.PreserveAspectFit
                        asynchronous: true
                    }
                    Symbol {
                        anchors.centerIn: parent
                        visible: icon.status !== Image.Ready
                        name: row.symbolName
                        size: row.symbolSize
                        color: row.symbolColor
                    }
                }
                Text {
                    width: label.width - 28
                    anchors.verticalCenter: parent.verticalCenter
                    text: row.name
                    color: "white"
                    font: Kit.font(12, Font.Normal)
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                }
            }
        }
    }

    component Header: Text {
        color: UiStyle.white(0.55)
        font: Kit.font(10, Font.DemiBold)
        textFormat: Text.PlainText
    }

    Header {
        visible: root.apps.length > 0
        text: Launcher.translate("Launcher")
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
            delegate: PaletteRow {
                required property var modelData
                objectName: "paletteApp-" + modelData.name
                width: grid.cell
                name: modelData.name
                iconSource: modelData.icon
                enabled: !Launcher.busy
                Accessible.name: modelData.openLabel
                onClicked: Launcher.open(modelData.id)
            }
        }
    }

    Header {
        visible: root.commands.length > 0
        text: Launcher.translate("Apple Shortcuts")
    }

    Grid {
        id: commandGrid
        objectName: "shortcutPaletteGrid"
        visible: root.commands.length > 0
        columns: 2
        columnSpacing: 8
        rowSpacing: 6
        width: root.width
        readonly property real cell: Math.max(10, (width - columnSpacing) / 2)

        Repeater {
            model: root.commands
            delegate: PaletteRow {
                required property var modelData
                objectName: "paletteShortcut-" + modelData.name
                width: commandGrid.cell
                name: modelData.name
                symbolName: "square.stack.3d.up.fill"
                symbolColor: Shortcuts.state.accent
                symbolSize: 16
                enabled: !root.shortcutRunning
                Accessible.name: modelData.label
                onClicked: Shortcuts.runFromPalette(modelData.id)
            }
        }
    }
}

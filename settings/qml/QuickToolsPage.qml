pragma ComponentBehavior: Bound
import QtQuick
import Tarvio.Ui
import Tarvio.Settings
import Tarvio.Tools
import Tarvio.Island

// The Quick tools page: the calculator tab, the shared stopwatch, the
// screen colour picker and the system capture tool.
Column {
    id: root
    width: parent ? parent.width : 560
    spacing: 18

    component ActionButton: SettingsActionButton {
        anchors.verticalCenter: parent ? parent.verticalCenter : undefined
    }

    SettingsSection {
        title: "Utilities"
        SettingsToggleRow {
            title: "Calculator"
            symbol: "plus.forwardslash.minus"
            color: "orange"
            detail: "Arithmetic, parentheses and percentages."
            checked: (void SettingsBindings.revision, SettingsBindings.tab("Calculator"))
            onToggled: (on) => SettingsBindings.setTab("Calculator", on)
        }
        SettingsRowRule {}
        SettingsRow {
            id: stopwatchRow
            // The stopwatch's own view-model; read again on each of its changes.
            property var card: ToolsModel ? ToolsModel.stopwatchCard() : ({})
            title: "Stopwatch"
            symbol: "stopwatch"
            color: "orange"
            detail: "Start, pause and reset without leaving your work."
            Connections {
                target: ToolsModel
                function onChanged() { stopwatchRow.card = ToolsModel.stopwatchCard() }
            }
            Row {
                spacing: 8
                anchors.verticalCenter: parent ? parent.verticalCenter : undefined
                SettingsActionButton {
                    objectName: "stopwatchToggle"
                    text: stopwatchRow.card.toggleTitle || Kit.tr("Start")
                    onClicked: {
                        ToolsModel.stopwatchCardClicked()
                        stopwatchRow.card = ToolsModel.stopwatchCard()
                    }
                }
                SettingsActionButton {
                    objectName: "stopwatchReset"
                    text: Kit.tr("Reset")
                    onClicked: {
                        ToolsModel.stopwatchCardReset()
                        stopwatchRow.card = ToolsModel.stopwatchCard()
                    }
                }
            }
        }
        SettingsRowRule {}
        SettingsRow {
            title: "Color picker"
            symbol: "eyedropper"
            color: "purple"
            detail: "Pick a screen color and copy its HEX value."
            ActionButton {
                objectName: "pickColor"
                text: Kit.tr("Pick a color")
                onClicked: IslandHeader.click("colorPicker")
            }
        }
        SettingsRowRule {}
        SettingsRow {
            title: "Screenshot"
            symbol: "camera.viewfinder"
            color: "blue"
            detail: "Open the built-in macOS capture tools."
            ActionButton {
                objectName: "openScreenshot"
                text: Kit.tr("Open")
                onClicked: IslandHeader.click("screenshot")
            }
        }
    }
}

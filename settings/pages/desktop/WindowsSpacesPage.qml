pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Tarvio.Ui
import Tarvio.Settings
import Tarvio.Windows

// The window-snapping block of "Windows & spaces": the notch switch with
// its Accessibility hint, the snapping shortcuts, and each display's
// palette.
Column {
    id: root
    readonly property var s: WindowSnapSettings.state
    readonly property var t: root.s.texts
    width: parent ? parent.width : 560
    spacing: 18
    Component.onCompleted: WindowSnapSettings.refreshTrust()

    component ToggleRow: SettingsRow {
        id: toggleRow
        property bool isOn: false
        signal toggled(bool on)
        localized: true
        color: "blue"
        SettingsSwitch {
            anchors.verticalCenter: parent ? parent.verticalCenter : undefined
            checked: toggleRow.isOn
            label: toggleRow.title
            onToggled: (on) => toggleRow.toggled(on)
        }
    }
    component PlainIconButton: AbstractButton {
        id: plain
        property string symbol
        implicitWidth: 24
        implicitHeight: 24
        contentItem: Symbol { name: plain.symbol; size: 11; color: UiStyle.white(0.55) }
        background: null
    }
    component SectionTitle: Text {
        property bool dim: false
        leftPadding: 4
        font: Kit.font(10, Font.Medium)
        color: UiStyle.white(0.55)
        opacity: dim ? 0.35 : 1
        textFormat: Text.PlainText
    }

    Column {
        width: root.width
        spacing: 6
        SectionTitle { text: root.t["Window Snap"] }
        SettingsGroupBox {
            ToggleRow {
                objectName: "snapToNotch"
                title: root.t["Snap windows to the notch"]
                symbol: "rectangle.split.2x1.fill"
                detail: root.t["Drag a window to the notch, then release over a layout to arrange it."]
                isOn: root.s.snap
                onToggled: (on) => WindowSnapSettings.setSnap(on)
            }
            SettingsRowRule { visible: !root.s.trusted }
            SettingsRow {
                objectName: "snapTrustHint"
                visible: !root.s.trusted
                localized: true
                title: root.t["Allow Accessibility in Permissions to arrange windows."]
                symbol: "info.circle"
                color: "gray"
                SettingsActionButton {
                    anchors.verticalCenter: parent ? parent.verticalCenter : undefined
                    horizontalPadding: 11
                    minimumHeight: 24
                    text: root.t["Permissions"]
                    onClicked: WindowSnapSettings.openPermissions()
                }
            }
        }
    }

    Column {
        width: root.width
        spacing: 6
        SectionTitle { text: root.t["Window shortcuts"] }
        SettingsGroupBox {
            ToggleRow {
                objectName: "keyboardSnap"
                title: root.t["Keyboard window control"]
                symbol: "command"
                detail: root.t["Shortcuts that move the front window left, right, or fill the screen."]
                isOn: root.s.keyboard
                onToggled: (on) => WindowSnapSettings.setKeyboard(on)
            }
            Repeater {
                model: root.s.shortcuts
                delegate: Column {
                    id: shortcutBlock
                    required property var modelData
                    width: parent ? parent.width : 0
                    SettingsRowRule {}
                    SettingsRow {
                        objectName: "shortcut." + shortcutBlock.modelData.action
                        enabled: root.s.keyboard
                        localized: true
                        title: shortcutBlock.modelData.title
                        symbol: shortcutBlock.modelData.symbol
                        detail: shortcutBlock.modelData.detail
                        GlobalShortcutRecorder {
                            anchors.verticalCenter: parent ? parent.verticalCenter : undefined
                            shortcutAction: shortcutBlock.modelData.action
                        }
                        PlainIconButton {
                            objectName: "restore." + shortcutBlock.modelData.action
                            anchors.verticalCenter: parent ? parent.verticalCenter : undefined
                            symbol: "arrow.counterclockwise"
                            Accessible.name: shortcutBlock.modelData.restoreName
                            onClicked: WindowSnapSettings.restoreShortcut(shortcutBlock.modelData.action)
                        }
                        PlainIconButton {
                            objectName: "clear." + shortcutBlock.modelData.action
                            anchors.verticalCenter: parent ? parent.verticalCenter : undefined
                            symbol: "xmark"
                            Accessible.name: shortcutBlock.modelData.clearName
                            onClicked: WindowSnapSettings.clearShortcut(shortcutBlock.modelData.action)
                        }
                    }
                }
            }
            SettingsRowRule {}
            ToggleRow {
                objectName: "repeatDisplays"
                enabled: root.s.keyboard
                title: root.t["Repeat across displays"]
                symbol: "display.2"
                detail: root.t["Repeat the same shortcut to move an already arranged window to the next display."]
                isOn: root.s.repeat
                onToggled: (on) => WindowSnapSettings.setRepeat(on)
            }
        }
    }

    Column {
        width: root.width
        spacing: 6
        SectionTitle { text: root.t["Snap zones"]; dim: !root.s.snap }
        SettingsGroupBox {
            enabled: root.s.snap
            Repeater {
                model: root.s.displays
                delegate: Column {
                    id: display
                    required property var modelData
                    required property int index
                    width: parent ? parent.width : 0
                    SettingsRowRule { visible: display.index > 0 }
                    SettingsRow {
                        objectName: "display." + display.index
                        localized: true
                        title: display.modelData.name
                        symbol: "display"
                        detail: display.modelData.summary
                    }
                    Repeater {
                        model: display.modelData.groups
                        delegate: Column {
                            id: group
                            required property var modelData
                            property bool open: false
                            width: parent ? parent.width : 0
                            SettingsRow {
                                localized: true
                                title: group.modelData.title
                                symbol: group.modelData.symbol
                                verticalPadding: 13
                                minimumHeight: 54
                                PlainIconButton {
                                    anchors.verticalCenter: parent ? parent.verticalCenter : undefined
                                    symbol: group.open ? "chevron.down" : "chevron.right"
                                    onClicked: group.open = !group.open
                                }
                                SettingsActionButton {
                                    objectName: "group." + display.index + "." + group.modelData.index
                                    anchors.verticalCenter: parent ? parent.verticalCenter : undefined
                                    horizontalPadding: 11
                                    minimumHeight: 24
                                    text: group.modelData.button
                                    Accessible.name: group.modelData.buttonName
                                    onClicked: WindowSnapSettings.toggleGroup(display.modelData.key, group.modelData.index)
                                }
                            }
                            Repeater {
                                model: group.open ? group.modelData.zones : []
                                delegate: Column {
                                    id: zoneRow
                                    required property var modelData
                                    required property int index
                                    width: parent ? parent.width : 0
                                    SettingsRowRule { visible: zoneRow.index > 0 }
                                    SnapZoneRow {
                                        objectName: "zone." + display.index + "." + zoneRow.modelData.zone
                                        title: zoneRow.modelData.title
                                        zone: zoneRow.modelData.zone
                                        isOn: zoneRow.modelData.on
                                        onToggled: (on) => WindowSnapSettings.setZone(display.modelData.key,
                                                                                      zoneRow.modelData.zone, on)
                                    }
                                }
                            }
                        }
                    }
                    SettingsRowRule {}
                    SettingsRow {
                        title: "Tiles per row"
                        symbol: "rectangle.split.3x1"
                        detail: "How layouts wrap on this display"
                        SettingsPopup {
                            anchors.verticalCenter: parent ? parent.verticalCenter : undefined
                            width: 120
                            options: display.modelData.tileOptions
                            selection: display.modelData.tilesPerRow
                            Accessible.name: root.t["Tiles per row"]
                            onPicked: (value) => WindowSnapSettings.setTilesPerRow(display.modelData.key, value)
                        }
                    }
                    SettingsRowRule {}
                    // The whole row is the button.
                    Item {
                        width: parent ? parent.width : 0
                        implicitHeight: restoreRow.implicitHeight
                        height: implicitHeight
                        SettingsRow {
                            id: restoreRow
                            objectName: "restoreRow." + display.index
                            localized: true
                            title: display.modelData.restoreTitle
                            symbol: "arrow.uturn.backward"
                            color: "gray"
                            detail: display.modelData.restoreDetail
                            Symbol {
                                anchors.verticalCenter: parent ? parent.verticalCenter : undefined
                                name: "chevron.right"
                                size: 10
                                color: UiStyle.white(0.55)
                            }
                        }
                        MouseArea {
                            objectName: "restoreRowButton." + display.index
                            anchors.fill: parent
                            Accessible.role: Accessible.Button
                            Accessible.name: display.modelData.restoreTitle
                            onClicked: WindowSnapSettings.restoreRow(display.modelData.key)
                        }
                    }
                }
            }
        }
    }
}

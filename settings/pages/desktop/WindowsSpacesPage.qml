pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Tarvio.Ui
import Tarvio.Settings
import Tarvio.Windows

// "Windows & spaces": the window-snapping block (the notch switch with its
// Accessibility hint, the snapping shortcuts, each display's palette), then
// the Space change island, the current Space, the Space keys and a word on
// names. The Spaces are read each second while the page is on screen.
Column {
    id: root
    readonly property var s: WindowSnapSettings.state
    readonly property var t: root.s.texts
    readonly property var spaces: WindowSnapSettings.spaces
    readonly property bool onScreen: visible && Window.window !== null && Window.window.visible
    width: parent ? parent.width : 560
    spacing: 18
    onOnScreenChanged: WindowSnapSettings.setSpacesShown(root.onScreen)
    Component.onCompleted: {
        WindowSnapSettings.refreshTrust()
        WindowSnapSettings.setSpacesShown(root.onScreen)
    }
    Component.onDestruction: WindowSnapSettings.setSpacesShown(false)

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
    component ShortcutButtons: Row {
        id: keys
        property string action
        property string restoreName
        property string clearName
        spacing: 6
        GlobalShortcutRecorder {
            anchors.verticalCenter: parent.verticalCenter
            shortcutAction: keys.action
        }
        PlainIconButton {
            objectName: "restore." + keys.action
            anchors.verticalCenter: parent.verticalCenter
            symbol: "arrow.counterclockwise"
            Accessible.name: keys.restoreName
            onClicked: WindowSnapSettings.restoreShortcut(keys.action)
        }
        PlainIconButton {
            objectName: "clear." + keys.action
            anchors.verticalCenter: parent.verticalCenter
            symbol: "xmark"
            Accessible.name: keys.clearName
            onClicked: WindowSnapSettings.clearShortcut(keys.action)
        }
    }
    component SpacesValue: Text {
        property bool digits: false
        anchors.verticalCenter: parent ? parent.verticalCenter : undefined
        width: Math.min(implicitWidth, 240)
        font: Kit.font(12, Font.Normal, digits ? Typography.Monospaced : Typography.Default)
        color: UiStyle.white(0.55)
        maximumLineCount: 1
        elide: Text.ElideRight
        textFormat: Text.PlainText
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
                        ShortcutButtons {
                            anchors.verticalCenter: parent ? parent.verticalCenter : undefined
                            action: shortcutBlock.modelData.action
                            restoreName: shortcutBlock.modelData.restoreName
                            clearName: shortcutBlock.modelData.clearName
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

    SettingsSection {
        title: "Space change island"
        SettingsToggleRow {
            objectName: "spaceChangeAlerts"
            title: "Show Space changes"
            symbol: "rectangle.topthird.inset.filled"
            detail: "Show a short island when macOS switches desktops or opens a full-screen app."
            field: "spaceChangeAlerts"
        }
        SettingsRowRule {}
        SettingsInfoRow {
            text: "A small, single-line island briefly shows the Space name. Nothing appears when this display has only one Space."
            symbol: "info.circle"
        }
    }

    SettingsSection {
        title: "Current display"
        SettingsRow {
            title: "Current Space"
            symbol: "square.split.2x1"
            SpacesValue { objectName: "currentSpace"; text: root.spaces.currentTitle }
        }
        SettingsRowRule {}
        SettingsRow {
            title: "Spaces on this display"
            symbol: "rectangle.3.group"
            color: "indigo"
            SpacesValue { objectName: "spaceCount"; digits: true; text: root.spaces.count }
        }
        SettingsRowRule {}
        SettingsInfoRow {
            text: "Full-screen apps count as Spaces. This page follows the display under the pointer."
            symbol: "info.circle"
        }
    }

    SettingsSection {
        title: "Space navigation"
        Repeater {
            model: root.spaces.navigation
            delegate: Column {
                id: step
                required property var modelData
                width: parent ? parent.width : 0
                SettingsRow {
                    objectName: "shortcut." + step.modelData.action
                    localized: true
                    title: step.modelData.title
                    symbol: step.modelData.symbol
                    detail: step.modelData.detail
                    ShortcutButtons {
                        anchors.verticalCenter: parent ? parent.verticalCenter : undefined
                        action: step.modelData.action
                        restoreName: step.modelData.restoreName
                        clearName: step.modelData.clearName
                    }
                }
                SettingsRowRule {}
            }
        }
        SettingsInfoRow {
            text: "Swipe sideways on the idle notch to switch Spaces. Enable Trackpad gestures in Behavior."
            symbol: "hand.draw"
        }
    }

    SettingsSection {
        title: "Space names"
        SettingsInfoRow {
            text: "Right-click a Space in the Home Spaces card to give it a name."
            symbol: "pencil"
        }
    }
}

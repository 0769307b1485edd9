pragma ComponentBehavior: Bound
import QtQuick
import Tarvio.Ui
import Tarvio.Apps

// The user's shortcuts as a two-column grid of tiles that run them, the
// error line above and the footer's actions.
Item {
    id: root
    objectName: "appleShortcutsView"
    readonly property var s: Shortcuts.state
    readonly property color accent: s.accent
    readonly property color muted: UiStyle.white(0.55)
    implicitHeight: 220

    // Each visit reads the list again.
    function tabShown() { Shortcuts.reload() }
    Component.onCompleted: tabShown()

    Column {
        anchors.fill: parent
        spacing: 10

        Text {
            id: errorLine
            objectName: "shortcutsError"
            visible: root.s.error.length > 0
            width: parent.width
            text: root.s.error
            color: "#ff453a"
            font: Kit.font(11)
            wrapMode: Text.WordWrap
            textFormat: Text.PlainText
        }

        Item {
            id: main
            width: parent.width
            height: parent.height - footer.height - parent.spacing
                    - (errorLine.visible ? errorLine.height + parent.spacing : 0)

            BusySpinner {
                objectName: "shortcutsLoading"
                anchors.centerIn: parent
                visible: root.s.loading
            }

            IslandScrollView {
                anchors.fill: parent
                visible: !root.s.loading && root.s.tiles.length > 0
                Grid {
                    id: grid
                    objectName: "shortcutsGrid"
                    x: 2
                    width: parent.width - 4
                    columns: 2
                    columnSpacing: 8
                    rowSpacing: 8
                    topPadding: 2
                    bottomPadding: 2
                    Repeater {
                        model: root.s.tiles
                        delegate: FullHitButton {
                            id: tile
                            required property var modelData
                            objectName: "shortcutTile"
                            width: (grid.width - grid.columnSpacing) / 2
                            height: 42
                            enabled: !root.s.running
                            Accessible.name: tile.modelData.label
                            Accessible.description: tile.modelData.value
                            onClicked: Shortcuts.run(tile.modelData.id)
                            contentItem: Item {
                                Rectangle {
                                    anchors.fill: parent
                                    radius: 12
                                    color: UiStyle.white(tile.modelData.done ? 0.13 : 0.035)
                                    border.width: 0.5
                                    border.color: UiStyle.alpha(root.accent, 0.08)
                                }
                                Row {
                                    anchors { left: parent.left; leftMargin: 9; right: parent.right; rightMargin: 9
                                              verticalCenter: parent.verticalCenter }
                                    spacing: 8
                                    Item {
                                        width: 26
                                        height: 26
                                        BusySpinner { anchors.centerIn: parent; visible: tile.modelData.running }
                                        Rectangle {
                                            anchors.fill: parent
                                            visible: !tile.modelData.running
                                            radius: 13
                                            color: tile.modelData.done ? "#30d158" : root.accent
                                            Symbol {
                                                anchors.centerIn: parent
                                                name: tile.modelData.done ? "checkmark" : "play.fill"
                                                size: 11
                                                color: UiStyle.white(0.8)
                                            }
                                        }
                                    }
                                    Text {
                                        width: parent.width - 34
                                        anchors.verticalCenter: parent.verticalCenter
                                        text: tile.modelData.name
                                        color: "white"
                                        font: Kit.font(12, Font.DemiBold)
                                        maximumLineCount: 2
                                        wrapMode: Text.Wrap
                                        elide: Text.ElideRight
                                        textFormat: Text.PlainText
                                    }
                                }
                            }
                        }
                    }
                }
            }

            Column {
                objectName: "shortcutsEmpty"
                anchors.centerIn: parent
                width: Math.min(parent.width, 360)
                visible: !root.s.loading && root.s.tiles.length === 0
                spacing: 10
                Symbol {
                    anchors.horizontalCenter: parent.horizontalCenter
                    name: "square.stack.3d.up.fill"
                    size: 28
                    color: root.muted
                }
                Text {
                    width: parent.width
                    text: root.s.emptyTitle
                    color: "white"
                    font: Kit.font(13, Font.DemiBold)
                    horizontalAlignment: Text.AlignHCenter
                    textFormat: Text.PlainText
                }
                NativeIslandAction {
                    objectName: "shortcutsShowAll"
                    anchors.horizontalCenter: parent.horizontalCenter
                    visible: root.s.showAll
                    text: root.s.texts.showAll
                    onClicked: Shortcuts.showAll()
                }
                Text {
                    width: parent.width
                    visible: !root.s.showAll
                    text: root.s.hint
                    color: root.muted
                    font: Kit.font(12)
                    wrapMode: Text.WordWrap
                    horizontalAlignment: Text.AlignHCenter
                    textFormat: Text.PlainText
                }
            }
        }

        Row {
            id: footer
            width: parent.width
            height: 26
            spacing: 8
            Text {
                id: tapHint
                anchors.verticalCenter: parent.verticalCenter
                text: root.s.texts.tap
                color: root.muted
                font: Kit.font(10)
                textFormat: Text.PlainText
            }
            Item {
                height: 1
                width: Math.max(0, footer.width - tapHint.width - actions.width - footer.spacing)
            }
            Row {
                id: actions
                spacing: 8
                NativeIslandAction {
                    visible: root.s.permissionError
                    text: root.s.texts.permissions
                    onClicked: Shortcuts.openPermissions()
                }
                NativeIslandAction {
                    objectName: "shortcutsCancel"
                    visible: root.s.running
                    text: root.s.texts.cancel
                    onClicked: Shortcuts.cancelRun()
                }
                FullHitButton {
                    objectName: "shortcutsReload"
                    width: 22
                    height: 22
                    anchors.verticalCenter: parent.verticalCenter
                    enabled: !root.s.loading
                    Accessible.name: root.s.texts.reload
                    onClicked: Shortcuts.reload()
                    contentItem: Symbol { name: "arrow.clockwise"; size: 12; color: root.muted }
                }
                NativeIslandAction {
                    text: root.s.texts.open
                    tint: root.accent
                    onClicked: Shortcuts.openFolder()
                }
            }
        }
    }
}

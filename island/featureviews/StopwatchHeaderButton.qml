pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import Tarvio.Ui
import Tarvio.Island
import Tarvio.Tools

// The header's stopwatch slot: the plain stopwatch action at zero, else a
// pill with the time that starts and pauses on click, resets on a long press
// or from its menu, and redraws four times a second while running.
Item {
    id: root
    property int tick: 0
    readonly property var look: { void root.tick; void IslandHeader.stopwatchRunning; return IslandHeader.stopwatchLook() }
    readonly property color tint: IslandHeader.stopwatchTint
    readonly property string hoverID: "Stopwatch"

    implicitWidth: look.plainButton ? plain.width : look.width
    implicitHeight: 28
    width: implicitWidth
    height: implicitHeight

    Timer {
        interval: IslandHeader.stopwatchRefresh * 1000
        repeat: true
        running: IslandHeader.stopwatchRunning && root.visible
        onTriggered: root.tick++
    }

    function click() {
        IslandRootModel.closeMenus()
        ToolsModel.stopwatchControlClicked()
    }
    function held() { ToolsModel.stopwatchControlLongPressed() }

    HoverAction {
        id: plain
        visible: root.look.plainButton
        anchors.verticalCenter: parent.verticalCenter
        symbol: "stopwatch"
        title: root.look.title
        hoverID: root.hoverID
        accent: root.tint
        selectedForeground: "black"
        holdSeconds: IslandHeader.longPressSeconds
        onClicked: root.click()
        onHeld: root.held()
        onSecondaryClicked: resetMenu.show(root)
    }

    Item {
        id: pill
        visible: !root.look.plainButton
        anchors.fill: parent
        readonly property bool running: root.look.running
        readonly property bool hovered: gesture.containsMouse
        HeaderPillPress {
            anchors.fill: parent
            pressed: gesture.pressed
            reduceMotion: IslandHeader.reduceMotion
            Rectangle {
                anchors.fill: parent
                radius: height / 2
                color: pill.running ? UiStyle.alpha(root.tint, pill.hovered ? 0.85 : 1)
                                    : pill.hovered ? Qt.rgba(0.16, 0.16, 0.16, 1) : Qt.rgba(0.075, 0.075, 0.075, 1)
                border.width: 0.7
                border.color: UiStyle.white(pill.running ? 0.18 : 0.12)
            }
            Row {
                anchors.fill: parent
                anchors.leftMargin: 11
                anchors.rightMargin: 11
                spacing: 7
                layoutDirection: Qt.LeftToRight
                Text {
                    id: time
                    width: parent.width - parent.spacing - icon.width
                    anchors.verticalCenter: parent.verticalCenter
                    horizontalAlignment: Text.AlignRight
                    text: root.look.time
                    color: pill.running ? "black" : UiStyle.white(0.84)
                    font: Kit.font(11, Font.Bold)
                    textFormat: Text.PlainText
                }
                Symbol {
                    id: icon
                    anchors.verticalCenter: parent.verticalCenter
                    name: root.look.symbol
                    size: 12
                    color: time.color
                }
            }
        }
        HeaderGesture {
            id: gesture
            anchors.fill: parent
            holdSeconds: IslandHeader.longPressSeconds
            movement: IslandHeader.longPressMovement
            onTapped: root.click()
            onHeld: root.held()
            onSecondary: resetMenu.show(root)
            ToolTip.visible: containsMouse
            ToolTip.text: root.look.title
            ToolTip.delay: 800
        }
        Accessible.role: Accessible.Button
        Accessible.name: root.look.accessibleName
        Accessible.onPressAction: root.click()
    }

    HeaderContextMenu {
        id: resetMenu
        entries: [{ "title": IslandHeader.stopwatchResetTitle, "kind": "reset" }]
        onChosen: IslandHeader.resetStopwatch()
    }
}

pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import Tarvio.Ui
import Tarvio.Island
import Tarvio.Tools

// The header's stopwatch slot: the plain stopwatch action at zero, else the
// tools' time pill, which starts and pauses on click, resets on a long press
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
            StopwatchHeaderFace {
                anchors.fill: parent
                running: pill.running
                hovered: pill.hovered
                tint: root.tint
                time: root.look.time
                symbol: root.look.symbol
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
            IslandToolTip {
                visible: gesture.containsMouse
                text: root.look.title
            }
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

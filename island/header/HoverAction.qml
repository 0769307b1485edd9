pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import Tarvio.Ui
import Tarvio.Island

// A header action: a 30-point circle that widens into a 144-point pill with
// its title while the shared hover identity is its own.
Item {
    id: root
    property string symbol
    property string title
    property string hoverID: title
    property string hoverText
    property string tooltip: title
    property bool selected: false
    property color accent: "white"
    property color selectedForeground: "black"
    property bool reduceMotion: IslandHeader.reduceMotion
    // The shared hover identity, bound to the panel's.
    property string activeHover: IslandRootModel.panel.hoveredHeaderAction
    property real holdSeconds: 0
    readonly property bool hovered: activeHover.length > 0 && activeHover === hoverID
    readonly property alias pressed: gesture.pressed
    signal clicked()
    signal held()
    signal secondaryClicked()
    signal pointerInside(bool inside)

    implicitWidth: hovered ? 144 : 30
    implicitHeight: 30
    width: implicitWidth
    height: 30
    Behavior on implicitWidth {
        enabled: !root.reduceMotion
        SpringAnimation { spring: 3.4; damping: 0.62; epsilon: 0.25 }
    }

    readonly property color foreground: selected ? selectedForeground : hovered ? accent : UiStyle.white(0.55)

    NotchControlSurface {
        anchors.fill: parent
        radius: 20
        glass: IslandHeader.glass
        tint: root.selected ? UiStyle.alpha(root.accent, 0.35) : root.hovered ? UiStyle.alpha(root.accent, 0.12) : "transparent"
    }
    HeaderPillPress {
        anchors.fill: parent
        pressed: gesture.pressed
        reduceMotion: root.reduceMotion
        Rectangle {
            anchors.fill: parent
            radius: height / 2
            color: root.selected ? root.accent : "transparent"
        }
        Symbol {
            x: (30 - width) / 2
            anchors.verticalCenter: parent.verticalCenter
            name: root.symbol
            size: 13
            color: root.foreground
        }
        Text {
            id: label
            x: 30 + (opacity < 1 ? 5 * (1 - opacity) : 0)
            width: parent.width - 30 - 8
            anchors.verticalCenter: parent.verticalCenter
            opacity: root.hovered ? 1 : 0
            visible: opacity > 0
            Behavior on opacity { enabled: !root.reduceMotion; NumberAnimation { duration: 160 } }
            text: root.hoverText.length > 0 ? root.hoverText : root.title
            color: root.foreground
            font: Kit.font(10, Font.DemiBold)
            fontSizeMode: Text.HorizontalFit
            minimumPointSize: font.pointSize * 0.72
            horizontalAlignment: Text.AlignHCenter
            elide: Text.ElideRight
            maximumLineCount: 1
            textFormat: Text.PlainText
        }
    }
    HeaderGesture {
        id: gesture
        anchors.fill: parent
        holdSeconds: root.holdSeconds
        onTapped: root.clicked()
        onHeld: root.held()
        onSecondary: root.secondaryClicked()
        onContainsMouseChanged: {
            IslandHeader.hoverIdentity(root.hoverID, containsMouse, false)
            root.pointerInside(containsMouse)
        }
        IslandToolTip {
            visible: gesture.containsMouse && root.tooltip.length > 0
            text: root.tooltip
        }
    }
    Component.onDestruction: IslandHeader.forget(root.hoverID)

    Accessible.role: Accessible.Button
    Accessible.name: root.title
    Accessible.onPressAction: root.clicked()
}

pragma ComponentBehavior: Bound
import QtQuick
import Tarvio.Ui
import Tarvio.Island

// Slide to unlock: a drag that starts at the knob and ends past 84 % of the
// way unlocks; a shorter one springs back (the spring is the model's).
Item {
    id: root
    property string label: Kit.tr("Slide to unlock")
    signal unlocked()

    implicitHeight: 46
    height: 46

    UnlockSliderModel {
        id: s
        width: root.width
        reduceMotion: MorphHost ? MorphHost.reduceMotion : false
        onUnlocked: root.unlocked()
    }

    Accessible.role: Accessible.Button
    Accessible.name: root.label
    Accessible.description: s.accessibleValue
    Accessible.onPressAction: s.activate()

    Rectangle {
        anchors.fill: parent
        radius: height / 2
        color: UiStyle.grey(0.12)
        border.width: 0.8
        border.color: UiStyle.white(0.16)
    }
    Rectangle {
        width: Math.min(root.width, Math.max(0, s.fillWidth))
        height: parent.height
        radius: height / 2
        color: UiStyle.alpha("#0a84ff", 0.32)
    }
    Text {
        anchors.fill: parent
        anchors.leftMargin: 25
        text: root.label
        color: UiStyle.white(s.labelOpacity)
        font: Kit.font(11, Font.DemiBold)
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        textFormat: Text.PlainText
    }
    Rectangle {
        x: 3 + s.offset
        y: 3
        width: 40
        height: 40
        radius: 20
        color: "#0a84ff"
        Symbol {
            anchors.centerIn: parent
            name: s.knobSymbol
            size: 17
            color: "white"
        }
    }

    MouseArea {
        anchors.fill: parent
        preventStealing: true
        property real startX: 0
        property real startY: 0
        onPressed: mouse => {
            startX = mouse.x
            startY = mouse.y
            s.press(mouse.x)
        }
        onPositionChanged: mouse => s.move(mouse.x - startX, mouse.y - startY)
        onReleased: s.release()
        onCanceled: s.release()
    }
    FrameAnimation {
        running: s.snappingBack
        onTriggered: s.advance(elapsedTime)
    }
}

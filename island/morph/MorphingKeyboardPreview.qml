pragma ComponentBehavior: Bound
import QtQuick
import Tarvio.Ui
import Tarvio.Island

// Keyboard cleaning's preview: the keyboard and a lock in the pill's row,
// growing into "Keyboard locked" and the slider that ends the lock.
Item {
    id: root
    property real morphProgress: NaN

    clip: true

    MorphLayout {
        id: m
        activity: "keyboard"
        width: root.width
        height: root.height
        morphProgress: root.morphProgress
        closedWidth: MorphHost.closedWidth
        closedHeight: MorphHost.closedHeight
        hasLiveActivity: MorphHost.hasLiveActivity
    }

    // Read in a condition: the compiled binding drops a bare "void" read.
    readonly property var face: MorphHost.revision < 0 ? undefined : MorphHost.keyboardFace()

    FullHitButton {
        anchors.fill: parent
        Accessible.name: Kit.tr("Open Tarvio island")
        onClicked: MorphHost.open("keyboard")
    }
    NamedAction {
        name: Kit.tr("Show controls")
        onPerformed: MorphHost.showControls("keyboard")
    }

    Item {
        id: row
        x: (root.width - m.rowWidth) / 2
        y: m.rowTopPadding
        width: m.rowWidth
        height: m.closedHeight

        Item {
            x: 16
            width: m.leadingBox
            height: parent.height
            Symbol {
                anchors.centerIn: parent
                name: "keyboard"
                size: m.leadingSize
                color: root.face.tint
            }
        }
        Item {
            anchors.right: parent.right
            anchors.rightMargin: 16
            width: m.trailingBox
            height: parent.height
            Symbol {
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                name: "lock.fill"
                size: m.trailingSize
                color: root.face.tint
            }
        }
    }

    Column {
        x: 16
        y: row.y + row.height + 6 + m.detailsOffset
        width: Math.max(0, root.width - 32)
        spacing: 7
        opacity: m.detailsOpacity
        visible: opacity > 0
        enabled: m.controlsEnabled

        Text {
            text: root.face.heading
            color: "white"
            font: Kit.font(13, Font.Bold)
            textFormat: Text.PlainText
        }
        KeyboardUnlockSlider {
            width: parent.width
            label: root.face.slider
            onUnlocked: MorphHost.unlockKeyboard()
        }
    }
}

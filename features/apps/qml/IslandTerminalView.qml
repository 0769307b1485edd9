pragma ComponentBehavior: Bound
import QtQuick
import Tarvio.Ui
import Tarvio.Apps
import Qt5Compat.GraphicalEffects

// The one login shell: its title and a button that ends it or starts a new
// one, over the terminal itself. Showing the tab starts a shell when none
// runs and gives it the keyboard.
Item {
    id: root
    objectName: "islandTerminalView"
    implicitHeight: 300

    function tabShown() {
        Terminal.start()
        Terminal.focus()
    }
    Component.onCompleted: tabShown()

    Column {
        anchors.fill: parent
        spacing: 7

        Item {
            id: header
            width: parent.width
            height: sessionButton.implicitHeight
            Text {
                objectName: "terminalTitle"
                anchors.left: parent.left
                anchors.right: sessionButton.left
                anchors.rightMargin: 8
                anchors.verticalCenter: parent.verticalCenter
                text: Terminal.title === "Terminal" ? Kit.tr("Terminal") : Terminal.title
                color: UiStyle.white(0.55)
                font: Kit.font(11, Font.Normal)
                textFormat: Text.PlainText
                elide: Text.ElideRight
                maximumLineCount: 1
            }
            NativeIslandAction {
                id: sessionButton
                objectName: "terminalSessionButton"
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                text: Terminal.running ? Kit.tr("End session") : Kit.tr("New session")
                tint: "#0a84ff"
                Accessible.name: text
                onClicked: Terminal.running ? Terminal.stop() : Terminal.start()
            }
        }

        Item {
            width: parent.width
            height: parent.height - header.height - parent.spacing
            Rectangle {
                id: corners
                anchors.fill: parent
                radius: 8
                visible: false
                layer.enabled: true
            }
            // A box clip with the software renderer, which runs no shader effects.
            layer.enabled: GraphicsInfo.api !== GraphicsInfo.Software
            clip: !layer.enabled
            layer.effect: OpacityMask { maskSource: corners }
            TerminalView {
                id: terminal
                objectName: "terminalView"
                anchors.fill: parent
                session: Terminal
                focus: true
                Accessible.role: Accessible.EditableText
                Accessible.name: Kit.tr("Terminal")
                Accessible.description: accessibleText
                Accessible.focusable: true
                Accessible.onPressAction: terminal.forceActiveFocus()
            }
        }
    }
}

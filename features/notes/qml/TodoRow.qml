pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Tarvio.Ui

// One task of the to-do tab: a click toggles it; a secondary click asks the
// tab for the row menu.
Rectangle {
    id: task
    property QtObject store
    signal menuRequested()
    readonly property color teal: "#40c8e0"
    required property string taskId
    required property string title
    required property bool completed
    height: Math.max(32, label.implicitHeight + 14)
    radius: 8
    color: UiStyle.white(0.04)
    Accessible.name: title
    Accessible.description: Kit.tr(completed ? "Completed" : "Not completed")
    Row {
        anchors.fill: parent
        anchors.leftMargin: 10
        anchors.rightMargin: 10
        spacing: 9
        Symbol {
            anchors.verticalCenter: parent.verticalCenter
            name: task.completed ? "checkmark.circle.fill" : "circle"
            size: 14
            color: task.completed ? task.teal : UiStyle.white(0.35)
        }
        Text {
            id: label
            anchors.verticalCenter: parent.verticalCenter
            width: parent.width - 30
            text: task.title
            color: UiStyle.white(task.completed ? 0.45 : 0.9)
            font.family: Kit.font(12).family
            font.pixelSize: Kit.font(12).pixelSize
            font.strikeout: task.completed
            maximumLineCount: 2
            wrapMode: Text.Wrap
            elide: Text.ElideRight
            textFormat: Text.PlainText
        }
    }
    MouseArea {
        anchors.fill: parent
        acceptedButtons: Qt.LeftButton | Qt.RightButton
        onClicked: mouse => {
            if (mouse.button === Qt.RightButton)
                task.menuRequested()
            else
                task.store.toggleTask(task.taskId)
        }
    }
}

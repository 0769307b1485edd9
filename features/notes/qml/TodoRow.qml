pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Tarvio.Ui

// One task of the to-do tab: a click toggles it, the context menu copies,
// deletes and brings back deleted tasks.
Rectangle {
    id: task
    property Menu recoveryMenu
    property QtObject store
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
                rowMenu.popup()
            else
                task.store.toggleTask(task.taskId)
        }
    }
    Menu {
        id: rowMenu
        MenuItem {
            text: Kit.tr(task.completed ? "Mark incomplete" : "Mark complete")
            onTriggered: task.store.toggleTask(task.taskId)
        }
        MenuItem { text: Kit.tr("Copy"); onTriggered: task.store.copyTask(task.taskId) }
        MenuItem { text: Kit.tr("Delete"); onTriggered: task.store.deleteTask(task.taskId) }
        MenuItem {
            visible: task.store.deletedTasks.count > 0
            height: visible ? implicitHeight : 0
            text: Kit.tr("Recently deleted tasks") + " …"
            onTriggered: if (task.recoveryMenu) task.recoveryMenu.popup()
        }
    }
}

import QtQuick
import QtQuick.Controls
import QtQml.Models
import Tarvio.Ui
import Tarvio.Notes

// The to-do tab: the add field, the open tasks, the collapsible completed
// tasks and the recently deleted tasks to bring back.
Item {
    id: root
    property string draft: ""
    property bool completedExpanded: false
    readonly property color teal: "#40c8e0"

    function submit() {
        if (Todos.addTask(field.text))
            field.text = ""
    }

    // The recovery menu: the whole tab's context menu, and the end of each row's.
    Menu {
        id: recoveryPopup
        Menu {
            id: recentSubmenu
            title: Kit.tr("Recently deleted tasks")
            Instantiator {
                model: Todos.deletedTasks
                delegate: MenuItem {
                    text: model.title
                    onTriggered: Todos.recoverTask(model.taskId)
                }
                onObjectAdded: (index, object) => recentSubmenu.insertItem(index, object)
                onObjectRemoved: (index, object) => recentSubmenu.removeItem(object)
            }
        }
    }

    // One menu for every row; it ends with the recovery submenu when there
    // are deleted tasks.
    Menu {
        id: rowMenu
        objectName: "rowMenu"
        property string taskId
        property bool taskCompleted
        MenuItem {
            text: Kit.tr(rowMenu.taskCompleted ? "Mark incomplete" : "Mark complete")
            onTriggered: Todos.toggleTask(rowMenu.taskId)
        }
        MenuItem { text: Kit.tr("Copy"); onTriggered: Todos.copyTask(rowMenu.taskId) }
        MenuItem { text: Kit.tr("Delete"); onTriggered: Todos.deleteTask(rowMenu.taskId) }
    }
    Menu {
        id: rowRecent
        title: Kit.tr("Recently deleted tasks")
        Instantiator {
            model: Todos.deletedTasks
            delegate: MenuItem {
                text: model.title
                onTriggered: Todos.recoverTask(model.taskId)
            }
            onObjectAdded: (index, object) => rowRecent.insertItem(index, object)
            onObjectRemoved: (index, object) => rowRecent.removeItem(object)
        }
    }
    readonly property int rowMenuFixedCount: 3

    function openRowMenu(taskId, completed) {
        rowMenu.taskId = taskId
        rowMenu.taskCompleted = completed
        const recovery = Todos.deletedTasks.count > 0
        if (recovery && rowMenu.count === rowMenuFixedCount)
            rowMenu.addMenu(rowRecent)
        else if (!recovery && rowMenu.count > rowMenuFixedCount)
            rowMenu.takeMenu(rowMenuFixedCount)
        rowMenu.popup()
    }

    MouseArea {
        anchors.fill: parent
        acceptedButtons: Qt.RightButton
        onClicked: if (Todos.deletedTasks.count > 0) recoveryPopup.popup()
    }

    Column {
        id: column
        anchors.fill: parent
        spacing: 8

        Rectangle {
            id: addRow
            width: parent.width
            height: 32
            radius: 8
            color: UiStyle.white(0.05)
            border.color: UiStyle.white(0.08)
            border.width: 1
            Row {
                anchors.fill: parent
                anchors.leftMargin: 10
                anchors.rightMargin: 10
                spacing: 8
                Symbol { name: "plus.circle.fill"; size: 12; color: root.teal; anchors.verticalCenter: parent.verticalCenter }
                TextField {
                    id: field
                    objectName: "addField"
                    width: parent.width - 30
                    anchors.verticalCenter: parent.verticalCenter
                    background: null
                    color: "white"
                    font: Kit.font(12, Font.Medium)
                    placeholderText: Kit.tr("Add a task")
                    placeholderTextColor: UiStyle.white(0.38)
                    Accessible.name: Kit.tr("Add a task")
                    onAccepted: root.submit()
                    onTextChanged: root.draft = text
                }
            }
        }

        Item {
            width: parent.width
            height: parent.height - addRow.height - parent.spacing - (errorLine.visible ? errorLine.height + parent.spacing : 0)
            visible: Todos.empty
            Column {
                anchors.centerIn: parent
                spacing: 8
                opacity: 0.6
                Rectangle {
                    width: 44; height: 44; radius: 22
                    color: UiStyle.white(0.05)
                    anchors.horizontalCenter: parent.horizontalCenter
                    Symbol { anchors.centerIn: parent; name: "checklist"; size: 20 }
                }
                Text {
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: Kit.tr("Nothing to do"); color: "white"
                    font: Kit.font(12, Font.DemiBold); textFormat: Text.PlainText
                }
                Text {
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: Kit.tr("Type a task above. It stays on this Mac."); color: UiStyle.white(0.55)
                    font: Kit.font(10); textFormat: Text.PlainText
                }
            }
        }

        ListView {
            id: list
            objectName: "taskList"
            visible: !Todos.empty
            width: parent.width
            height: parent.height - addRow.height - parent.spacing - (errorLine.visible ? errorLine.height + parent.spacing : 0)
            clip: true
            spacing: 6
            boundsBehavior: Flickable.StopAtBounds
            model: Todos.activeTasks
            delegate: TodoRow { id: row; width: list.width; store: Todos; onMenuRequested: root.openRowMenu(row.taskId, row.completed) }
            footer: Column {
                width: list.width
                spacing: 6
                topPadding: Todos.activeTasks.count > 0 ? 6 : 0
                Item {
                    visible: Todos.completedCount > 0
                    width: parent.width
                    height: 24
                    Row {
                        id: header
                        objectName: "completedHeader"
                        x: 3
                        height: 24
                        spacing: 6
                        Symbol {
                            anchors.verticalCenter: parent.verticalCenter
                            name: root.completedExpanded ? "chevron.down" : "chevron.right"
                            size: 8; color: UiStyle.white(0.55)
                        }
                        Text {
                            anchors.verticalCenter: parent.verticalCenter
                            text: Todos.completedCount + " " + Kit.tr(Todos.completedCount === 1 ? "completed task" : "completed tasks")
                            color: UiStyle.white(0.55); font: Kit.font(10, Font.Medium); textFormat: Text.PlainText
                        }
                        Accessible.name: Todos.completedCount + " " + Kit.tr(Todos.completedCount === 1 ? "completed task" : "completed tasks")
                    }
                    MouseArea {
                        anchors.fill: header
                        onClicked: root.completedExpanded = !root.completedExpanded
                    }
                    Text {
                        objectName: "clearCompleted"
                        visible: root.completedExpanded
                        anchors.right: parent.right
                        anchors.rightMargin: 3
                        anchors.verticalCenter: parent.verticalCenter
                        text: Kit.tr("Clear"); color: UiStyle.white(0.55)
                        font: Kit.font(10); textFormat: Text.PlainText
                        Accessible.name: Kit.tr("Clear completed tasks")
                        MouseArea { anchors.fill: parent; onClicked: Todos.clearCompleted() }
                    }
                }
                Repeater {
                    model: root.completedExpanded ? Todos.completedTasks : null
                    delegate: TodoRow { id: row; width: list.width; store: Todos; onMenuRequested: root.openRowMenu(row.taskId, row.completed) }
                }
            }
        }

        Text {
            id: errorLine
            visible: Todos.error.length > 0
            width: parent.width
            text: Kit.tr(Todos.error)
            color: "#ff453a"
            font: Kit.font(10)
            textFormat: Text.PlainText
        }
    }

}

import QtQuick
import QtTest
import Tarvio.Notes

Item {
    width: 620
    height: 300

    LocalTodosView { id: view; anchors.fill: parent }

    TestCase {
        name: "LocalTodosView"
        when: windowShown

        function add(text) {
            const field = findChild(view, "addField")
            field.forceActiveFocus()
            field.text = text
            keyClick(Qt.Key_Return)
        }

        function test_returnAddsAndClearCompletes() {
            add("  buy milk ")
            compare(findChild(view, "addField").text, "")
            compare(Todos.activeTasks.count, 1)
            compare(Todos.activeTasks.get(0).title, "buy milk")
            add("   ")
            compare(Todos.activeTasks.count, 1)
            add("tab\there")
            compare(findChild(view, "addField").text, "tab\there") // kept when refused
            verify(Todos.error.length > 0)

            Todos.toggleTask(Todos.activeTasks.get(0).id)
            compare(Todos.completedCount, 1)
            compare(findChild(view, "completedHeader").Accessible.name, "1 completed task")
            view.completedExpanded = true
            waitForRendering(view)
            const clear = findChild(view, "clearCompleted")
            verify(clear.visible)
            mouseClick(clear)
            compare(Todos.completedCount, 0)
            compare(Todos.deletedTasks.count, 1)
            verify(Todos.empty)
        }

        // A row's menu ends with the deleted tasks themselves, one level down.
        function test_rowMenuOffersTheDeletedTasks() {
            while (Todos.deletedTasks.count > 0)
                Todos.recoverTask(Todos.deletedTasks.get(0).id)
            add("keep")
            add("gone")
            const menu = findChild(view, "rowMenu")
            const rowAt = i => findChild(view, "taskList").itemAtIndex(i)
            waitForRendering(view)
            mouseClick(rowAt(0), 10, 10, Qt.RightButton)
            tryVerify(() => menu.opened)
            compare(menu.count, 3) // nothing to bring back yet
            menu.close()

            Todos.deleteTask(Todos.activeTasks.get(Todos.activeTasks.count - 1).id)
            mouseClick(rowAt(0), 10, 10, Qt.RightButton)
            tryVerify(() => menu.opened)
            compare(menu.count, 4)
            const recent = menu.menuAt(3)
            compare(recent.itemAt(0).text, "gone")
            recent.itemAt(0).triggered()
            tryVerify(() => Todos.activeTasks.get(Todos.activeTasks.count - 1).title === "gone")
            menu.close()
            while (Todos.activeTasks.count > 0)
                Todos.deleteTask(Todos.activeTasks.get(0).id)
        }
    }
}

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
            view.completedExpanded = true
            waitForRendering(view)
            const clear = findChild(view, "clearCompleted")
            verify(clear.visible)
            mouseClick(clear)
            compare(Todos.completedCount, 0)
            compare(Todos.deletedTasks.count, 1)
            verify(Todos.empty)
        }
    }
}

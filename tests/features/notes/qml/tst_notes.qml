import QtQuick
import QtTest
import Tarvio.Island
import Tarvio.Notes

Item {
    id: host
    width: 620
    height: 300

    NotesWorkspaceView { id: view; anchors.fill: parent; richEditor: false }
    // The editor plugin is not importable here, so its page fails to open.
    NotesWorkspaceView { id: rich; anchors.fill: parent; visible: false; editorFolder: "/nonexistent" }

    TestCase {
        name: "NotesWorkspaceView"
        when: windowShown

        function test_newNoteSearchTrashAndBackdrop() {
            const ws = view.workspace
            compare(findChild(view, "emptyState").text, "No notes yet")
            mouseClick(findChild(view, "newNoteButton"))
            compare(ws.rows.count, 1)
            verify(ws.selectedID.length > 0)
            compare(ws.rows.get(0).title, "")

            const search = findChild(view, "searchField")
            search.forceActiveFocus()
            keyClick(Qt.Key_Z)
            compare(ws.rows.count, 0)
            verify(ws.selectedID.length > 0) // still open while the search hides it

            ws.toggleTrash()
            compare(search.text, "")
            compare(findChild(view, "emptyState").text, "Trash is empty")
            ws.toggleTrash()
            ws.selectFirst()

            mouseClick(findChild(view, "deleteButton"))
            compare(ws.dialog, "deletion")
            verify(AppModel.transientInteraction)
            mouseClick(findChild(view, "backdrop"), 5, 5)
            compare(ws.dialog, "")
            verify(!AppModel.transientInteraction)
        }

        // The page's bridge reports to the toolbar's commands: a page that
        // cannot open shows its error instead of a blank editor.
        function test_pageFailureReachesTheToolbar() {
            rich.workspace.newNote()
            tryVerify(() => rich.commands.error.length > 0)
        }
    }
}

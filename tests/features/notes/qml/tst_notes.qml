import QtQuick
import QtTest
import Tarvio.Notes

Item {
    id: host
    width: 620
    height: 300

    NotesWorkspaceView { id: view; anchors.fill: parent; richEditor: false }
    Component { id: plainView; NotesWorkspaceView { anchors.fill: parent; richEditor: false } }
    // The editor plugin is not importable here, so its page fails to open.
    NotesWorkspaceView { id: rich; anchors.fill: parent; visible: false; editorFolder: "/nonexistent" }
    // Stands for the panel that holds the tab, moving until it rests.
    Item {
        id: panel
        property bool resting: false
        anchors.fill: parent
        visible: false
        NotesWorkspaceView { id: moving; anchors.fill: parent; editorFolder: "/nonexistent" }
    }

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
            verify(island.transientInteraction)
            mouseClick(findChild(view, "backdrop"), 5, 5)
            compare(ws.dialog, "")
            verify(!island.transientInteraction)
        }

        function typeText(text) {
            for (const c of text)
                keyClick(c)
        }

        // A typed date the field refuses is put back; after that the field
        // still shows each date the presets or a new opening propose.
        function test_reminderFieldFollowsTheDateAfterARefusal() {
            const ws = view.workspace
            ws.newNote()
            ws.openReminder()
            const field = findChild(view, "reminderDateField")
            const shown = () => Qt.formatDateTime(ws.reminderDate, "yyyy-MM-dd HH:mm")
            compare(field.text, shown())
            field.forceActiveFocus()
            field.selectAll()
            typeText("2001-01-01 10:00")
            keyClick(Qt.Key_Return)
            compare(field.text, shown())
            ws.presetTomorrow()
            compare(field.text, shown())
            ws.dismissDialog()
            ws.openReminder()
            compare(field.text, shown())
            ws.dismissDialog()
        }

        // Only the dimmed backdrop closes a dialog: a click on the card's
        // own text leaves it open.
        function test_theCardKeepsItsDialogOnAClick() {
            const ws = view.workspace
            ws.newNote()
            for (const open of [() => ws.openDeletion(), () => ws.openReminder(), () => ws.openLink("")]) {
                open()
                const card = findChild(view, "dialogCard")
                compare(card.width, 350) // the workspace's width less 8, at most 350
                mouseClick(card, card.width / 2, 20)
                verify(ws.dialog.length > 0)
                ws.dismissDialog()
            }
        }

        // The link editor takes the typing as it opens; Return saves a
        // good address and keeps a refused one with its hint; Save shares
        // the row of Cancel.
        function test_theLinkEditorTakesTheTyping() {
            const ws = view.workspace
            ws.newNote()
            const cases = [
                {address: "ftp://example.org", open: true},
                {address: "  https://example.org ", open: false},
            ]
            for (const c of cases) {
                ws.openLink("")
                const field = findChild(view, "linkField")
                tryVerify(() => field.activeFocus)
                typeText(c.address)
                keyClick(Qt.Key_Return)
                compare(ws.dialog === "link", c.open, c.address)
                compare(ws.invalidLink, c.open, c.address)
                ws.dismissDialog()
            }
            ws.openLink("")
            const y = name => findChild(view, name).mapToItem(view, 0, 0).y
            compare(y("saveLink"), y("cancelLink"))
            ws.dismissDialog()
            // Also where it is the first dialog the tab shows.
            const fresh = createTemporaryObject(plainView, host)
            fresh.workspace.openLink("")
            tryVerify(() => findChild(fresh, "linkField").activeFocus)
        }

        // The page's bridge reports to the toolbar's commands: a page that
        // cannot open shows its error instead of a blank editor.
        // The plain view is made only where it shows (the Trash, or no web
        // editor): beside the editor page it would lay a large note out
        // whole, unseen.
        function test_thePlainViewHoldsTheTextOnlyWhereItShows() {
            const id = noteMaker.create("First line\nsecond line")
            view.workspace.select(id)
            compare(view.workspace.selectedID, id)
            compare(findChild(view, "readOnlyText").text, "First line\nsecond line")
            compare(findChild(rich, "readOnlyText"), null)
        }

        function test_pageFailureReachesTheToolbar() {
            rich.workspace.newNote()
            tryVerify(() => rich.commands.error.length > 0)
        }

        // The editor's web view is made only once the panel holding the tab
        // rests: made mid-move, its engine's start would stall the move. Here
        // the view fails to open, which shows when it was made.
        function test_theEditorWaitsForThePanelToRest() {
            moving.workspace.newNote()
            wait(200)
            compare(moving.commands.error, "")
            panel.resting = true
            tryVerify(() => moving.commands.error.length > 0)
        }
    }
}

import QtQuick
import QtTest
import Tarvio.Notes

Item {
    id: host
    width: 620
    height: 300
    property Item view: null

    Component { id: parloView; ParloView { anchors.fill: parent } }
    TextEdit { id: clipSource; visible: false }

    TestCase {
        name: "ParloView"
        when: windowShown

        function cleanup() {
            if (host.view) host.view.destroy()
            host.view = null
            wait(0)
        }

        function test_emptyScriptOpensTheEditor() {
            Parlo.script = ""
            host.view = parloView.createObject(host)
            waitForRendering(host.view)
            verify(host.view.controller.editing)
            compare(findChild(host.view, "startButton").enabled, false)
        }

        function test_keysWhilePrompting() {
            Parlo.script = "one two three"
            Parlo.speed = 30
            host.view = parloView.createObject(host)
            waitForRendering(host.view)
            const c = host.view.controller
            verify(!c.editing)
            host.view.forceActiveFocus()
            keyClick(Qt.Key_Space)
            verify(c.playing)
            keyClick(Qt.Key_Up, Qt.ShiftModifier)
            compare(Parlo.speed, 35)
            const reached = appKeys.seen
            keyClick(Qt.Key_Escape)
            verify(!c.playing)
            compare(appKeys.seen, reached) // kept from the island's own Escape
            compare(findChild(host.view, "speedReadout").text, "35 pt/s")

            // Editing lets the keys through to the editor.
            mouseClick(findChild(host.view, "editButton"))
            verify(c.editing)
            keyClick(Qt.Key_Space)
            verify(!c.playing)
            verify(appKeys.seen > reached)
        }

        // A long script lays out only the rows in view.
        function test_longScriptLaysOutOnlyWhatIsInView() {
            Parlo.script = "a line of the script\n".repeat(5000)
            host.view = parloView.createObject(host)
            waitForRendering(host.view)
            const list = findChild(host.view, "promptText")
            compare(list.count, 5001)
            verify(list.contentItem.children.length < 60, list.contentItem.children.length)
        }

        // Paste with nothing on the pasteboard leaves the script and its
        // selection alone; with text it replaces the whole script.
        function test_pasteReplacesOnlyWithText() {
            Parlo.script = "old words"
            host.view = parloView.createObject(host)
            waitForRendering(host.view)
            mouseClick(findChild(host.view, "editButton"))
            const editor = findChild(host.view, "scriptEditor")
            editor.cursorPosition = 3
            mouseClick(findChild(host.view, "pasteButton"))
            compare(Parlo.script, "old words")
            compare(editor.selectedText, "")

            clipSource.text = "new script"
            clipSource.selectAll()
            clipSource.copy()
            mouseClick(findChild(host.view, "pasteButton"))
            compare(Parlo.script, "new script")
            compare(editor.text, "new script")
        }
    }
}

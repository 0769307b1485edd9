import QtQuick
import QtTest
import Tarvio.Clipboard

// The clipboard tab at the panel's content size, on the island's black.
Rectangle {
    id: surface
    width: 640
    height: 320
    color: "black"

    // The island's own menu opens from a right click anywhere on it.
    TapHandler {
        id: islandMenu
        property int opened: 0
        acceptedButtons: Qt.RightButton
        onTapped: ++opened
    }

    Loader {
        id: loader
        x: 10
        y: 10
        width: 620
        height: 300
        active: false
        sourceComponent: ClipboardView {}
    }

    TestCase {
        id: tc
        name: "ClipboardView"
        when: windowShown

        property var view: loader.item

        function init() {
            ClipFixture.reset(true)
            loader.active = false
            loader.active = true
            waitForRendering(surface)
        }
        function cleanup() {
            mouseMove(surface, 635, 315)
        }

        function shot(name) {
            if (!ClipFixture.shotsDir)
                return
            waitForRendering(surface)
            wait(150)
            grabImage(surface).save(ClipFixture.shotsDir + "/clip-" + name + ".png")
        }
        function type(text) {
            for (let i = 0; i < text.length; ++i)
                keyClick(text[i])
        }
        function row(i) {
            const r = findChild(tc.view, "row_" + i)
            verify(r, "row " + i)
            return r
        }
        function entryNamed(menu, name) {
            for (let i = 0; i < menu.count; ++i)
                if (menu.itemAt(i) && menu.itemAt(i).objectName === name)
                    return menu.itemAt(i)
            return null
        }
        function standardClips() {
            ClipFixture.setClips([
                "pin:git log --oneline --graph",
                "https://example.com/article?id=7&utm_source=news&fbclid=abc",
                "img:Image 14:05:09|Quarterly report",
                "Meeting notes: move the review to Thursday and send the slides beforehand so everyone can read them.",
                "img:Image 13:58:41"
            ])
            waitForRendering(surface)
        }

        function test_typing_in_search_filters_and_counts() {
            standardClips()
            const field = findChild(tc.view, "searchField")
            mouseClick(field)
            field.forceActiveFocus()
            type("REPORT")
            compare(ClipboardTab.query, "REPORT")
            compare(ClipboardTab.matchCount, 1)
            const count = findChild(tc.view, "matchCount")
            verify(count.visible)
            compare(count.text, "1")
            compare(findChild(tc.view, "historyList").count, 1)
            keyClick(Qt.Key_Backspace)
            keyClick(Qt.Key_Backspace)
            type("z")
            compare(ClipboardTab.matchCount, 0)
            const empty = findChild(tc.view, "emptyState")
            verify(empty.visible)
            compare(findChild(tc.view, "emptyTitle").text, "No matches")
            shot("no-matches")
            mouseClick(findChild(tc.view, "clearQuery"))
            compare(ClipboardTab.query, "")
            verify(!findChild(tc.view, "clearQuery").visible)
            compare(findChild(tc.view, "historyList").count, 5)
        }

        function test_hover_shows_actions_and_they_act() {
            standardClips()
            const first = row(1)
            verify(!findChild(first, "action_pin"), "no actions before hovering")
            mouseMove(first, first.width - 60, first.height / 2)
            waitForRendering(surface)
            verify(findChild(first, "action_cleanLink"), "a tracked link offers the clean copy")
            verify(findChild(first, "action_pin"))
            const image = row(2)
            mouseMove(image, image.width - 60, image.height / 2)
            waitForRendering(surface)
            verify(findChild(image, "action_recognize"))
            verify(!findChild(image, "action_cleanLink"))
            shot("rows-hovered")

            mouseMove(first, first.width - 60, first.height / 2)
            waitForRendering(surface)
            mouseClick(findChild(first, "action_cleanLink"))
            compare(ClipFixture.pasteboardText, "https://example.com/article?id=7")
            compare(ClipFixture.clipCount, 6)
            verify(ClipFixture.expanded, "an action keeps the panel open")
        }

        function test_a_click_on_a_row_copies_and_closes() {
            standardClips()
            const r = row(3)
            mouseClick(r, 40, r.height / 2)
            compare(ClipFixture.pasteboardText.indexOf("Meeting notes"), 0)
            verify(!ClipFixture.expanded)
        }

        function test_save_to_list_from_the_row_menu() {
            ClipFixture.addList("Snippets", [])
            standardClips()
            const r = row(1)
            mouseClick(r, 40, r.height / 2, Qt.RightButton)
            const menu = findChild(r, "rowMenu")
            tryVerify(() => menu.opened)
            const opener = entryNamed(menu, "menu_saveMenu")
            verify(opener, "the row's menu offers the saved lists")
            // Down to "Save to list", then into the lists and pick the first.
            for (let i = 0; i < 3; ++i)
                keyClick(Qt.Key_Down)
            compare(menu.currentIndex, 2)
            keyClick(Qt.Key_Right)
            const lists = menu.menuAt(2)
            tryVerify(() => lists.opened)
            verify(entryNamed(lists, "menu_save:0"))
            keyClick(Qt.Key_Return)
            compare(ClipFixture.listItems(0), ["https://example.com/article?id=7&utm_source=news&fbclid=abc"])
        }

        function test_a_right_click_opens_only_the_rows_menu() {
            ClipFixture.addList("Snippets", ["ssh deploy@build.example.net"])
            standardClips()
            islandMenu.opened = 0
            const r = row(3)
            mouseClick(r, 40, r.height / 2, Qt.RightButton)
            const menu = findChild(r, "rowMenu")
            tryVerify(() => menu.opened)
            compare(islandMenu.opened, 0, "the island's menu would cover the row's")
            keyClick(Qt.Key_Escape)
            tryVerify(() => !menu.visible)

            ClipboardTab.showingSavedLists = true
            waitForRendering(surface)
            const saved = findChild(tc.view, "saved_0")
            verify(saved)
            mouseClick(saved, 40, saved.height / 2, Qt.RightButton)
            const savedMenu = findChild(saved, "savedMenu")
            tryVerify(() => savedMenu.opened)
            compare(islandMenu.opened, 0)
        }

        function test_the_name_editor_is_drawn_around_its_field_and_save() {
            ClipFixture.addList("Snippets", ["ssh deploy@build.example.net"])
            ClipboardTab.showingSavedLists = true
            waitForRendering(surface)
            const lists = findChild(tc.view, "savedListsView")
            mouseClick(findChild(lists, "renameListButton"))
            const editor = findChild(lists, "nameEditor")
            tryVerify(() => editor.opened)
            // The surface covers everything it holds, so the list under it
            // does not show through.
            const save = findChild(lists, "saveNameButton")
            const bottom = save.mapToItem(editor.background, 0, save.height).y
            verify(editor.background.height >= bottom,
                   "background " + editor.background.height + " ends above Save at " + bottom)
            keyClick(Qt.Key_End)
            type(" 2")
            mouseClick(save)
            tryVerify(() => !editor.visible)
            compare(ClipboardSavedLists.selectedName, "Snippets 2")
        }

        function test_a_long_list_name_stops_short_of_the_list_buttons() {
            ClipFixture.addList("\u{1F4CB}".repeat(60), [])
            ClipboardTab.showingSavedLists = true
            waitForRendering(surface)
            const lists = findChild(tc.view, "savedListsView")
            const name = findChild(lists, "listName")
            const rename = findChild(lists, "renameListButton")
            verify(name.mapToItem(lists, name.width, 0).x <= rename.mapToItem(lists, 0, 0).x,
                   "the name runs under the rename button")
            verify(name.truncated)
        }

        function test_the_list_chooser_shows_a_long_name_with_its_count() {
            ClipFixture.addList("Everything I keep copying from the weekly planning notes", ["a", "b"])
            ClipboardTab.showingSavedLists = true
            waitForRendering(surface)
            const lists = findChild(tc.view, "savedListsView")
            mouseClick(findChild(lists, "listChooser"))
            const menu = findChild(lists, "listMenu")
            tryVerify(() => menu.opened)
            const entry = menu.itemAt(0)
            compare(entry.text, "Everything I keep copying from the weekly planning notes (2)")
            verify(entry.contentItem.implicitWidth <= entry.contentItem.width,
                   "the name and count need " + entry.contentItem.implicitWidth + " of " + entry.contentItem.width)
            verify(menu.width <= lists.width)
        }

        function test_name_editor_keeps_open_on_a_blank_name() {
            ClipboardTab.showingSavedLists = true
            waitForRendering(surface)
            const lists = findChild(tc.view, "savedListsView")
            verify(lists)
            mouseClick(findChild(lists, "newListButton"))
            const editor = findChild(lists, "nameEditor")
            tryVerify(() => editor.opened)
            verify(ClipFixture.transient, "the panel stays open under the editor")
            type("   ")
            keyClick(Qt.Key_Return)
            verify(editor.opened, "Return with a blank name keeps the editor")
            verify(!findChild(lists, "saveNameButton").enabled)
            keyClick(Qt.Key_Backspace)
            keyClick(Qt.Key_Backspace)
            keyClick(Qt.Key_Backspace)
            type("Work links")
            shot("saved-lists-editor")
            keyClick(Qt.Key_Return)
            tryVerify(() => !editor.visible)
            verify(!ClipFixture.transient)
            compare(ClipboardSavedLists.selectedName, "Work links")
            verify(findChild(lists, "emptyListHint").visible)
        }

        function test_screens_for_review() {
            ClipFixture.reset(false)
            waitForRendering(surface)
            verify(findChild(tc.view, "recordButton").visible)
            shot("empty-recording-off")
            mouseClick(findChild(tc.view, "recordButton"))
            verify(!findChild(tc.view, "recordButton").visible)

            ClipFixture.addList("Snippets", ["ssh deploy@build.example.net", "SELECT * FROM clips WHERE pinned = 1;",
                                             "Thanks — I'll get back to you by Friday."])
            ClipFixture.addList("Addresses", [])
            ClipboardTab.showingSavedLists = true
            waitForRendering(surface)
            ClipboardSavedLists.choose(1)
            shot("saved-lists")
            ClipboardTab.showingSavedLists = false
            standardClips()
            shot("rows")
        }
    }
}

import QtQuick
import QtTest
import Tarvio.Settings

Item {
    width: 212
    height: 900

    SettingsSidebar {
        id: pane
        anchors.fill: parent
        property string lastChosen
        onPageChosen: (id) => lastChosen = id
    }

    TestCase {
        name: "SettingsSidebar"
        when: windowShown

        function init() {
            SettingsSidebarModel.search = ""
            SettingsSidebarModel.selectPage("Features")
            pane.lastChosen = ""
            waitForRendering(pane)
        }

        function type(text) {
            const field = findChild(pane, "sidebarSearch")
            field.forceActiveFocus()
            field.selectAll()
            keyClick(Qt.Key_Backspace)
            for (let i = 0; i < text.length; ++i)
                keyClick(text[i])
            waitForRendering(pane)
        }

        function test_clicking_a_page_row_selects_it() {
            const row = findChild(pane, "sidebar.Appearance")
            verify(row)
            mouseClick(row)
            compare(SettingsSidebarModel.selectedPage, "Appearance")
            compare(pane.lastChosen, "Appearance")
            verify(!listed("Privacy"), "never listed")
        }

        function test_search_lists_results_and_a_click_keeps_them() {
            type("hotkey")
            compare(SettingsSidebarModel.search, "hotkey")
            verify(!findChild(pane, "sidebar.General"), "the page list gives way to the results")
            const first = findChild(pane, "sidebarResult.0")
            verify(first)
            verify(findChild(pane, "sidebarResult.2"))
            verify(!findChild(pane, "sidebarResult.3"))
            mouseClick(findChild(pane, "sidebarResult.2"))
            compare(SettingsSidebarModel.selectedPage, "Keyboard shortcuts")
            compare(SettingsSidebarModel.search, "hotkey")
            verify(findChild(pane, "sidebarResult.0"))
        }

        function test_a_blank_shows_no_results() {
            type(" ")
            verify(findChild(pane, "sidebarNoResults").visible)
            verify(!findChild(pane, "sidebarResult.0"))
            type("")
            verify(!findChild(pane, "sidebarNoResults").visible)
            verify(findChild(pane, "sidebar.General"))
        }

        function test_at_most_forty_results() {
            type("e")
            verify(findChild(pane, "sidebarResult.39"))
            verify(!findChild(pane, "sidebarResult.40"))
        }

        // The rows the list holds now (rows of an earlier list are deleted later).
        function listed(id) {
            const column = findChild(pane, "sidebarList").contentItem.children[0]
            for (let i = 0; i < column.children.length; ++i) {
                const row = column.children[i]
                if (row.modelData !== undefined && row.modelData.kind === "page" && row.modelData.id === id)
                    return true
            }
            return false
        }

        function test_show_all_toggle() {
            verify(!listed("Terminal"), "hidden tab by default")
            const list = findChild(pane, "sidebarList")
            list.contentY = Math.max(0, list.contentHeight - list.height)
            mouseClick(findChild(pane, "sidebarShowAll"))
            verify(listed("Terminal"))
            compare(SettingsSidebarModel.toggleTitle, "Show my settings")
            list.contentY = Math.max(0, list.contentHeight - list.height)
            mouseClick(findChild(pane, "sidebarShowAll"))
            compare(SettingsSidebarModel.showAllSettings, false)
        }
    }
}

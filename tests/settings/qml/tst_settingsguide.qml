import QtQuick
import QtTest
import Tarvio.Ui
import Tarvio.Settings

Item {
    width: 700
    height: 300

    SettingsGuide {
        id: guide
        x: 10
        y: 10
        width: 660
    }

    TestCase {
        name: "SettingsGuide"
        when: windowShown

        function init() {
            SettingsShell.selectPage("General")
            SettingsShell.guideOpen = true
        }

        function test_next_back_and_done() {
            compare(findChild(guide, "guideCounter").text, "1 / " + SettingsShell.guideCount)
            verify(!findChild(guide, "guideBack").visible)
            compare(findChild(guide, "guideForward").text, "Next")
            mouseClick(findChild(guide, "guideForward"))
            compare(SettingsShell.page, "Appearance")
            compare(findChild(guide, "guideCounter").text, "2 / " + SettingsShell.guideCount)
            verify(findChild(guide, "guideBack").visible)
            mouseClick(findChild(guide, "guideBack"))
            compare(SettingsShell.page, "General")

            const pages = SettingsShell.sidebarPages.filter(p => p !== "Features" && p !== "Permissions" && p !== "About")
            SettingsShell.selectPage(pages[pages.length - 1])
            compare(findChild(guide, "guideForward").text, "Done")
            mouseClick(findChild(guide, "guideForward"))
            verify(!SettingsShell.guideOpen)
            compare(SettingsShell.page, pages[pages.length - 1])
        }

        function test_outside_pages_count_as_the_first() {
            SettingsShell.selectPage("About")
            compare(findChild(guide, "guideCounter").text, "1 / " + SettingsShell.guideCount)
            verify(!findChild(guide, "guideBack").visible)
            mouseClick(findChild(guide, "guideForward"))
            compare(SettingsShell.page, "Appearance")
        }

        function test_skip_closes() {
            mouseClick(findChild(guide, "guideSkip"))
            verify(!SettingsShell.guideOpen)
            compare(SettingsShell.page, "General")
        }
    }
}

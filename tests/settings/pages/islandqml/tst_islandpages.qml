import QtQuick
import QtTest
import Tarvio.Ui
import Tarvio.Settings

Item {
    id: top
    width: 640
    height: 900

    Component { id: homePage; HomePage { width: 600 } }
    Component { id: tabsPage; TabsPage { width: 600 } }
    Component { id: appearancePage; AppearancePage { width: 600 } }
    Component { id: generalPage; GeneralPage { width: 600 } }

    TestCase {
        name: "IslandPages"
        when: windowShown

        function init() { TestHooks.reset() }

        function open(component) {
            const page = createTemporaryObject(component, top)
            verify(page)
            waitForRendering(page)
            return page
        }

        function test_home_drag_moves_a_card_before_the_target() {
            const page = open(homePage)
            const camera = findChild(findChild(page, "previewCard_camera"), "cardArea")
            const weather = findChild(page, "previewCard_weather")
            verify(camera && weather)
            const target = weather.mapToItem(camera, weather.width / 2, weather.height / 2)
            mousePress(camera, camera.width / 2, camera.height / 2)
            for (let i = 1; i <= 10; ++i)
                mouseMove(camera, camera.width / 2 + (target.x - camera.width / 2) * i / 10,
                          camera.height / 2 + (target.y - camera.height / 2) * i / 10)
            mouseRelease(camera, target.x, target.y)
            tryVerify(() => TestHooks.homeOrder().join(",") === "media,camera,weather,calendar,battery", 3000,
                      TestHooks.homeOrder().join(","))
        }

        function test_home_select_resize_remove_and_add() {
            const page = open(homePage)
            mouseClick(findChild(findChild(page, "previewCard_camera"), "cardArea"))
            verify(findChild(findChild(page, "previewCard_camera"), "selectedBadge").visible)
            const height = findChild(page, "cardHeight")
            mouseClick(findChild(height, "increase"))
            compare(HomePageModel.cardHeight, 2 * 146)
            mouseClick(findChild(page, "home-remove-selected-widget"))
            verify(TestHooks.homeOrder().indexOf("camera") < 0)
            tryVerify(() => findChild(page, "home-add-camera") !== null)
            waitForRendering(page)
            mouseClick(findChild(page, "home-add-camera"))
            compare(TestHooks.homeOrder()[TestHooks.homeOrder().length - 1], "camera")
        }

        function test_tab_groups_fold_and_open_while_searching() {
            const page = open(tabsPage)
            const group = findChild(page, "group_Media tabs")
            const box = findChild(group, "groupBox")
            verify(box.visible)
            mouseClick(findChild(group, "groupToggle"))
            tryVerify(() => !findChild(findChild(page, "group_Media tabs"), "groupBox").visible)
            compare(findChild(findChild(page, "group_Media tabs"), "groupChevron").name, "chevron.right")
            TabsPageModel.search = "lyrics"
            tryVerify(() => findChild(findChild(page, "group_Media tabs"), "groupBox").visible)
            TabsPageModel.search = "xyz"
            tryVerify(() => findChild(page, "noTabsFound").visible)
            TabsPageModel.search = ""
            TabsPageModel.toggleGroup("Media tabs")
        }

        function test_colour_pick_writes_the_fill() {
            SettingsBindings.setValue("customPanelFill", true)
            const page = open(appearancePage)
            const fill = findChild(page, "panelFill")
            verify(findChild(fill, "fillControls").visible)
            const dialog = findChild(fill, "colorDialog")
            verify(dialog)
            dialog.open()
            dialog.selectedColor = Qt.rgba(1, 0, 0, 1)
            dialog.accept()
            compare(TestHooks.settingText("customPanelFillColor"), "#FF0000")
        }

        function test_language_choice_retranslates_the_page() {
            const page = open(generalPage)
            const menu = findChild(page, "languageMenu")
            const english = Kit.tr("Launch at login")
            const index = menu.options.findIndex((o) => o.value === "de")
            verify(index > 0)
            menu.picked("de")
            compare(TestHooks.settingText("language"), "de")
            const row = findChild(page, "launchAtLogin")
            tryVerify(() => row.shownTitle !== english)
            SettingsBindings.setValue("language", "system")
        }
    }
}

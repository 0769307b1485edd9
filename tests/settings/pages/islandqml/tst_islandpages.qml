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
    Component { id: weatherPage; WeatherPage { width: 600 } }
    Component { id: behaviorPage; BehaviorPage { width: 600 } }
    Component { id: secondaryView; ExtendedSettingsView { width: 600 } }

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
            // Moves in the window's coordinates: the dragged card moves under the pointer.
            const from = camera.mapToItem(top, camera.width / 2, camera.height / 2)
            const to = weather.mapToItem(top, weather.width / 2, weather.height / 2)
            mousePress(top, from.x, from.y)
            for (let i = 1; i <= 8; ++i)
                mouseMove(top, from.x + (to.x - from.x) * i / 8, from.y + (to.y - from.y) * i / 8)
            mouseRelease(top, to.x, to.y)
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

        // The five composed pages share one view; each builds its own rows.
        function test_secondary_pages_build_their_rows() {
            const cases = [{page: "Knock", row: "menu.knockKey"}, {page: "Activity", row: "deleteActivity"},
                           {page: "Pointer", row: "menu.pointerTrail"}, {page: "Desktop pet", row: "menu.petCharacter"},
                           {page: "Terminal", row: "openTerminal"}]
            for (const c of cases) {
                SettingsShell.selectPage(c.page)
                const view = open(secondaryView)
                verify(findChild(view, c.row) !== null, c.page + " has no " + c.row)
                view.destroy()
            }
        }

        // Both pop-ups of the page follow the stored value.
        function test_behavior_popups_follow_their_settings() {
            const page = open(behaviorPage)
            const cases = [{name: "defaultTab", field: "defaultTab", value: "Media", shown: "Now playing"},
                           {name: "defaultTab", field: "defaultTab", value: "Previous tab", shown: "Previous tab"},
                           {name: "showOn", field: "displayID", value: 7, shown: "FAKE-7"},
                           {name: "showOn", field: "displayID", value: 0, shown: "Automatic"}]
            for (const c of cases) {
                SettingsBindings.setValue(c.field, c.value)
                compare(findChild(page, c.name).displayText, c.shown, c.name + " = " + c.value)
            }
        }

        function test_show_on_names_the_chosen_display_and_writes_its_id() {
            const page = open(behaviorPage)
            const showOn = findChild(page, "showOn")
            verify(showOn)
            compare(showOn.count, 3)
            compare(showOn.displayText, "Automatic")
            // A pick stores the display's id, and the box then names it.
            mouseClick(showOn)
            tryVerify(() => showOn.popup.opened)
            keyClick(Qt.Key_Down)
            keyClick(Qt.Key_Down)
            keyClick(Qt.Key_Return)
            tryVerify(() => !showOn.popup.opened)
            compare(TestHooks.settingText("displayID"), "3000000007")
            compare(showOn.currentIndex, 2)
            compare(showOn.displayText, "Side Display")
        }

        function test_weather_city_reaches_the_service_only_through_save() {
            const page = open(weatherPage)
            const field = findChild(page, "city")
            verify(field)
            mouseClick(field)
            keyClick(Qt.Key_Space)
            for (const c of "Lyon")
                keyClick(c)
            keyClick(Qt.Key_Space)
            keyClick(Qt.Key_Return)
            compare(WeatherSettings.cityDraft, " Lyon ")
            compare(TestHooks.weatherCity(), "", "typing and Return save nothing")
            mouseClick(findChild(page, "saveCity"))
            compare(TestHooks.weatherCity(), "Lyon")
            compare(field.text, " Lyon ", "the field keeps what was typed")
            mouseClick(findChild(page, "restoreWeather"))
            compare(TestHooks.weatherCity(), "")
            compare(field.text, "")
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
            const english = menu.options[0].title
            compare(english, "System language")
            const index = menu.options.findIndex((o) => o.value === "de")
            verify(index > 0)
            menu.picked("de")
            compare(TestHooks.settingText("language"), "de")
            // The menu's own first title follows the new language.
            tryVerify(() => menu.options[0].title !== english)
            compare(menu.options[index].title, "Deutsch")
            SettingsBindings.setValue("language", "system")
        }
    }
}

import QtQuick
import QtTest
import Tarvio.Ui
import Tarvio.Settings

Item {
    id: top
    width: 600
    height: 700

    Column {
        width: 560
        x: 20
        y: 10
        spacing: 10

        SettingsSection {
            id: foldable
            title: "Pill"
            collapsible: true
            SettingsToggleRow { id: toggle; title: "Show clock"; symbol: "clock"; field: "closedPillClock" }
        }
        SettingsSection {
            id: twin
            title: "Pill"
            SettingsRow { title: "Twin"; symbol: "clock" }
        }
        SettingsGroupBox {
            SettingsSliderRow {
                id: sliderRow
                title: "Panel Width"
                symbol: "arrow.left.and.right"
                field: "panelWidth"
                from: 400
                to: 1440
                step: 10
                tickStep: 20
                suffix: "pt"
            }
        }
        SettingsSegments {
            id: segments
            options: [{title: "Calm", value: "Calm"}, {title: "Snappy", value: "Snappy"}, {title: "Bouncy", value: "Bouncy"}]
            selection: SettingsBindings.revision >= 0 ? SettingsBindings.value("animationFeel") : ""
            onChosen: (v) => SettingsBindings.setValue("animationFeel", v)
        }
        SettingsPopup {
            id: popup
            width: 180
            options: [{title: "System", value: "System"}, {title: "12-Hour", value: "12-Hour"}, {title: "24-Hour", value: "24-Hour"}]
            selection: SettingsBindings.revision >= 0 ? SettingsBindings.value("timeFormat") : ""
            onPicked: (v) => SettingsBindings.setValue("timeFormat", v)
        }
        SettingsPopup {
            id: emptyPopup
            width: 180
            options: []
        }
        SettingsActionButton {
            id: action
            property int clicks: 0
            text: "Test"
            onClicked: clicks++
        }
    }

    TestCase {
        name: "SettingsControls"
        when: windowShown

        function init() {
            TestHooks.reset()
            if (SettingsShell.collapsedSections.indexOf("Pill") >= 0)
                SettingsShell.toggleSection("Pill")
        }

        function test_section_folds_by_title() {
            const box = findChild(foldable, "sectionBox")
            const chevron = findChild(foldable, "sectionChevron")
            verify(box.visible)
            compare(chevron.name, "chevron.down")
            mouseClick(findChild(foldable, "sectionToggle"))
            verify(!box.visible)
            compare(chevron.name, "chevron.right")
            // A section of the same title folds with it.
            verify(!findChild(twin, "sectionBox").visible)
            mouseClick(findChild(foldable, "sectionToggle"))
            verify(box.visible)
            compare(chevron.name, "chevron.down")
        }

        function test_switch_ticks_once_per_press_and_toggles_on_release() {
            const sw = findChild(toggle, "rowSwitch")
            const before = SettingsBindings.value("closedPillClock")
            const ticks = Haptics.ticks
            mousePress(sw)
            compare(Haptics.ticks, ticks + 1)
            compare(SettingsBindings.value("closedPillClock"), before)
            mouseRelease(sw)
            compare(Haptics.ticks, ticks + 1)
            compare(SettingsBindings.value("closedPillClock"), !before)
            compare(sw.checked, !before)
            compare(findChild(sw, "knob").x, before ? 2 : 19)
            // A change from elsewhere shows at once.
            SettingsBindings.setValue("closedPillClock", before)
            compare(sw.checked, before)
        }

        function test_switch_track_follows_monochrome() {
            const sw = findChild(toggle, "rowSwitch")
            SettingsBindings.setValue("closedPillClock", true)
            compare(findChild(sw, "track").color, SettingsPalette.accent)
            SettingsBindings.setValue("monochromeUI", true)
            compare(findChild(sw, "track").color, SettingsPalette.switchTrack(true, true))
        }

        function test_slider_drag_writes_every_step_and_stores_on_release() {
            const slider = findChild(sliderRow, "tickSlider")
            compare(slider.tickCount, 53)
            const stores = TestHooks.stores()
            mousePress(slider, 5, 9)
            compare(SettingsBindings.value("panelWidth"), 400)
            let seen = []
            for (let x = 5; x <= slider.width - 5; x += 25) {
                mouseMove(slider, x, 9)
                const w = SettingsBindings.value("panelWidth")
                compare(w % 10, 0)
                seen.push(w)
            }
            verify(seen.length > 5)
            verify(seen[seen.length - 1] > seen[0], "the setting moved during the drag")
            compare(TestHooks.stores(), stores)
            mouseRelease(slider, slider.width - 5, 9)
            compare(TestHooks.stores(), stores + 1)
            compare(findChild(sliderRow, "valueLabel").text, SettingsBindings.value("panelWidth") + "pt")
        }

        function test_slider_keys_and_steppers_stop_at_the_bounds() {
            const slider = findChild(sliderRow, "tickSlider")
            SettingsBindings.setValue("panelWidth", 1430)
            slider.forceActiveFocus()
            keyClick(Qt.Key_Right)
            compare(SettingsBindings.value("panelWidth"), 1440)
            const stores = TestHooks.stores()
            keyClick(Qt.Key_Up)
            compare(TestHooks.stores(), stores) // nothing sent at the bound
            keyClick(Qt.Key_Down)
            compare(SettingsBindings.value("panelWidth"), 1430)
            SettingsBindings.setValue("panelWidth", 1440)
            verify(!findChild(sliderRow, "increase").enabled)
            mouseClick(findChild(sliderRow, "decrease"))
            compare(SettingsBindings.value("panelWidth"), 1430)
            SettingsBindings.setValue("panelWidth", 405)
            mouseClick(findChild(sliderRow, "decrease"))
            compare(SettingsBindings.value("panelWidth"), 400)
            verify(!findChild(sliderRow, "decrease").enabled)
        }

        function test_segments_store_the_value_and_mark_it() {
            mouseClick(findChild(segments, "segment_Snappy"))
            compare(SettingsBindings.value("animationFeel"), "Snappy")
            verify(findChild(segments, "segment_Snappy").chosenOne)
            verify(!findChild(segments, "segment_Calm").chosenOne)
            const stores = TestHooks.stores()
            mouseClick(findChild(segments, "segment_Snappy"))
            compare(TestHooks.stores(), stores + 1) // the same value is stored again
        }

        function test_popup_pick_writes_once_with_one_haptic() {
            compare(popup.currentIndex, 0)
            const ticks = Haptics.ticks
            mouseClick(popup)
            tryVerify(() => popup.popup.opened)
            keyClick(Qt.Key_Down)
            keyClick(Qt.Key_Down)
            keyClick(Qt.Key_Return)
            tryVerify(() => !popup.popup.opened)
            compare(SettingsBindings.value("timeFormat"), "24-Hour")
            compare(Haptics.ticks, ticks + 1)
            compare(popup.currentIndex, 2)
            // A change from elsewhere moves the selection back.
            SettingsBindings.setValue("timeFormat", "12-Hour")
            compare(popup.currentIndex, 1)
        }

        function test_popup_rows_show_their_titles() {
            mouseClick(popup)
            tryVerify(() => popup.popup.opened)
            const list = popup.popup.contentItem
            for (let i = 0; i < 3; ++i) {
                const row = list.itemAtIndex(i)
                verify(row, "row " + i)
                const title = row.contentItem
                compare(title.text, ["System", "12-Hour", "24-Hour"][i])
                verify(title.height >= title.contentHeight && !title.truncated,
                       "row " + i + " has room for its title (" + title.height + " px)")
            }
            keyClick(Qt.Key_Escape)
            tryVerify(() => !popup.popup.opened)
        }

        function test_disabled_action_dims_and_ignores_clicks() {
            action.enabled = true
            compare(action.opacity, 1)
            mouseClick(action)
            compare(action.clicks, 1)
            action.enabled = false
            verify(action.opacity < 0.5, "a disabled button must not look like one that works")
            mouseClick(action)
            compare(action.clicks, 1)
            action.enabled = true
        }

        function test_empty_popup_is_off() {
            const ticks = Haptics.ticks
            mouseClick(emptyPopup)
            verify(!emptyPopup.popup.opened)
            compare(Haptics.ticks, ticks)
        }
    }
}

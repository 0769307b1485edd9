import QtQuick
import QtTest
import Tarvio.Ui

Item {
    width: 300
    height: 200

    IslandSwitch {
        id: sw
        x: 20
        y: 20
        label: "Show seconds"
        property int writes: 0
        onToggled: (on) => { isOn = on; writes++ }
    }

    TestCase {
        name: "IslandSwitch"
        when: windowShown

        function init() {
            sw.enabled = true
            sw.reduceMotion = true
            sw.isOn = false
            sw.writes = 0
        }

        function test_click_flips_and_writes_once() {
            mouseClick(sw)
            compare(sw.isOn, true)
            compare(sw.writes, 1)
            mouseClick(sw)
            compare(sw.isOn, false)
            compare(sw.writes, 2)
        }

        function test_outer_corner_still_flips() {
            // Outside the track's rounded end, inside the 44 x 20 rectangle.
            mouseClick(sw, 0.5, 0.5)
            compare(sw.isOn, true)
        }

        function test_disabled_ignores_clicks_and_dims() {
            sw.enabled = false
            mouseClick(sw)
            compare(sw.isOn, false)
            compare(sw.writes, 0)
            compare(sw.opacity, 0.4)
        }

        function test_knob_positions() {
            const knob = findChild(sw, "knob")
            compare(knob.x, 2)
            sw.isOn = true // a change from elsewhere: drawn at once
            compare(knob.x, 19)
            mouseClick(sw) // reduce motion: jumps
            compare(knob.x, 2)
        }

        function test_knob_slides_without_reduce_motion() {
            sw.reduceMotion = false
            const knob = findChild(sw, "knob")
            mouseClick(sw)
            verify(knob.x < 19, "the knob is still on its way")
            tryCompare(knob, "x", 19, 2000)
        }

        function test_label_is_for_accessibility_only() {
            compare(sw.Accessible.name, "Show seconds")
            compare(sw.width, 44)
            compare(sw.height, 20)
        }
    }
}

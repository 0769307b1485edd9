import QtQuick
import QtTest
import Tarvio.Ui

Item {
    width: 400
    height: 200

    QtObject {
        id: owner
        property real value: 0.2
        property int writes: 0
    }

    PrecisionSlider {
        id: slider
        x: 20
        y: 20
        width: 124 // usable width 112
        value: owner.value
        onValueWritten: (v) => { owner.value = v; owner.writes++ }
    }

    TestCase {
        name: "PrecisionSlider"
        when: windowShown

        function init() {
            slider.commitOnRelease = false
            slider.from = 0
            slider.to = 1
            slider.step = 0.01
            owner.value = 0.2
            owner.writes = 0
        }

        function test_live_drag_writes_every_move() {
            mousePress(slider, 6 + 0.5 * 112, 8)
            fuzzyCompare(owner.value, 0.5, 1e-9)
            mouseMove(slider, 6 + 0.6 * 112, 8)
            mouseMove(slider, 6 + 0.75 * 112, 8)
            fuzzyCompare(owner.value, 0.75, 1e-9)
            mouseRelease(slider, 6 + 0.75 * 112, 8)
            compare(owner.writes, 3)
            verify(!slider.dragging)
        }

        function test_commit_on_release_keeps_a_draft() {
            slider.commitOnRelease = true
            slider.from = 0
            slider.to = 240
            slider.step = 1
            owner.value = 30
            owner.writes = 0
            mousePress(slider, 6 + 0.25 * 112, 8)
            mouseMove(slider, 6 + 0.5 * 112, 8)
            verify(slider.dragging)
            compare(slider.shownValue, 120)
            compare(owner.value, 30)
            compare(owner.writes, 0)
            const knob = findChild(slider, "knob")
            compare(knob.scale, 1.12) // enlarged while dragging
            mouseRelease(slider, 6 + 0.5 * 112, 8)
            compare(owner.value, 120)
            compare(owner.writes, 1)
            verify(!slider.dragging)
        }

        function test_click_at_ends_gives_bounds() {
            mouseClick(slider, 123, 8)
            compare(owner.value, 1)
            mouseClick(slider, 2, 8)
            compare(owner.value, 0)
        }
    }
}

import QtQuick
import QtTest
import Tarvio.Ui

Item {
    width: 400
    height: 200

    IslandSegments {
        id: segments
        x: 20
        y: 20
        width: 304 // 100 points a segment
        options: ["Timer", "Stopwatch", "Pomodoro"]
        selection: "none"
        property var chosenLog: []
        onChosen: (option) => { selection = option; chosenLog.push(option) }
    }

    TestCase {
        name: "IslandSegments"
        when: windowShown

        function init() {
            segments.selection = "none"
            segments.chosenLog = []
            segments.reduceMotion = true
        }

        function test_unknown_selection_shows_no_highlight() {
            const highlight = findChild(segments, "highlight")
            verify(!highlight.visible)
            compare(segments.selectedIndex, -1)
        }

        function test_click_chooses_the_option_under_the_pointer() {
            mouseClick(segments, 150, 15)
            compare(segments.chosenLog, ["Stopwatch"])
            compare(segments.selection, "Stopwatch")
            const highlight = findChild(segments, "highlight")
            verify(highlight.visible)
            compare(highlight.x, 102)
        }

        function test_reduce_motion_jumps_otherwise_slides() {
            const highlight = findChild(segments, "highlight")
            mouseClick(segments, 50, 15)
            compare(highlight.x, 2)
            mouseClick(segments, 250, 15)
            compare(highlight.x, 202)
            segments.reduceMotion = false
            mouseClick(segments, 50, 15)
            verify(highlight.x > 2, "the highlight slides")
            tryCompare(highlight, "x", 2, 2000)
        }
    }
}

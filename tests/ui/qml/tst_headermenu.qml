import QtQuick
import QtTest
import Tarvio.Ui

Item {
    width: 400
    height: 300

    NativeHeaderMenu {
        id: menu
        x: 20
        y: 20
        title: "Audio output"
        property var reports: []
        property int chosen: -1
        items: [{ title: "Speakers", selected: true, action: () => menu.chosen = 0 },
                { title: "Headset", action: () => menu.chosen = 1 }]
        onTracking: (open, inside) => reports.push([open, inside])
    }

    TestCase {
        name: "NativeHeaderMenu"
        when: windowShown

        function init() {
            menu.reports = []
            menu.chosen = -1
        }

        function test_escape_reports_open_then_closed() {
            mouseClick(menu)
            tryCompare(menu, "menuOpen", true)
            compare(menu.reports, [[true, true]])
            keyClick(Qt.Key_Escape)
            tryCompare(menu, "menuOpen", false)
            compare(menu.reports.length, 2)
            compare(menu.reports[1][0], false)
        }

        function test_choosing_runs_the_action_before_closing_inside() {
            menu.open()
            tryCompare(menu, "menuOpen", true)
            keyClick(Qt.Key_Down)
            keyClick(Qt.Key_Down)
            keyClick(Qt.Key_Return)
            tryCompare(menu, "menuOpen", false)
            compare(menu.chosen, 1)
            compare(menu.reports, [[true, true], [false, true]])
        }
    }
}

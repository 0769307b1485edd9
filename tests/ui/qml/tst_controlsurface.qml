import QtQuick
import QtTest
import Tarvio.Ui

// A control surface takes the look its switch asks for whenever it changes:
// the solid plate or the glass over what lies behind.
Item {
    width: 200
    height: 120

    Rectangle {
        anchors.fill: parent
        color: "white"
    }
    NotchControlSurface {
        id: surface
        x: 20
        y: 20
        width: 120
        height: 60
        radius: 20
    }

    TestCase {
        name: "NotchControlSurface"
        when: windowShown

        function centre() {
            waitForRendering(surface)
            const shot = grabImage(surface)
            return shot.pixel(surface.width / 2, surface.height / 2)
        }
        function near(a, b) {
            return Math.abs(a.r - b.r) < 0.02 && Math.abs(a.g - b.g) < 0.02 && Math.abs(a.b - b.b) < 0.02
        }

        function test_followsTheSwitchBothWays() {
            const plate = UiStyle.solidBase()
            for (const glass of [false, true, false, true]) {
                surface.glass = glass
                const seen = centre()
                verify(near(seen, plate) !== glass,
                       (glass ? "glass" : "plate") + " drawn as " + seen + ", the plate is " + plate)
            }
        }
    }
}

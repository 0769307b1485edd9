pragma ComponentBehavior: Bound
import QtQuick
import Tarvio.Ui
import Tarvio.Island

// The closed pill's day and time, read again at each tick of its timeline.
Row {
    id: clock
    property int tick: 0
    spacing: 5
    Text {
        text: { void clock.tick; return IslandPill.clockDay() }
        color: Qt.rgba(1, 1, 1, 0.54)
        font: Kit.font(10, Font.DemiBold, Typography.Rounded)
        textFormat: Text.PlainText
    }
    Text {
        text: { void clock.tick; return IslandPill.clockTime() }
        color: Qt.rgba(1, 1, 1, 0.88)
        font: Kit.font(10, Font.DemiBold, Typography.Rounded)
        textFormat: Text.PlainText
    }
}

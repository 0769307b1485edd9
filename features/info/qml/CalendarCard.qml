import QtQuick
import QtQuick.Layouts
import Tarvio.Ui
import Tarvio.Info

// The next event, or a calm empty card; a click opens the calendar
// application.
HomeContentCard {
    id: root
    objectName: "calendarCard"
    readonly property var next: InfoCards.calendar
    rowSpacing: 7
    onClicked: InfoCards.calendarClicked()

    HomeCardLabel {
        symbol: "calendar"
        text: root.next.heading
        weight: Font.Bold
        color: Qt.rgba(1, 1, 1, 0.5)
    }
    Item { Layout.fillHeight: true }
    Text {
        Layout.fillWidth: true
        visible: root.next.hasEvent
        text: root.next.title
        color: "white"
        font: Kit.font(14, Font.DemiBold)
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        maximumLineCount: 2
        elide: Text.ElideRight
    }
    Text {
        visible: root.next.hasEvent && root.next.time.length > 0
        text: root.next.time
        color: Qt.rgba(1, 1, 1, 0.6)
        font: Kit.font(11)
        textFormat: Text.PlainText
    }
    Symbol {
        Layout.alignment: Qt.AlignHCenter
        visible: !root.next.hasEvent
        name: root.next.symbol
        size: 25
        color: Qt.rgba(1, 1, 1, 0.43)
    }
    Text {
        Layout.fillWidth: true
        visible: !root.next.hasEvent
        text: root.next.caption
        horizontalAlignment: Text.AlignHCenter
        color: Qt.rgba(1, 1, 1, 0.5)
        font: Kit.font(12, Font.DemiBold)
        textFormat: Text.PlainText
    }
    Item { Layout.fillHeight: true }
}

pragma ComponentBehavior: Bound
import QtQuick
import Tarvio.Ui
import Tarvio.Settings
import Tarvio.Info

// The Calendar page: the upcoming-event island and its lead time, the
// full-screen alert, the next event, the Home card and the calendar
// application. The calendar's sources are the desktop's own.
Column {
    id: root
    width: parent ? parent.width : 560
    spacing: 18
    readonly property var card: InfoCards ? InfoCards.calendar : ({})
    readonly property bool alertsOn: (void SettingsBindings.revision, SettingsBindings.value("calendarAlerts") === true)
    Component.onCompleted: if (InfoCards) InfoCards.homeAppeared()

    SettingsSection {
        title: "Live activity"
        collapsible: true
        SettingsToggleRow {
            title: "Upcoming event island"
            symbol: "calendar.badge.clock"
            color: "red"
            detail: "Show a countdown before an event starts."
            field: "calendarAlerts"
        }
        SettingsRowRule {}
        SettingsSliderRow {
            objectName: "minutesBefore"
            enabled: root.alertsOn
            title: "Show in advance"
            symbol: "timer"
            color: "blue"
            field: "calendarMinutesBefore"
            from: 0
            to: 60
            step: 1
            suffix: " " + Kit.tr("min")
        }
        SettingsRowRule {}
        SettingsToggleRow {
            objectName: "persistentRow"
            enabled: root.alertsOn
            title: "Keep until joined or dismissed"
            symbol: "pin.fill"
            color: "orange"
            detail: "Keep the event island visible until you act on it."
            field: "calendarAlertPersistent"
        }
    }

    SettingsSection {
        title: "Full-screen meeting alert"
        collapsible: true
        SettingsToggleRow {
            title: "Full-screen alert"
            symbol: "rectangle.inset.filled"
            color: "red"
            detail: "Cover the display with the meeting details and Join button."
            field: "calendarFullscreenAlert"
        }
    }

    SettingsSection {
        title: "Next event"
        collapsible: true
        SettingsRow {
            title: Kit.tr("Next")
            symbol: "clock"
            color: "orange"
            detail: root.card.hasEvent ? root.card.time : ""
            localized: true
            Text {
                objectName: "nextTitle"
                anchors.verticalCenter: parent ? parent.verticalCenter : undefined
                width: Math.min(implicitWidth, 220)
                text: root.card.hasEvent ? root.card.title : Kit.tr("No upcoming events")
                font: Kit.font(11)
                color: UiStyle.white(0.55)
                elide: Text.ElideRight
                maximumLineCount: 1
                textFormat: Text.PlainText
            }
        }
    }

    SettingsSection {
        title: "Tarvio extras"
        collapsible: true
        SettingsToggleRow {
            title: "Show on Home"
            symbol: "square.grid.2x2.fill"
            color: "red"
            detail: "Show upcoming events on the Home panel."
            checked: (void SettingsBindings.revision, SettingsBindings.homeWidget("calendar"))
            onToggled: (on) => SettingsBindings.setHomeWidget("calendar", on)
        }
        SettingsRowRule {}
        SettingsRow {
            title: "Open Calendar"
            symbol: "calendar"
            color: "red"
            SettingsActionButton {
                objectName: "openCalendar"
                anchors.verticalCenter: parent ? parent.verticalCenter : undefined
                text: Kit.tr("Open")
                onClicked: if (InfoCards) InfoCards.calendarClicked()
            }
        }
    }
}

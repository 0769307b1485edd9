pragma ComponentBehavior: Bound
import QtQuick
import Tarvio.Ui
import Tarvio.Settings

// The Calendar page: the desktop's calendars, the upcoming-event island and
// its lead time, the full-screen alert, access, the calendars to switch off,
// the next event, the Home card and the calendar application.
Column {
    id: root
    width: parent ? parent.width : 560
    spacing: 18
    readonly property var page: CalendarSettings
    readonly property bool alertsOn: (void SettingsBindings.revision, SettingsBindings.value("calendarAlerts") === true)
    Component.onCompleted: if (page) page.shown()

    // The calendar answers later; its latest answer is read while shown.
    Timer {
        interval: 1000
        repeat: true
        running: root.visible && root.page !== null
        onTriggered: root.page.poll()
    }

    SettingsSection {
        title: "Calendar sources"
        collapsible: true
        SettingsToggleRow {
            objectName: "systemSource"
            title: "Use macOS calendars"
            symbol: "calendar"
            color: "red"
            detail: "Events from Calendar accounts connected to this Mac."
            checked: root.page ? root.page.systemSourceEnabled : false
            onToggled: (on) => { if (root.page) root.page.systemSourceEnabled = on }
        }
    }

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
        SettingsRowRule {}
        SettingsRow {
            title: "Preview alert"
            symbol: "eye.fill"
            color: "blue"
            SettingsActionButton {
                objectName: "previewAlert"
                anchors.verticalCenter: parent ? parent.verticalCenter : undefined
                horizontalPadding: 11
                text: Kit.tr("Preview")
                onClicked: if (root.page) root.page.previewAlert()
            }
        }
    }

    SettingsSection {
        title: "Permission"
        collapsible: true
        SettingsRow {
            id: accessRow
            readonly property bool needed: root.page ? root.page.needsPermission : true
            title: "Calendar access"
            symbol: "lock.fill"
            color: "blue"
            detail: needed ? "Allow access to show your events." : "Calendar access is granted."
            SettingsActionButton {
                objectName: "allowCalendar"
                anchors.verticalCenter: parent ? parent.verticalCenter : undefined
                visible: accessRow.needed
                horizontalPadding: 11
                text: Kit.tr("Allow")
                onClicked: if (root.page) root.page.requestAccess()
            }
            Symbol {
                objectName: "calendarGranted"
                anchors.verticalCenter: parent ? parent.verticalCenter : undefined
                visible: !accessRow.needed
                name: "checkmark.circle.fill"
                size: 14
                color: SettingsPalette.named("green")
            }
        }
    }

    SettingsSection {
        objectName: "connectedCalendars"
        visible: root.page ? root.page.calendars.length > 0 : false
        title: "Connected calendars"
        collapsible: true
        Repeater {
            model: root.page ? root.page.calendars : []
            delegate: Column {
                id: calendarRow
                required property var modelData
                required property int index
                width: parent ? parent.width : 0
                SettingsToggleRow {
                    objectName: "calendar_" + calendarRow.modelData.id
                    localized: true
                    title: calendarRow.modelData.title
                    symbol: "calendar"
                    color: "red"
                    detail: calendarRow.modelData.account
                    checked: calendarRow.modelData.enabled
                    onToggled: (on) => root.page.setCalendar(calendarRow.modelData.id, on)
                }
                SettingsRowRule { visible: calendarRow.index < root.page.calendars.length - 1 }
            }
        }
    }

    SettingsSection {
        title: "Next event"
        collapsible: true
        SettingsRow {
            title: Kit.tr("Next")
            symbol: "clock"
            color: "orange"
            detail: root.page ? root.page.nextDate : ""
            localized: true
            Text {
                objectName: "nextTitle"
                anchors.verticalCenter: parent ? parent.verticalCenter : undefined
                width: Math.min(implicitWidth, 220)
                text: root.page && root.page.hasNext ? root.page.nextTitle : Kit.tr("No upcoming events")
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
                horizontalPadding: 11
                text: Kit.tr("Open")
                onClicked: if (root.page) root.page.openCalendar()
            }
        }
    }
}

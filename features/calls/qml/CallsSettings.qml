pragma ComponentBehavior: Bound
import QtQuick
import Tarvio.Ui
import Tarvio.Calls

// The "Calls & messages" page: the incoming-call and meeting switches, the
// way to the accessibility settings while incoming calls lack it, and the
// meeting running now.
Column {
    id: root
    objectName: "callsSettings"
    width: parent ? parent.width : 0
    spacing: 18
    property int tick: 0

    Component.onCompleted: Calls.refreshTrust()

    Timer {
        interval: 1000
        running: Calls.hasSession && root.visible
        repeat: true
        onTriggered: root.tick++
    }

    component Group: Column {
        id: group
        property string title
        default property alias rows: box.data
        width: root.width
        spacing: 8
        Text {
            text: Kit.tr(group.title)
            textFormat: Text.PlainText
            font: Kit.font(11, Font.DemiBold)
            color: UiStyle.white(0.55)
        }
        Rectangle {
            width: group.width
            height: box.implicitHeight + 30
            radius: 8
            color: UiStyle.white(0.035)
            border.width: 0.7
            border.color: UiStyle.white(0.09)
            Column {
                id: box
                x: 15
                y: 15
                width: parent.width - 30
                spacing: 12
            }
        }
    }

    component SwitchRow: Item {
        id: row
        property string title
        property bool isOn: false
        signal toggled(bool on)
        width: parent ? parent.width : 0
        implicitHeight: Math.max(label.implicitHeight, toggle.implicitHeight)
        Text {
            id: label
            anchors.verticalCenter: parent.verticalCenter
            text: Kit.tr(row.title)
            textFormat: Text.PlainText
            font: Kit.font(12)
            color: "white"
        }
        IslandSwitch {
            id: toggle
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            label: Kit.tr(row.title)
            isOn: row.isOn
            onToggled: on => row.toggled(on)
        }
    }

    component Note: Text {
        width: parent ? parent.width : 0
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        font: Kit.font(11)
        color: UiStyle.white(0.55)
    }

    Group {
        objectName: "incomingCallsGroup"
        title: "Incoming calls"
        SwitchRow {
            objectName: "incomingCallsSwitch"
            title: "Incoming calls"
            isOn: Calls.incomingCalls
            onToggled: on => Calls.incomingCalls = on
        }
        Note {
            text: Kit.tr("Show incoming calls with the native Answer and Decline actions. FaceTime, WhatsApp, Teams and Zoom require Accessibility access.")
        }
        SettingsActionButton {
            objectName: "openAccessibility"
            visible: Calls.incomingCalls && !Calls.accessibilityTrusted
            text: Kit.tr("Open Accessibility settings")
            onClicked: Calls.openAccessibilitySettings()
        }
    }

    Group {
        objectName: "meetingsGroup"
        title: "Meetings"
        SwitchRow {
            objectName: "meetingActivitySwitch"
            title: "Meeting activity"
            isOn: Calls.meetingActivity
            onToggled: on => Calls.meetingActivity = on
        }
        Note {
            text: Kit.tr("Show elapsed time while Teams, Zoom, Slack, Discord, WhatsApp or FaceTime uses the microphone. Call audio stays out of Now Playing. Audio is never recorded.")
        }
        Item {
            objectName: "runningMeeting"
            visible: Calls.hasSession
            width: parent ? parent.width : 0
            implicitHeight: meetingName.implicitHeight
            Text {
                id: meetingName
                text: Calls.meetingName
                textFormat: Text.PlainText
                font: Kit.font(12)
                color: "white"
            }
            Text {
                anchors.right: parent.right
                text: root.tick < 0 ? "" : Calls.elapsedNow()
                textFormat: Text.PlainText
                font: Kit.font(12)
                color: "white"
            }
        }
        Note {
            objectName: "meetingDetectionNote"
            visible: !Calls.soundServer
            text: Kit.tr("Meeting detection requires macOS 14.2 or later.")
        }
    }
}

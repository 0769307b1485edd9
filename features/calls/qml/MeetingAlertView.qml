pragma ComponentBehavior: Bound
import QtQuick
import Tarvio.Ui
import Tarvio.Calls

// The full-screen meeting alert: the countdown, the title, the time, place
// and call lines, and Dismiss, "Remind in 1 minute" and Join. Return joins
// and Escape dismisses, without modifiers.
Rectangle {
    id: root
    objectName: "meetingAlert"
    color: Qt.rgba(0.06, 0.06, 0.06, 1)
    focus: true

    Keys.onPressed: event => {
        if (event.modifiers !== Qt.NoModifier && event.modifiers !== Qt.KeypadModifier)
            return
        if (event.key === Qt.Key_Return || event.key === Qt.Key_Enter) {
            event.accepted = true
            MeetingAlert.joinPressed()
        } else if (event.key === Qt.Key_Escape) {
            event.accepted = true
            MeetingAlert.dismissPressed()
        }
    }

    component DetailLine: Row {
        id: line
        property var info: ({})
        visible: info.text !== undefined
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: 6
        Symbol {
            anchors.verticalCenter: parent.verticalCenter
            name: line.info.symbol || ""
            size: 12
            color: Qt.rgba(1, 1, 1, 0.55)
        }
        Text {
            text: line.info.text === undefined ? "" : (line.info.verbatim ? line.info.text : Kit.tr(line.info.text))
            color: Qt.rgba(1, 1, 1, 0.55)
            font: Kit.font(12, Font.Normal, 0)
            textFormat: Text.PlainText
        }
    }

    component AlertButton: FullHitButton {
        id: button
        property bool prominent: false
        property string title
        property string symbol
        implicitWidth: Math.max(110, label.implicitWidth + 48)
        implicitHeight: 33
        opacity: pressed ? 0.8 : 1
        Accessible.name: Kit.tr(title)
        contentItem: Item {
            Rectangle {
                anchors.fill: parent
                radius: height / 2
                color: button.prominent ? "#34c759" : Qt.rgba(button.pressed ? 0.25 : 0.18, button.pressed ? 0.25 : 0.18,
                                                               button.pressed ? 0.25 : 0.18, 1)
                border.width: button.prominent ? 0 : 1
                border.color: Qt.rgba(1, 1, 1, 0.09)
            }
            Row {
                id: label
                anchors.centerIn: parent
                spacing: 6
                Symbol {
                    visible: button.symbol.length > 0
                    anchors.verticalCenter: parent.verticalCenter
                    name: button.symbol
                    size: 12
                }
                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    text: Kit.tr(button.title)
                    color: "white"
                    font: Kit.font(12, Font.DemiBold, 0)
                    textFormat: Text.PlainText
                }
            }
        }
    }

    Column {
        anchors.centerIn: parent
        width: Math.min(parent.width - 80, 800)
        spacing: 19

        Rectangle {
            anchors.horizontalCenter: parent.horizontalCenter
            width: countdown.implicitWidth + 22
            height: countdown.implicitHeight + 10
            radius: height / 2
            color: Qt.rgba(0.04, 0.52, 1, 0.16)
            Text {
                id: countdown
                objectName: "meetingAlertCountdown"
                anchors.centerIn: parent
                text: Kit.tr(MeetingAlert.countdownKey) + (MeetingAlert.countdownClock.length > 0 ? " " + MeetingAlert.countdownClock : "")
                color: "#0a84ff"
                font: Kit.font(11, Font.DemiBold, 0)
                textFormat: Text.PlainText
            }
        }
        Text {
            objectName: "meetingAlertTitle"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: MeetingAlert.title
            color: "white"
            font: Kit.font(32, Font.Bold, 0)
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            maximumLineCount: 3
            elide: Text.ElideRight
        }
        Column {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 7
            DetailLine { info: MeetingAlert.timeLine }
            DetailLine { info: MeetingAlert.placeLine }
            DetailLine { info: MeetingAlert.callLine }
        }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            topPadding: 9
            spacing: 9
            AlertButton {
                objectName: "meetingAlertDismiss"
                title: "Dismiss"
                onClicked: MeetingAlert.dismissPressed()
            }
            AlertButton {
                objectName: "meetingAlertSnooze"
                title: "Remind in 1 minute"
                onClicked: MeetingAlert.snoozePressed()
            }
            AlertButton {
                objectName: "meetingAlertJoin"
                title: "Join"
                symbol: "video.fill"
                prominent: true
                onClicked: MeetingAlert.joinPressed()
            }
        }
        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            text: Kit.tr("Return to join · Esc to dismiss")
            color: Qt.rgba(1, 1, 1, 0.25)
            font: Kit.font(9, Font.Normal, 0)
            textFormat: Text.PlainText
        }
    }
}

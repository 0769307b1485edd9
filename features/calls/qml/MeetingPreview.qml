pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic as C
import Tarvio.Ui
import Tarvio.Calls

// The meeting's live activity: the calling application's icon and the call
// time, growing into an "On call" row with buttons that mute and end the
// call in the calling application itself.
Item {
    id: root
    objectName: "meetingPreview"
    property real closedHeight: 34
    property string activity: "meeting"
    property int tick: 0
    readonly property var g: MeetingPreviewRules.geometry(height, closedHeight)
    readonly property real expanded: g.expandedOpacity
    readonly property string elapsed: root.tick < 0 ? "" : Calls.elapsedNow()
    readonly property color green: "#34c759"

    Timer {
        interval: 500
        running: root.visible && Calls.hasSession
        repeat: true
        onTriggered: root.tick++
    }

    FullHitButton {
        objectName: "meetingBackdrop"
        anchors.fill: parent
        Accessible.name: Kit.tr("Open Tarvio island")
        onClicked: Calls.activityClicked()
    }
    Item {
        width: 1
        height: 1
        Accessible.role: Accessible.Button
        Accessible.name: Kit.tr("Show controls")
        Accessible.onPressAction: Calls.showActivityControls()
    }

    component AppIcon: Item {
        id: icon
        property real frame: 26
        property real symbolSize: 16
        property int symbolWeight: Font.DemiBold
        width: frame
        height: frame
        Image {
            anchors.fill: parent
            visible: Calls.appIcon.length > 0
            source: Calls.appIcon
            fillMode: Image.PreserveAspectFit
            sourceSize.width: icon.frame * 2
            sourceSize.height: icon.frame * 2
        }
        Symbol {
            anchors.centerIn: parent
            visible: Calls.appIcon.length === 0
            name: "phone.fill"
            size: icon.symbolSize
            color: root.green
        }
    }

    Row {
        objectName: "meetingCompact"
        x: 16
        width: root.width - 32
        height: root.closedHeight
        opacity: 1 - root.expanded
        visible: opacity > 0
        AppIcon {
            anchors.verticalCenter: parent.verticalCenter
        }
        Item {
            width: parent.width - 26 - elapsedText.width
            height: 1
        }
        Text {
            id: elapsedText
            objectName: "meetingCompactTime"
            anchors.verticalCenter: parent.verticalCenter
            text: root.elapsed
            color: root.green
            font: Kit.font(16, Font.DemiBold, 0)
            textFormat: Text.PlainText
        }
    }

    component CallButton: FullHitButton {
        id: button
        property string symbol
        property string title
        property bool available: false
        property bool destructive: false
        readonly property var state_: MeetingPreviewRules.button(available, Calls.actionPending, title)
        width: 36
        height: 36
        enabled: state_.enabled
        opacity: state_.opacity
        Accessible.name: Kit.tr(title)
        IslandToolTip {
            visible: parent.hovered && state_.tooltip.length > 0
            text: Kit.tr(state_.tooltip)
            delay: 600
        }
        hoverEnabled: true
        contentItem: Item {
            Rectangle {
                anchors.fill: parent
                radius: width / 2
                color: button.destructive ? Qt.rgba(0.85, 0.19, 0.15, 1) : Qt.rgba(0.2, 0.2, 0.2, 1)
            }
            Symbol {
                anchors.centerIn: parent
                name: button.symbol
                size: 17
                color: Qt.rgba(1, 1, 1, 0.9)
            }
        }
    }

    Row {
        objectName: "meetingExpanded"
        x: 14
        y: root.g.expandedTop
        width: root.width - 28
        height: 36
        spacing: 12
        opacity: root.expanded
        visible: opacity > 0
        enabled: root.g.expandedTakesClicks

        FullHitButton {
            width: 36
            height: 36
            Accessible.name: Kit.tr("Open") + " " + Calls.meetingName
            onClicked: Calls.openMeetingApp()
            contentItem: AppIcon {
                frame: 36
                symbolSize: 22
                symbolWeight: Font.Normal
            }
        }
        Column {
            anchors.verticalCenter: parent.verticalCenter
            width: parent.width - 36 - buttons.width - 24
            spacing: 2
            Row {
                spacing: 5
                Symbol {
                    anchors.verticalCenter: parent.verticalCenter
                    name: "phone.fill"
                    size: 9
                    color: root.green
                }
                Text {
                    objectName: "meetingExpandedTime"
                    text: root.elapsed
                    color: root.green
                    font: Kit.font(12, Font.DemiBold, 0)
                    textFormat: Text.PlainText
                }
                Text {
                    text: Kit.tr("On call")
                    color: Qt.rgba(1, 1, 1, 0.45)
                    font: Kit.font(12, Font.DemiBold, 0)
                    textFormat: Text.PlainText
                }
            }
            Text {
                objectName: "meetingName"
                width: parent.width
                text: Calls.meetingName
                color: "white"
                font: Kit.font(14, Font.Bold, 0)
                textFormat: Text.PlainText
                elide: Text.ElideRight
            }
        }
        Row {
            id: buttons
            anchors.verticalCenter: parent.verticalCenter
            spacing: 10
            CallButton {
                objectName: "meetingMicrophone"
                symbol: Calls.microphoneState === 1 ? "mic.slash.fill" : "mic.fill"
                title: Calls.microphoneState === 1 ? "Unmute microphone" : "Mute microphone"
                available: Calls.microphoneState >= 0
                onClicked: Calls.toggleMicrophone()
            }
            CallButton {
                objectName: "meetingEnd"
                symbol: "phone.down.fill"
                title: "End call"
                available: Calls.canEnd
                destructive: true
                onClicked: Calls.endCall()
            }
        }
    }
}

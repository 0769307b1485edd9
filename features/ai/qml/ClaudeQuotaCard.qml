pragma ComponentBehavior: Bound
import QtQuick
import Tarvio.Ui
import Tarvio.Ai

// The Claude Code account limits, with the button that connects or
// disconnects the status line.
Column {
    id: root
    spacing: 10
    width: parent ? parent.width : 400

    Component.onCompleted: ClaudeQuota.refresh()

    Item {
        width: root.width
        height: Math.max(title.implicitHeight, connection.implicitHeight)
        Text {
            id: title
            anchors { left: parent.left; verticalCenter: parent.verticalCenter }
            text: "Claude"
            font: Kit.font(13, Font.DemiBold)
            color: "white"
            textFormat: Text.PlainText
        }
        AssistantAction {
            id: connection
            objectName: "claudeConnection"
            anchors { right: parent.right; verticalCenter: parent.verticalCenter }
            text: Kit.tr(ClaudeQuota.connected ? "Disconnect Claude Code" : "Connect Claude Code")
            onClicked: ClaudeQuota.connected ? ClaudeQuota.disconnect() : ClaudeQuota.connect()
        }
    }

    Repeater {
        model: ClaudeQuota.hasSnapshot ? ClaudeQuota.windows : []
        delegate: QuotaWindowBlock {
            required property var modelData
            required property int index
            objectName: "claudeWindow." + index
            width: root.width
            length: modelData.length
            percentText: modelData.percentText
            usedPercent: modelData.usedPercent
            warning: modelData.warning
            resetsAt: modelData.resetsAt
        }
    }
    Text {
        objectName: "claudeHint"
        visible: !ClaudeQuota.hasSnapshot || ClaudeQuota.windows.length === 0
        width: root.width
        text: Kit.tr(ClaudeQuota.connected
                     ? "Waiting for fresh Claude Code quota data. Send a request in Claude Code with a Pro or Max account."
                     : "Connect the Claude Code status line to read your account limits. Your existing status line is preserved.")
        font: Kit.font(11)
        color: UiStyle.white(0.55)
        wrapMode: Text.Wrap
        textFormat: Text.PlainText
    }
    Text {
        objectName: "claudeUpdated"
        visible: ClaudeQuota.hasSnapshot
        text: visible ? Kit.tr("Updated") + " " + AIUsage.timeText(ClaudeQuota.observedAt) : ""
        font: Kit.font(10)
        color: UiStyle.white(0.55)
        textFormat: Text.PlainText
    }
    Text {
        objectName: "claudeError"
        visible: ClaudeQuota.error.length > 0
        width: root.width
        text: Kit.tr(ClaudeQuota.error)
        font: Kit.font(11)
        color: "#ff9f0a"
        wrapMode: Text.Wrap
        textFormat: Text.PlainText
    }
}

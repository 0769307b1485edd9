pragma ComponentBehavior: Bound
import QtQuick
import Tarvio.Ui
import Tarvio.Ai

// The Codex account limits and token activity, with a refresh button.
Column {
    id: root
    spacing: 10
    width: parent ? parent.width : 400

    Component.onCompleted: CodexUsage.refresh()

    Item {
        width: root.width
        height: Math.max(title.implicitHeight, refresh.implicitHeight)
        Text {
            id: title
            anchors { left: parent.left; verticalCenter: parent.verticalCenter }
            text: "ChatGPT Work / Codex"
            font: Kit.font(13, Font.DemiBold)
            color: "white"
            textFormat: Text.PlainText
        }
        Row {
            anchors { right: parent.right; verticalCenter: parent.verticalCenter }
            spacing: 8
            Spinner {
                objectName: "codexSpinner"
                anchors.verticalCenter: parent.verticalCenter
                visible: CodexUsage.loading
                diameter: 12
            }
            AssistantAction {
                id: refresh
                objectName: "codexRefresh"
                text: Kit.tr("Refresh")
                enabled: !CodexUsage.loading
                onClicked: CodexUsage.refresh()
            }
        }
    }

    Repeater {
        model: CodexUsage.hasUsage ? CodexUsage.windows : []
        delegate: QuotaWindowBlock {
            required property var modelData
            objectName: "codexWindow." + modelData.id
            width: root.width
            name: modelData.name
            length: modelData.length !== undefined ? modelData.length : ""
            percentText: modelData.percentText
            usedPercent: modelData.usedPercent
            warning: modelData.warning
            resetsAt: modelData.resetsAt
        }
    }
    Text {
        objectName: "codexNoWindows"
        visible: CodexUsage.hasUsage && CodexUsage.windows.length === 0
        text: Kit.tr("Quota windows unavailable")
        font: Kit.font(12)
        color: UiStyle.white(0.55)
        textFormat: Text.PlainText
    }
    Repeater {
        model: CodexUsage.hasUsage ? [{key: "Lifetime tokens", value: CodexUsage.lifetimeTokens},
                                      {key: "Peak daily tokens", value: CodexUsage.peakDailyTokens}] : []
        delegate: Item {
            id: counter
            required property var modelData
            objectName: "codexCounter." + modelData.key
            visible: modelData.value !== undefined && modelData.value !== null
            width: root.width
            height: visible ? counterName.implicitHeight : 0
            Text {
                id: counterName
                anchors.left: parent.left
                text: Kit.tr(counter.modelData.key)
                font: Kit.font(11)
                color: "white"
                textFormat: Text.PlainText
            }
            Text {
                anchors.right: parent.right
                text: counter.visible ? AIUsage.countText(counter.modelData.value) : ""
                font: Kit.font(11)
                color: "white"
                textFormat: Text.PlainText
            }
        }
    }
    Text {
        objectName: "codexUpdated"
        visible: CodexUsage.hasUsage && !isNaN(CodexUsage.updated.getTime())
        text: visible ? Kit.tr("Updated") + " " + AIUsage.timeText(CodexUsage.updated) : ""
        font: Kit.font(10)
        color: UiStyle.white(0.55)
        textFormat: Text.PlainText
    }
    Text {
        objectName: "codexError"
        visible: CodexUsage.error.length > 0
        width: root.width
        text: Kit.tr(CodexUsage.error)
        font: Kit.font(11)
        color: "#ff9f0a"
        wrapMode: Text.Wrap
        textFormat: Text.PlainText
    }
}

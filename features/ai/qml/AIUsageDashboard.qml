import QtQuick
import QtQuick.Controls.Basic
import Tarvio.Ui
import Tarvio.Ai

// The AI usage tab: the account-limit cards whose readers are on, then the
// tokens the island's own requests used today against the daily budget.
Item {
    id: root
    implicitWidth: 620
    implicitHeight: 300

    Flickable {
        id: scroll
        objectName: "usageScroll"
        anchors.fill: parent
        clip: true
        contentWidth: width
        contentHeight: column.implicitHeight + 20
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: ScrollBar { policy: ScrollBar.AsNeeded }

        Column {
            id: column
            x: 10
            y: 10
            width: scroll.width - 20
            spacing: 13

            Loader {
                objectName: "codexCard"
                active: AIUsage.codexUsage
                visible: active
                width: column.width
                sourceComponent: Column {
                    width: column.width
                    spacing: 13
                    CodexUsageCard { width: column.width }
                    Rectangle { width: column.width; height: 1; color: UiStyle.white(0.1) }
                }
            }
            Loader {
                objectName: "claudeCard"
                active: AIUsage.claudeUsage
                visible: active
                width: column.width
                sourceComponent: Column {
                    width: column.width
                    spacing: 13
                    ClaudeQuotaCard { width: column.width }
                    Rectangle { width: column.width; height: 1; color: UiStyle.white(0.1) }
                }
            }

            Item {
                objectName: "todayHeader"
                width: column.width
                height: total.implicitHeight
                Row {
                    anchors { left: parent.left; verticalCenter: parent.verticalCenter }
                    spacing: 5
                    Symbol {
                        anchors.verticalCenter: parent.verticalCenter
                        name: "sparkles"
                        size: 12
                        color: UiStyle.white(0.55)
                    }
                    Text {
                        anchors.verticalCenter: parent.verticalCenter
                        text: Kit.tr("Today")
                        font: Kit.font(12)
                        color: UiStyle.white(0.55)
                        textFormat: Text.PlainText
                    }
                }
                Text {
                    id: total
                    objectName: "todayTotal"
                    anchors { right: parent.right; verticalCenter: parent.verticalCenter }
                    text: AIUsage.totalText
                    font: Kit.font(25, Font.DemiBold)
                    color: "white"
                    textFormat: Text.PlainText
                }
            }
            UsageBar {
                objectName: "budgetBar"
                width: column.width
                value: AIUsage.barValue
                total: AIUsage.budget
                tint: "#bf5af2"
            }
            Text {
                width: column.width
                text: Kit.tr("Tokens reported by responses sent through Tarvio. Usage in other apps is not included.")
                font: Kit.font(11)
                color: UiStyle.white(0.55)
                wrapMode: Text.Wrap
                textFormat: Text.PlainText
            }
            Text {
                objectName: "emptyNote"
                visible: AIUsage.todayEmpty
                text: Kit.tr("No reported usage today")
                font: Kit.font(12)
                color: UiStyle.white(0.55)
                textFormat: Text.PlainText
            }
            Repeater {
                model: AIUsage.rows
                delegate: Item {
                    id: row
                    required property var modelData
                    required property int index
                    objectName: "usageRow." + index
                    width: column.width
                    height: modelName.implicitHeight
                    Text {
                        id: modelName
                        objectName: "rowModel"
                        anchors.left: parent.left
                        width: Math.max(0, parent.width - tokens.implicitWidth - 12)
                        text: row.modelData.model
                        font: Kit.font(11)
                        color: "white"
                        elide: Text.ElideRight
                        maximumLineCount: 1
                        textFormat: Text.PlainText
                    }
                    Text {
                        id: tokens
                        objectName: "rowTokens"
                        anchors.right: parent.right
                        text: row.modelData.tokens
                        font: Kit.font(11)
                        color: "white"
                        textFormat: Text.PlainText
                    }
                }
            }
        }
    }
}

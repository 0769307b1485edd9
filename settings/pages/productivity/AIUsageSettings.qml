import QtQuick
import QtQuick.Controls.Basic
import Tarvio.Ui
import Tarvio.Settings
import Tarvio.Ai

// The AI usage page: the usage tab, the two account-limit readers with
// their cards, the limit warnings, the daily budget and its alert, today's
// count of the island's own requests and the deletion of the history.
Rectangle {
    id: root
    width: parent ? parent.width : 560
    implicitHeight: column.implicitHeight + 30
    radius: 8
    color: UiStyle.white(0.035)

    component Note: Text {
        width: parent ? parent.width : 0
        font: Kit.font(11)
        color: UiStyle.white(0.55)
        wrapMode: Text.Wrap
        horizontalAlignment: Text.AlignLeft
        textFormat: Text.PlainText
    }
    component Divider: Rectangle {
        width: parent ? parent.width : 0
        height: 1
        color: UiStyle.white(0.1)
    }

    Column {
        id: column
        x: 15
        y: 15
        width: root.width - 30
        spacing: 14

        SettingsSwitchRow {
            objectName: "showUsageTab"
            title: Kit.tr("Show AI Usage tab")
            isOn: AIUsage.showUsageTab
            onToggled: (on) => AIUsage.showUsageTab = on
        }
        SettingsSwitchRow {
            objectName: "codexUsage"
            title: Kit.tr("ChatGPT Work / Codex account limits")
            isOn: AIUsage.codexUsage
            onToggled: (on) => AIUsage.codexUsage = on
        }
        Note {
            objectName: "codexNote"
            text: Kit.tr("Uses your existing Codex CLI sign-in to read account limits and token activity. Tarvio does not receive your login tokens or conversation text.")
        }
        Loader {
            objectName: "codexCard"
            active: AIUsage.codexUsage
            visible: active
            width: column.width
            sourceComponent: Column {
                width: column.width
                spacing: 14
                CodexUsageCard { width: column.width }
                Divider {}
            }
        }
        SettingsSwitchRow {
            objectName: "claudeUsage"
            title: Kit.tr("Claude account limits")
            isOn: AIUsage.claudeUsage
            onToggled: (on) => AIUsage.claudeUsage = on
        }
        Loader {
            objectName: "claudeCard"
            active: AIUsage.claudeUsage
            visible: active
            width: column.width
            sourceComponent: Column {
                width: column.width
                spacing: 14
                ClaudeQuotaCard { width: column.width }
                Divider {}
            }
        }
        SettingsSwitchRow {
            objectName: "quotaAlerts"
            title: Kit.tr("Account limit warnings")
            isOn: AIUsage.quotaAlerts
            onToggled: (on) => AIUsage.quotaAlerts = on
        }
        Note {
            text: Kit.tr("Warn at 80%, 95% and 100% of reported account limits. Tap the notification to view usage. Missing or stale data never triggers a warning.")
        }
        SettingsSwitchRow {
            objectName: "usageAlerts"
            title: Kit.tr("Daily budget alerts")
            isOn: AIUsage.usageAlerts
            onToggled: (on) => AIUsage.usageAlerts = on
        }
        Item {
            width: column.width
            height: budgetField.implicitHeight
            Text {
                anchors { left: parent.left; verticalCenter: parent.verticalCenter }
                text: Kit.tr("Daily token budget")
                font: Kit.font(12)
                color: "white"
                textFormat: Text.PlainText
            }
            TextField {
                id: budgetField
                objectName: "budgetField"
                anchors { right: parent.right; verticalCenter: parent.verticalCenter }
                width: 120
                text: AIUsage.budgetText
                placeholderText: "100000"
                placeholderTextColor: UiStyle.white(0.3)
                font.pixelSize: 12
                color: "white"
                leftPadding: 9
                rightPadding: 9
                topPadding: 7
                bottomPadding: 7
                selectByMouse: true
                inputMethodHints: Qt.ImhFormattedNumbersOnly
                background: Rectangle {
                    radius: 6
                    color: Qt.rgba(0.205, 0.205, 0.205, 1)
                    border.width: 0.5
                    border.color: UiStyle.white(0.08)
                }
                Accessible.name: Kit.tr("Daily token budget")
                // Each commit writes the held value; the field then shows
                // the stored budget again, also when the entry was refused.
                onEditingFinished: {
                    AIUsage.commitBudget(text)
                    text = Qt.binding(() => AIUsage.budgetText)
                }
            }
        }
        Text {
            text: Kit.tr("Tarvio requests")
            font: Kit.font(11, Font.DemiBold)
            color: UiStyle.white(0.55)
            textFormat: Text.PlainText
        }
        Item {
            width: column.width
            height: todayLabel.implicitHeight
            Text {
                id: todayLabel
                anchors.left: parent.left
                text: Kit.tr("Today")
                font: Kit.font(12)
                color: "white"
                textFormat: Text.PlainText
            }
            Text {
                objectName: "todayTotal"
                anchors.right: parent.right
                text: AIUsage.totalText
                font: Kit.font(12)
                color: "white"
                textFormat: Text.PlainText
            }
        }
        Note {
            text: Kit.tr("Tokens reported by responses sent through Tarvio. Usage in other apps is not included.")
        }
        Item {
            width: column.width
            height: deleteButton.implicitHeight
            SettingsActionButton {
                id: deleteButton
                objectName: "deleteHistory"
                anchors.right: parent.right
                text: Kit.tr("Delete usage history")
                horizontalPadding: 11
                minimumHeight: 24
                onClicked: AIUsage.deleteHistory()
            }
        }
    }
}

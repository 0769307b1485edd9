import QtQuick
import QtTest
import Tarvio.Settings
import Tarvio.Ai

// The usage settings section in a page column as wide as the window's.
Rectangle {
    id: surface
    width: 600
    height: 820
    color: Qt.rgba(30 / 255, 30 / 255, 30 / 255, 1)

    AIUsageSettings {
        id: section
        x: 20
        y: 20
        width: 560
    }

    TestCase {
        name: "AIUsageSettings"
        when: windowShown

        function init() {
            AiTestRig.reset()
            wait(0)
        }

        function item(name, within) {
            const found = findChild(within === undefined ? section : within, name)
            verify(found, name)
            return found
        }

        function toggle(row) {
            mouseClick(item("rowSwitch", item(row)))
        }

        function test_show_usage_tab_switch() {
            verify(!item("rowSwitch", item("showUsageTab")).checked) // hidden by default
            toggle("showUsageTab")
            verify(AiTestRig.hiddenTabs().indexOf("AI usage") < 0)
            verify(item("rowSwitch", item("showUsageTab")).checked)
            toggle("showUsageTab")
            const hidden = AiTestRig.hiddenTabs()
            compare(hidden[hidden.length - 1], "AI usage") // appended after the others
        }

        function test_budget_field_holds_the_range() {
            const field = item("budgetField")
            compare(field.text, "100,000")
            const cases = [["500", 1000, "1,000"], ["20000000", 10000000, "10,000,000"],
                           ["250,000", 250000, "250,000"], ["lots", 250000, "250,000"]]
            for (const [entry, stored, shown] of cases) {
                mouseClick(field)
                field.selectAll()
                for (const c of entry)
                    keyClick(c)
                keyClick(Qt.Key_Return)
                compare(AiTestRig.budget(), stored, entry)
                compare(field.text, shown, entry)
            }
        }

        function test_reader_switch_inserts_its_card_below_its_note() {
            verify(!item("codexCard").visible)
            toggle("codexUsage")
            tryVerify(() => item("codexCard").visible)
            const note = item("codexNote")
            tryCompare(item("codexCard"), "y", note.y + note.height + 14)
            verify(AiTestRig.finishCodex(12, 97))
            toggle("claudeUsage")
            tryVerify(() => item("claudeCard").visible)
            const path = AiTestRig.shotPath("ai-settings-section")
            if (path.length > 0) {
                wait(50)
                let done = false
                surface.height = section.implicitHeight + 40
                surface.grabToImage(function(r) { r.saveToFile(path); done = true })
                tryVerify(() => done)
                surface.height = 820
            }
            toggle("codexUsage")
            tryVerify(() => !item("codexCard").visible)
        }

        function test_delete_history_at_once() {
            AiTestRig.addRecords(4)
            verify(item("todayTotal").text !== "0")
            mouseClick(item("deleteHistory"))
            compare(item("todayTotal").text, "0")
            compare(AiTestRig.storedRecordCount(), 0)
        }

        function test_alert_switches() {
            toggle("quotaAlerts")
            verify(!AIUsage.quotaAlerts)
            toggle("usageAlerts")
            verify(!AIUsage.usageAlerts)
            verify(!item("rowSwitch", item("usageAlerts")).checked)
        }
    }
}

import QtQuick
import QtTest
import Tarvio.Ai

// The usage tab at the panel's content size on the island's black.
Rectangle {
    id: surface
    width: 620
    height: 300
    color: "black"

    AIUsageDashboard {
        id: view
        anchors.fill: parent
    }

    TestCase {
        name: "AIUsageDashboard"
        when: windowShown

        function init() {
            AiTestRig.reset()
            wait(0)
        }

        function item(name, within) {
            const found = findChild(within === undefined ? view : within, name)
            verify(found, name)
            return found
        }

        function shot(name, target) {
            const path = AiTestRig.shotPath(name)
            if (path.length === 0)
                return
            wait(50)
            let done = false
            target.grabToImage(function(result) { result.saveToFile(path); done = true })
            tryVerify(() => done)
        }

        function test_readers_off_no_records() {
            verify(!item("codexCard").visible)
            verify(!item("claudeCard").visible)
            compare(item("todayHeader").y, 0) // the header row comes first
            compare(item("todayTotal").text, "0")
            verify(item("emptyNote").visible)
            compare(item("budgetBar").fraction, 0)
            verify(!findChild(view, "usageRow.0"))
        }

        function test_rows_show_the_last_six_of_today() {
            AiTestRig.addYesterday()
            AiTestRig.addRecords(10)
            verify(!item("emptyNote").visible)
            tryVerify(() => findChild(view, "usageRow.5") !== null)
            verify(!findChild(view, "usageRow.6"))
            // The newest record is at the bottom; yesterday's never shows.
            compare(item("rowTokens", item("usageRow.5")).text, "4,850")
            compare(item("todayTotal").text, "34,235")
            const longName = item("rowModel", item("usageRow.3"))
            verify(longName.text.indexOf("meta-llama") === 0)
            verify(longName.truncated)
            verify(item("budgetBar").fraction > 0.34 && item("budgetBar").fraction < 0.35)
            AIUsage.commitBudget("1000")
            compare(item("budgetBar").fraction, 1) // full from the budget on
        }

        function test_both_cards_with_their_windows() {
            AIUsage.codexUsage = true
            tryVerify(() => item("codexCard").visible)
            const refresh = item("codexRefresh")
            verify(!refresh.enabled) // a read is running
            verify(item("codexSpinner").visible)
            verify(AiTestRig.finishCodex(83, 41))
            verify(refresh.enabled)
            const primary = item("codexWindow.codex:primary")
            compare(item("windowName", primary).text, "Codex")
            compare(item("windowLength", primary).text, "5h")
            compare(item("windowUsed", primary).text, "83% used")
            verify(Qt.colorEqual(item("windowBar", primary).tint, "#ff9f0a"))
            verify(item("windowResets", primary).text.indexOf("Resets Mar 4, 2026") === 0)
            const secondary = item("codexWindow.codex:secondary")
            compare(item("windowLength", secondary).text, "7d")
            verify(Qt.colorEqual(item("windowBar", secondary).tint, "#0a84ff"))
            compare(item("codexUpdated").text, "Updated 12:00\u202fPM")
            verify(item("codexCounter.Lifetime tokens").visible)

            AIUsage.claudeUsage = true
            tryVerify(() => item("claudeCard").visible)
            compare(item("claudeConnection").text, "Connect Claude Code")
            verify(item("claudeHint").text.indexOf("Connect the Claude Code status line") === 0)
            mouseClick(item("claudeConnection"))
            compare(item("claudeConnection").text, "Disconnect Claude Code")
            verify(item("claudeHint").text.indexOf("Waiting for fresh Claude Code quota data") === 0)
            AiTestRig.writeClaudeSnapshot(62, 96)
            tryVerify(() => findChild(view, "claudeWindow.1") !== null)
            verify(!item("claudeHint").visible)
            compare(item("windowUsed", item("claudeWindow.1")).text, "96% used")
            compare(item("windowLength", item("claudeWindow.0")).text, "5h")
            verify(item("claudeUpdated").visible)
            AiTestRig.addRecords(3)
            shot("ai-usage-tab", surface)
            surface.height = item("usageScroll").contentHeight
            shot("ai-usage-tab-full", surface)
            surface.height = 300
        }

        function test_codex_failure_shows_the_error_only() {
            AIUsage.codexUsage = true
            tryVerify(() => item("codexCard").visible)
            verify(AiTestRig.failCodex())
            compare(item("codexError").text, "Install Codex CLI to read its account usage.")
            verify(!findChild(view, "codexWindow.codex:primary"))
            verify(!item("codexUpdated").visible)
            AIUsage.codexUsage = false
            tryVerify(() => !item("codexCard").visible)
        }
    }
}

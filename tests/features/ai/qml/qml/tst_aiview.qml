import QtQuick
import QtTest
import Tarvio.Ai

// The assistant tab at the panel's content size on the island's black.
Rectangle {
    id: surface
    width: 620
    height: 300
    color: "black"

    AIView {
        id: view
        anchors.fill: parent
    }

    TestCase {
        name: "AIView"
        when: windowShown

        function init() {
            AiTestRig.reset()
            wait(0)
        }

        function item(name) {
            const found = findChild(view, name)
            verify(found, name)
            return found
        }

        function shot(name) {
            const path = AiTestRig.shotPath(name)
            if (path.length === 0)
                return
            wait(50)
            let done = false
            surface.grabToImage(function(result) { result.saveToFile(path); done = true })
            tryVerify(() => done)
        }

        function typePrompt(text) {
            mouseClick(item("promptEditor"))
            for (const c of text)
                keyClick(c)
        }

        function test_empty_state_and_placeholder() {
            verify(item("placeholder").visible)
            verify(item("emptyState").visible)
            compare(item("emptyText").text, "Your answer appears here.")
            verify(!item("sendButton").enabled)
            verify(!item("copyButton").visible)
            compare(item("providerMenu").text, "OpenAI")
            compare(item("modelCaption").text, "gpt-4.1-mini")
            shot("ai-assistant-empty")
            typePrompt(" ")
            verify(!item("placeholder").visible) // any character hides it
            verify(!item("sendButton").enabled) // blank prompts are not sent
        }

        function test_send_think_answer_and_copy() {
            typePrompt("Why is the sky blue?")
            verify(item("sendButton").enabled)
            mouseClick(item("sendButton"))
            compare(AiTestRig.openRequests(), 1)
            compare(AiTestRig.lastAuthorization(), "Bearer sk-test")
            compare(item("emptyText").text, "Thinking…")
            verify(item("answerSpinner").visible)
            verify(item("rowSpinner").visible)
            compare(item("sendButton").text, "Cancel")
            shot("ai-assistant-thinking")

            verify(AiTestRig.answer("Sunlight scatters off the air's molecules, and blue light, with its short wavelength, "
                                    + "scatters far more than red: Rayleigh scattering.\n\nAt sunset the light crosses "
                                    + "more air, the blue is scattered away and the reds remain. <b>not bold</b>"))
            verify(!item("emptyState").visible)
            const answer = item("answerText")
            verify(answer.visible)
            verify(answer.text.indexOf("<b>not bold</b>") >= 0) // plain text, never markup
            compare(item("sendButton").text, "Send")
            verify(item("copyButton").visible)
            compare(AIUsage.totalText, "1,243") // the reply's usage reached the ledger
            shot("ai-assistant-answered")
            mouseClick(item("copyButton"))
            compare(AiTestRig.clipboardText(), AIController.response)
        }

        function test_failure_shows_the_error_and_no_copy() {
            typePrompt("hello")
            mouseClick(item("sendButton"))
            verify(AiTestRig.answerStatus(401, '{"error":{"message":"Incorrect API key provided: sk-te****."}}'))
            const answer = item("answerText")
            verify(answer.visible)
            compare(answer.text, "HTTP 401: Incorrect API key provided: sk-te****.")
            verify(Qt.colorEqual(answer.color, "#ff9f0a"))
            verify(!item("copyButton").visible)
            shot("ai-assistant-failed")
        }

        function test_ctrl_return_sends_and_cancels() {
            mouseClick(item("promptEditor"))
            keyClick(Qt.Key_Return, Qt.ControlModifier)
            compare(AiTestRig.openRequests(), 0) // blank: nothing happens
            typePrompt("question")
            keyClick(Qt.Key_Return, Qt.ControlModifier)
            compare(AiTestRig.openRequests(), 1)
            verify(AIController.busy)
            compare(AIController.prompt, "question") // the shortcut adds no line break
            keyClick(Qt.Key_Return, Qt.ControlModifier)
            verify(!AIController.busy)
            compare(AiTestRig.openRequests(), 0)
            // The late answer of the cancelled request is never shown.
            verify(!AiTestRig.answer("late"))
            verify(item("emptyState").visible)
            compare(item("emptyText").text, "Your answer appears here.")
        }

        function test_paste_and_writing_tools() {
            AiTestRig.copyElsewhere("text from elsewhere")
            mouseClick(item("pasteButton"))
            compare(AIController.prompt, "text from elsewhere")

            const tools = item("writingTools")
            mouseClick(tools)
            tryVerify(() => tools.menu.opened)
            mouseClick(tools.menu.itemAt(0))
            compare(AIController.prompt, "Summarize:\ntext from elsewhere")
            mouseClick(tools)
            tryVerify(() => tools.menu.opened)
            mouseClick(tools.menu.itemAt(2))
            compare(AIController.prompt, "Translate:\nSummarize:\ntext from elsewhere")
        }

        function test_provider_menu_opens_the_connection_page() {
            AIController.baseURL = "http://localhost:11434/v1"
            compare(item("providerMenu").text, "Ollama")
            AIController.baseURL = "::not an address::"
            compare(item("providerMenu").text, "AI connection")
            const before = AiTestRig.settingsOpenCount()
            const menu = item("providerMenu")
            mouseClick(menu)
            tryVerify(() => menu.menu.opened)
            compare(menu.menu.itemAt(0).text, "gpt-4.1-mini")
            mouseClick(menu.menu.itemAt(2))
            compare(AiTestRig.settingsOpenCount(), before + 1)
        }
    }
}

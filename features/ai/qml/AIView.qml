pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import Tarvio.Ui
import Tarvio.Ai

// The assistant tab: the provider and model, the answer area and the
// composer. Everything it shows lives in the shared controller.
Item {
    id: root
    readonly property bool busy: AIController.busy
    readonly property bool hasError: AIController.hasError

    implicitWidth: 620
    implicitHeight: 300

    Column {
        id: body
        width: Math.min(root.width, 760)
        height: root.height
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: 10

        // Header: provider menu, model caption, copy button.
        Item {
            id: header
            width: parent.width
            height: 28
            Row {
                anchors { left: parent.left; verticalCenter: parent.verticalCenter }
                spacing: 8
                AssistantAction {
                    id: providerMenu
                    objectName: "providerMenu"
                    anchors.verticalCenter: parent.verticalCenter
                    text: AssistantView.providerIsName ? AssistantView.provider : Kit.tr(AssistantView.provider)
                    symbol: "chevron.down"
                    symbolTrailing: true
                    toolTip: AIController.model
                    entries: [{title: AIController.model, enabled: false}, {separator: true},
                              {title: Kit.tr("AI connection")}]
                    onChosen: (index) => { if (index === 2) AssistantView.openConnectionSettings() }
                }
                Text {
                    objectName: "modelCaption"
                    anchors.verticalCenter: parent.verticalCenter
                    width: Math.min(implicitWidth, header.width - providerMenu.width - copyButton.width - 24)
                    text: AIController.model
                    font: Kit.font(10)
                    color: UiStyle.white(0.55)
                    elide: Text.ElideRight
                    maximumLineCount: 1
                    textFormat: Text.PlainText
                }
            }
            AssistantAction {
                id: copyButton
                objectName: "copyButton"
                anchors { right: parent.right; verticalCenter: parent.verticalCenter }
                visible: AIController.response.length > 0
                symbol: "doc.on.doc"
                symbolWidth: 16
                toolTip: Kit.tr("Copy response")
                onClicked: AssistantView.copyResponse()
            }
        }

        // The answer, the error or the empty state.
        Rectangle {
            id: answerArea
            objectName: "answerArea"
            width: parent.width
            height: Math.max(40, body.height - header.height - composer.height - 2 * body.spacing)
            radius: 16
            color: UiStyle.white(0.02)

            Column {
                objectName: "emptyState"
                anchors.centerIn: parent
                visible: !AssistantView.showsText
                spacing: 10
                Item {
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: 30
                    height: 30
                    Spinner {
                        objectName: "answerSpinner"
                        anchors.centerIn: parent
                        visible: root.busy
                        diameter: 16
                    }
                    Symbol {
                        anchors.centerIn: parent
                        visible: !root.busy
                        name: "text.bubble"
                        size: 24
                        color: UiStyle.white(0.25)
                    }
                }
                Text {
                    objectName: "emptyText"
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: Kit.tr(root.busy ? "Thinking…" : "Your answer appears here.")
                    font: Kit.font(12)
                    color: UiStyle.white(0.55)
                    textFormat: Text.PlainText
                }
            }

            Flickable {
                id: answerScroll
                anchors.fill: parent
                visible: AssistantView.showsText
                clip: true
                contentWidth: width
                contentHeight: answer.implicitHeight
                boundsBehavior: Flickable.StopAtBounds
                TextEdit {
                    id: answer
                    objectName: "answerText"
                    width: answerScroll.width
                    padding: 16
                    readOnly: true
                    selectByMouse: true
                    persistentSelection: true
                    wrapMode: TextEdit.Wrap
                    textFormat: TextEdit.PlainText
                    // An error wins over an answer; providers' messages
                    // without a translation show as they came.
                    text: root.hasError ? Kit.tr(AIController.error) : AIController.response
                    font: Kit.font(12)
                    color: root.hasError ? "#ff9f0a" : UiStyle.white(0.9)
                    selectionColor: UiStyle.alpha("#0a84ff", 0.45)
                    selectedTextColor: "white"
                }
            }
        }

        // The composer: the prompt editor and the control row.
        Rectangle {
            id: composer
            objectName: "composer"
            width: parent.width
            height: editorBox.height + controls.height + 12
            radius: 16
            color: UiStyle.white(0.035)
            border.width: 0.7
            border.color: UiStyle.white(0.10)

            Item {
                id: editorBox
                width: parent.width
                height: 66 + 16
                Text {
                    objectName: "placeholder"
                    x: 8 + 7
                    y: 8 + 8
                    visible: AIController.prompt.length === 0
                    text: Kit.tr("Your prompt")
                    font: Kit.font(12)
                    color: UiStyle.white(0.3)
                    textFormat: Text.PlainText
                }
                Flickable {
                    id: editorScroll
                    anchors { fill: parent; margins: 8 }
                    clip: true
                    contentWidth: width
                    contentHeight: editor.implicitHeight
                    boundsBehavior: Flickable.StopAtBounds
                    TextArea.flickable: TextArea {
                        id: editor
                        objectName: "promptEditor"
                        text: AIController.prompt
                        onTextChanged: if (text !== AIController.prompt) AIController.prompt = text
                        font: Kit.font(12)
                        color: "white"
                        wrapMode: TextEdit.Wrap
                        textFormat: TextEdit.PlainText
                        selectByMouse: true
                        leftPadding: 7
                        rightPadding: 7
                        topPadding: 8
                        bottomPadding: 4
                        background: null
                        selectionColor: UiStyle.alpha("#0a84ff", 0.45)
                        selectedTextColor: "white"
                        Accessible.name: Kit.tr("Your prompt")
                        Keys.onPressed: (event) => {
                            if ((event.key === Qt.Key_Return || event.key === Qt.Key_Enter)
                                    && (event.modifiers & Qt.ControlModifier)) {
                                event.accepted = true
                                if (AssistantView.sendEnabled)
                                    AssistantView.sendOrCancel()
                            }
                        }
                    }
                }
            }

            Item {
                id: controls
                anchors { top: editorBox.bottom; left: parent.left; right: parent.right; leftMargin: 12; rightMargin: 12 }
                height: 26
                Row {
                    anchors { left: parent.left; verticalCenter: parent.verticalCenter }
                    spacing: 8
                    AssistantAction {
                        objectName: "pasteButton"
                        text: Kit.tr("Paste")
                        symbol: "doc.on.clipboard"
                        toolTip: Kit.tr("Use clipboard")
                        onClicked: AssistantView.paste()
                    }
                    AssistantAction {
                        id: writingTools
                        objectName: "writingTools"
                        readonly property var templates: ["Summarize", "Rewrite", "Translate"]
                        text: Kit.tr("Writing tools")
                        symbol: "wand.and.stars"
                        entries: templates.map(t => ({title: Kit.tr(t)}))
                        onChosen: (index) => AssistantView.applyTemplate(Kit.tr(templates[index]))
                    }
                }
                Row {
                    anchors { right: parent.right; verticalCenter: parent.verticalCenter }
                    spacing: 8
                    Spinner {
                        objectName: "rowSpinner"
                        anchors.verticalCenter: parent.verticalCenter
                        visible: root.busy
                        diameter: 12
                    }
                    AssistantAction {
                        id: sendButton
                        objectName: "sendButton"
                        prominent: true
                        tint: root.busy ? Qt.rgba(0.28, 0.28, 0.28, 1) : "white"
                        text: Kit.tr(root.busy ? "Cancel" : "Send")
                        symbol: root.busy ? "stop.fill" : "arrow.up"
                        enabled: AssistantView.sendEnabled
                        onClicked: AssistantView.sendOrCancel()
                    }
                }
            }
        }
    }

    // Ctrl+Return sends or cancels wherever the focus is in the tab.
    Shortcut {
        sequences: ["Ctrl+Return", "Ctrl+Enter"]
        // Kept while another tab shows: only a shown view answers its keys.
        enabled: root.visible && AssistantView.sendEnabled && !editor.activeFocus
        onActivated: AssistantView.sendOrCancel()
    }
}

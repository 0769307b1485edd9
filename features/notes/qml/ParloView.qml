pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Window
import Tarvio.Ui
import Tarvio.Notes

// The teleprompter tab: the script scrolls up past a reading line in the
// middle; Edit script switches to the editor.
Item {
    id: root
    readonly property bool renderingActive: root.Window.window ? root.Window.window.visible
                                            && root.Window.window.visibility !== Window.Minimized : true
    readonly property string placeholder: Kit.tr("Type or paste your script here…")
    property real shown: 0

    ParloController {
        id: controller
        objectName: "controller"
        store: Parlo
        onEditingChanged: {
            NotesArea.setTransientInteraction(editing)
            // No caret left behind in the reading view.
            if (!editing && editor.activeFocus)
                prompter.forceActiveFocus()
        }
        onFocusEditor: editor.forceActiveFocus()
        onPlaybackChanged: root.shown = controller.shownOffset()
        onContentHeightChanged: root.shown = controller.shownOffset()
    }
    property alias controller: controller

    property bool tabShowing: true
    function tabShown() {
        root.tabShowing = true
        if (Parlo.shownScript.length === 0)
            controller.editing = true
        NotesArea.setTransientInteraction(controller.editing)
        controller.attach(root.Window.window)
    }
    function tabHidden() {
        root.tabShowing = false
        controller.disappear()
        NotesArea.setTransientInteraction(false)
    }
    Component.onCompleted: tabShown()
    // A native action whose label is a symbol and a text.
    component SymbolAction: NativeIslandAction {
        id: action
        property string symbol
        property real textSize: 12
        readonly property color foreground: UiStyle.nativeActionForeground(action.prominent, action.tint, action.enabled)
        contentItem: Item {
            implicitWidth: glyph.implicitWidth + 4 + words.implicitWidth
            implicitHeight: Math.max(glyph.implicitHeight, words.implicitHeight)
            Symbol {
                id: glyph
                x: (parent.width - parent.implicitWidth) / 2
                anchors.verticalCenter: parent.verticalCenter
                name: action.symbol
                size: action.textSize
                color: action.foreground
            }
            Text {
                id: words
                x: glyph.x + glyph.implicitWidth + 4
                anchors.verticalCenter: parent.verticalCenter
                text: action.text
                font: Kit.font(action.textSize, Font.DemiBold)
                color: action.foreground
                textFormat: Text.PlainText
            }
        }
        implicitWidth: contentItem.implicitWidth + leftPadding + rightPadding
    }

    readonly property var hostWindow: root.Window.window
    onHostWindowChanged: controller.attach(hostWindow)
    Component.onDestruction: if (root.tabShowing) tabHidden()

    Timer {
        interval: 33
        repeat: true
        running: root.renderingActive && controller.playing
        onTriggered: root.shown = controller.shownOffset()
    }

    Column {
        anchors.fill: parent
        spacing: 8

        Row {
            id: header
            height: 28
            anchors.right: parent.right
            spacing: 8
            SymbolAction {
                objectName: "mirrorButton"
                anchors.verticalCenter: parent.verticalCenter
                text: Kit.tr("Mirror script")
                symbol: Parlo.mirrored ? "rectangle.lefthalf.inset.filled" : "rectangle.righthalf.inset.filled"
                textSize: 10
                Accessible.description: Kit.tr(Parlo.mirrored ? "On" : "Off")
                onClicked: Parlo.mirrored = !Parlo.mirrored
            }
            SymbolAction {
                objectName: "editButton"
                anchors.verticalCenter: parent.verticalCenter
                text: Kit.tr(controller.editing ? "Done" : "Edit script")
                symbol: controller.editing ? "checkmark" : "pencil"
                onClicked: controller.toggleEditing()
            }
        }

        Item {
            id: middle
            width: parent.width
            height: parent.height - header.height - controls.height - 16

            Column {
                anchors.fill: parent
                visible: controller.editing
                spacing: 5
                Rectangle {
                    width: parent.width
                    height: parent.height - pasteRow.height - 5 - (saveError.visible ? saveError.height + 5 : 0)
                            - (cutNotice.visible ? cutNotice.height + 5 : 0)
                    radius: 12
                    color: UiStyle.white(0.035)
                    border.width: 0.7
                    border.color: UiStyle.white(editor.activeFocus ? 0.16 : 0.07)
                    Flickable {
                        id: flick
                        anchors.fill: parent
                        anchors.margins: 5
                        clip: true
                        contentHeight: editor.implicitHeight
                        TextArea.flickable: TextArea {
                            id: editor
                            objectName: "scriptEditor"
                            text: Parlo.shownScript
                            onTextChanged: if (text !== Parlo.shownScript) Parlo.editShown(text)
                            color: "white"
                            font: Kit.font(12)
                            wrapMode: TextEdit.Wrap
                            textFormat: TextEdit.PlainText
                            background: null
                            placeholderText: root.placeholder
                            placeholderTextColor: UiStyle.white(0.38)
                            Accessible.name: Kit.tr("Script")
                        }
                    }
                }
                Item {
                    id: pasteRow
                    width: parent.width
                    height: 26
                    NativeIslandAction {
                        objectName: "pasteButton"
                        text: Kit.tr("Paste")
                        onClicked: controller.pasteFromPasteboard()
                    }
                    Text {
                        anchors.right: parent.right
                        anchors.verticalCenter: parent.verticalCenter
                        text: controller.wordCount + " " + Kit.tr("words")
                        color: UiStyle.white(0.55)
                        font: Kit.font(10)
                        textFormat: Text.PlainText
                    }
                }
                Text {
                    id: cutNotice
                    objectName: "cutNotice"
                    visible: Parlo.scriptCut
                    text: Kit.tr("This script is too long to show whole: the first 1,000,000 characters are shown, and the rest is kept.")
                    color: UiStyle.white(0.55)
                    font: Kit.font(10)
                    elide: Text.ElideRight
                    width: parent.width
                    textFormat: Text.PlainText
                }
                Text {
                    id: saveError
                    visible: Parlo.saveError.length > 0
                    text: Parlo.saveError
                    color: "#ff453a"
                    font: Kit.font(10)
                    elide: Text.ElideRight
                    width: parent.width
                    textFormat: Text.PlainText
                    Accessible.name: Kit.tr("Script could not be saved") + ": " + Parlo.saveError
                }
            }

            Rectangle {
                id: prompter
                objectName: "prompter"
                anchors.fill: parent
                visible: !controller.editing
                radius: 12
                color: UiStyle.white(0.025)
                clip: true
                // One row per paragraph, so only the lines in view are laid out.
                ListView {
                    id: script
                    objectName: "promptText"
                    readonly property font face: Kit.font(Parlo.fontSize, Font.Medium)
                    anchors.fill: parent
                    interactive: false
                    reuseItems: true
                    topMargin: prompter.height * 0.5
                    bottomMargin: prompter.height * 0.5
                    contentY: originY - topMargin + root.shown
                    opacity: Parlo.shownScript.length > 0 ? Parlo.opacity : 0.4
                    model: (Parlo.shownScript.length > 0 ? Parlo.shownScript : root.placeholder).split("\n")
                    delegate: Text {
                        required property string modelData
                        x: 16
                        width: Math.max(1, script.width - 32)
                        text: modelData.length > 0 ? modelData : " "
                        color: "white"
                        font.family: script.face.family
                        font.pixelSize: script.face.pixelSize
                        font.weight: Font.Medium
                        lineHeightMode: Text.FixedHeight
                        lineHeight: font.pixelSize * 1.2 + 6
                        horizontalAlignment: Text.AlignHCenter
                        wrapMode: Text.Wrap
                        textFormat: Text.PlainText
                    }
                    transform: Scale { origin.x: script.width / 2; xScale: Parlo.mirrored ? -1 : 1 }
                    onContentHeightChanged: controller.contentHeight = contentHeight
                    Component.onCompleted: controller.contentHeight = contentHeight
                }
                Rectangle {
                    anchors.fill: parent
                    gradient: Gradient {
                        GradientStop { position: 0; color: Qt.rgba(0, 0, 0, 0.68) }
                        GradientStop { position: 0.333; color: "transparent" }
                        GradientStop { position: 0.667; color: "transparent" }
                        GradientStop { position: 1; color: Qt.rgba(0, 0, 0, 0.68) }
                    }
                }
                Rectangle {
                    x: 2
                    anchors.verticalCenter: parent.verticalCenter
                    width: 2; height: 22; radius: 1
                    color: UiStyle.white(0.65)
                }
            }
        }

        Row {
            id: controls
            width: parent.width
            height: 32
            spacing: 10
            NativeIslandAction {
                objectName: "restartButton"
                anchors.verticalCenter: parent.verticalCenter
                width: 36
                contentItem: Item { Symbol { anchors.centerIn: parent; name: "backward.end.fill"; size: 11 } }
                Accessible.name: Kit.tr("Restart script")
                onClicked: controller.restart()
            }
            SymbolAction {
                objectName: "startButton"
                anchors.verticalCenter: parent.verticalCenter
                prominent: true
                tint: "white"
                text: Kit.tr(controller.playing ? "Pause" : "Start")
                symbol: controller.playing ? "pause.fill" : "play.fill"
                enabled: Parlo.shownScript.length > 0
                onClicked: controller.startOrPause()
            }
            Text {
                anchors.verticalCenter: parent.verticalCenter
                text: Kit.tr("Speed"); color: UiStyle.white(0.55)
                font: Kit.font(10); textFormat: Text.PlainText
            }
            PrecisionSlider {
                objectName: "speedSlider"
                anchors.verticalCenter: parent.verticalCenter
                width: Math.min(220, Math.max(60, controls.width - 360))
                from: 5; to: 120; step: 1
                commitOnRelease: false
                tint: "white"
                accessibleName: Kit.tr("Speed")
                value: Parlo.speed
                onValueWritten: v => controller.slide(v)
            }
            Text {
                objectName: "speedReadout"
                anchors.verticalCenter: parent.verticalCenter
                text: controller.speedText
                color: UiStyle.white(0.55)
                font.family: "monospace"
                font.pixelSize: Kit.font(10).pixelSize
                textFormat: Text.PlainText
            }
            Item { width: Math.max(0, controls.width - x - 2 * 36 - 2 * 10); height: 1 }
            NativeIslandAction {
                anchors.verticalCenter: parent.verticalCenter
                width: 36
                contentItem: Item { Symbol { anchors.centerIn: parent; name: "textformat.size.smaller"; size: 11 } }
                Accessible.name: Kit.tr("Smaller text")
                onClicked: controller.smaller()
            }
            NativeIslandAction {
                anchors.verticalCenter: parent.verticalCenter
                width: 36
                contentItem: Item { Symbol { anchors.centerIn: parent; name: "textformat.size.larger"; size: 11 } }
                Accessible.name: Kit.tr("Larger text")
                onClicked: controller.larger()
            }
        }
    }
}

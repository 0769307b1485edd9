pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import QtQuick.Templates as T
import Tarvio.Ui
import Tarvio.Tools

// The translate tab: the two language menus with the swap control, the text
// to translate, the translation, the actions and the service's note.
Item {
    id: root
    objectName: "translateView"
    readonly property var texts: TranslateModel.texts

    // Kept while another tab shows: only a shown view answers its keys.
    property bool tabShowing: true
    function tabShown() {
        root.tabShowing = true
        TranslateModel.shown()
    }
    function tabHidden() {
        root.tabShowing = false
        TranslateModel.hidden()
    }
    Component.onCompleted: TranslateModel.shown()
    Component.onDestruction: if (root.tabShowing) TranslateModel.hidden()

    Shortcut { sequence: "Ctrl+Return"; enabled: root.tabShowing; onActivated: TranslateModel.translateNow() }
    Shortcut { sequence: "Ctrl+Shift+S"; enabled: root.tabShowing && TranslateModel.canSwap; onActivated: TranslateModel.swap() }
    Shortcut { sequence: "Ctrl+Shift+C"; enabled: root.tabShowing && TranslateModel.hasOutput; onActivated: TranslateModel.copy() }
    Shortcut { sequence: "Ctrl+Shift+K"; enabled: root.tabShowing; onActivated: TranslateModel.clear() }

    component LanguageButton: T.AbstractButton {
        id: menuButton
        property string label
        property var entries: []
        signal chosen(string id)
        implicitWidth: row.implicitWidth
        implicitHeight: 26
        onClicked: menu.open()
        contentItem: Row {
            id: row
            spacing: 5
            Symbol { anchors.verticalCenter: parent.verticalCenter; name: "chevron.down"; size: 9 }
            Text {
                anchors.verticalCenter: parent.verticalCenter
                text: menuButton.label
                textFormat: Text.PlainText
                font: Kit.font(12, Font.DemiBold)
                color: "white"
            }
        }
        ToolsMenu {
            id: menu
            y: menuButton.height + 4
            entries: menuButton.entries
            onChosen: id => menuButton.chosen(id)
        }
    }

    component Card: Rectangle {
        radius: 8
        color: UiStyle.white(0.05)
        border.width: 1
        border.color: UiStyle.white(0.08)
    }

    component SmallAction: T.AbstractButton {
        id: small
        property string symbol
        implicitWidth: smallRow.implicitWidth
        implicitHeight: smallRow.implicitHeight
        opacity: enabled ? 1 : 0.4
        contentItem: Row {
            id: smallRow
            spacing: 4
            Symbol { anchors.verticalCenter: parent.verticalCenter; name: small.symbol; size: 10; color: UiStyle.white(0.55) }
            Text {
                anchors.verticalCenter: parent.verticalCenter
                text: small.text
                textFormat: Text.PlainText
                font: Kit.font(10, Font.DemiBold)
                color: UiStyle.white(0.55)
            }
        }
    }

    component KeyAction: T.AbstractButton {
        id: key
        property string keys
        implicitWidth: keyRow.implicitWidth
        implicitHeight: 22
        opacity: enabled ? 1 : 0.4
        Accessible.name: text
        contentItem: Row {
            id: keyRow
            spacing: 4
            Rectangle {
                anchors.verticalCenter: parent.verticalCenter
                width: hint.implicitWidth + 8
                height: hint.implicitHeight + 4
                radius: 3
                color: UiStyle.white(0.04)
                Text {
                    id: hint
                    anchors.centerIn: parent
                    text: key.keys
                    textFormat: Text.PlainText
                    font: Kit.font(9, Font.Medium)
                    color: UiStyle.white(0.55)
                }
            }
            Text {
                anchors.verticalCenter: parent.verticalCenter
                text: key.text
                textFormat: Text.PlainText
                font: Kit.font(10, Font.Medium)
                color: UiStyle.white(0.55)
            }
        }
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 8

        RowLayout {
            Layout.fillWidth: true
            Layout.minimumHeight: 26
            spacing: 10
            LanguageButton {
                objectName: "sourceMenu"
                label: TranslateModel.sourceLabel
                entries: TranslateModel.sourceMenu
                Accessible.name: root.texts.sourceMenu
                onChosen: id => TranslateModel.chooseSource(id)
            }
            T.AbstractButton {
                objectName: "swapButton"
                implicitWidth: 24
                implicitHeight: 24
                enabled: TranslateModel.canSwap
                opacity: enabled ? 1 : 0.4
                Accessible.name: root.texts.swap
                onClicked: TranslateModel.swap()
                background: Rectangle { radius: 12; color: UiStyle.white(0.06) }
                contentItem: Item {
                    Symbol { anchors.centerIn: parent; name: "arrow.left.arrow.right"; size: 12 }
                }
            }
            LanguageButton {
                objectName: "targetMenu"
                label: TranslateModel.targetLabel
                entries: TranslateModel.targetMenu
                Accessible.name: root.texts.targetMenu
                onChosen: id => TranslateModel.chooseTarget(id)
            }
            Item { Layout.fillWidth: true }
            BusyIndicator {
                visible: TranslateModel.isTranslating
                running: visible
                implicitWidth: 16
                implicitHeight: 16
                Accessible.name: root.texts.translating
            }
        }

        Card {
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.minimumHeight: 90
            ColumnLayout {
                anchors.fill: parent
                spacing: 0
                Item {
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    Text {
                        x: 8
                        y: 8
                        visible: TranslateModel.input.length === 0
                        text: root.texts.placeholder
                        textFormat: Text.PlainText
                        font: Kit.font(11)
                        color: UiStyle.white(0.55)
                    }
                    ScrollView {
                        anchors.fill: parent
                        TextArea {
                            id: editor
                            objectName: "translateInput"
                            text: TranslateModel.input
                            textFormat: TextEdit.PlainText
                            wrapMode: TextEdit.Wrap
                            font.pixelSize: 12
                            color: "white"
                            background: null
                            Accessible.name: root.texts.editorLabel
                            onTextChanged: if (text !== TranslateModel.input) TranslateModel.input = text
                        }
                    }
                }
                RowLayout {
                    Layout.fillWidth: true
                    Layout.leftMargin: 9
                    Layout.rightMargin: 9
                    Layout.bottomMargin: 8
                    spacing: 12
                    SmallAction { text: root.texts.paste; symbol: "doc.on.clipboard"; onClicked: TranslateModel.paste() }
                    SmallAction {
                        visible: TranslateModel.input.length > 0
                        text: root.texts.clear
                        symbol: "trash"
                        onClicked: TranslateModel.clear()
                    }
                    Item { Layout.fillWidth: true }
                    Text {
                        visible: TranslateModel.counter.length > 0
                        text: TranslateModel.counter
                        textFormat: Text.PlainText
                        font: Kit.font(9)
                        color: UiStyle.white(0.55)
                    }
                }
            }
        }

        Card {
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.minimumHeight: 90
            ColumnLayout {
                anchors.fill: parent
                spacing: 6
                IslandScrollView {
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    TextEdit {
                        objectName: "translateResult"
                        width: parent.width
                        leftPadding: 8
                        rightPadding: 8
                        topPadding: 8
                        bottomPadding: 8
                        readOnly: true
                        selectByMouse: true
                        text: TranslateModel.resultText
                        textFormat: TextEdit.PlainText
                        wrapMode: TextEdit.Wrap
                        font.pixelSize: 12
                        color: TranslateModel.hasOutput ? "white" : UiStyle.white(0.55)
                    }
                }
                SmallAction {
                    Layout.leftMargin: 9
                    Layout.bottomMargin: 8
                    visible: TranslateModel.hasOutput
                    text: root.texts.copy
                    symbol: "doc.on.doc"
                    onClicked: TranslateModel.copy()
                }
            }
        }

        Item {
            Layout.fillWidth: true
            Layout.preferredHeight: 22
            RowLayout {
                id: fullRow
                anchors.verticalCenter: parent.verticalCenter
                visible: implicitWidth <= parent.width
                spacing: 12
                KeyAction { text: root.texts.translate; keys: "Ctrl ↩"; onClicked: TranslateModel.translateNow() }
                KeyAction { text: root.texts.swap; keys: "Ctrl ⇧ S"; enabled: TranslateModel.canSwap; onClicked: TranslateModel.swap() }
                KeyAction { text: root.texts.copy; keys: "Ctrl ⇧ C"; enabled: TranslateModel.hasOutput; onClicked: TranslateModel.copy() }
                KeyAction { text: root.texts.clear; keys: "Ctrl ⇧ K"; onClicked: TranslateModel.clear() }
            }
            RowLayout {
                anchors.verticalCenter: parent.verticalCenter
                visible: !fullRow.visible
                spacing: 12
                SmallAction { text: root.texts.translate; onClicked: TranslateModel.translateNow() }
                SmallAction { text: root.texts.copy; enabled: TranslateModel.hasOutput; onClicked: TranslateModel.copy() }
                SmallAction { text: root.texts.clear; onClicked: TranslateModel.clear() }
            }
        }

        Text {
            text: root.texts.note
            textFormat: Text.PlainText
            font: Kit.font(9)
            color: UiStyle.white(0.35)
        }
    }
}

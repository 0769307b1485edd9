pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Tarvio.Ui
import Tarvio.Tools

// The "Quick Search" settings page: how quick search works, the form that
// adds or edits a custom engine, the custom engines, the examples and the
// built-in engines.
Column {
    id: root
    objectName: "quickSearchSettings"
    readonly property var texts: QuickSearchEditorModel.texts
    readonly property color blue: "#0a84ff"
    spacing: 18

    Component.onCompleted: QuickSearchEditorModel.clearForm()

    function tintColor(name) {
        const table = { orange: "#ff9f0a", cyan: "#64d2ff", teal: "#40c8e0", red: "#ff453a",
                        gray: "#98989d", green: "#30d158", yellow: "#ffd60a", blue: "#0a84ff" }
        return table[name] ?? table.blue
    }

    component Group: Column {
        id: group
        property string title
        default property alias rows: box.data
        width: root.width
        spacing: 8
        Text {
            text: group.title
            textFormat: Text.PlainText
            font: Kit.font(11, Font.DemiBold)
            color: UiStyle.white(0.55)
        }
        Rectangle {
            width: group.width
            height: box.implicitHeight
            radius: 8
            color: UiStyle.white(0.035)
            border.width: 0.7
            border.color: UiStyle.white(0.09)
            Column { id: box; width: parent.width }
        }
    }

    component Row12: Item {
        id: rowItem
        property bool last: false
        default property alias content: inner.data
        width: parent ? parent.width : 0
        implicitHeight: inner.implicitHeight + 24
        RowLayout {
            id: inner
            x: 12
            y: 12
            width: rowItem.width - 24
            spacing: 10
        }
        Rectangle {
            visible: !rowItem.last
            x: 12
            anchors.bottom: parent.bottom
            width: rowItem.width - 12
            height: 0.5
            color: UiStyle.white(0.1)
        }
    }

    component TwoLines: ColumnLayout {
        id: lines
        property string title
        property string detail
        property bool cut: false
        Layout.fillWidth: true
        spacing: 3
        Text {
            Layout.fillWidth: true
            text: lines.title
            textFormat: Text.PlainText
            font: Kit.font(12, Font.DemiBold)
            color: "white"
            elide: Text.ElideRight
        }
        Text {
            Layout.fillWidth: true
            visible: text.length > 0
            text: lines.detail
            textFormat: Text.PlainText
            font: Kit.font(lines.cut ? 10 : 11)
            color: UiStyle.white(0.55)
            wrapMode: lines.cut ? Text.NoWrap : Text.Wrap
            elide: lines.cut ? Text.ElideRight : Text.ElideNone
        }
    }

    Text {
        width: root.width
        text: root.texts.intro
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        font: Kit.font(12)
        color: UiStyle.white(0.55)
    }

    Group {
        title: root.texts.howTo
        Repeater {
            model: QuickSearchEditorModel.steps
            Row12 {
                id: stepRow
                required property var modelData
                last: modelData.last
                TwoLines { title: stepRow.modelData.title; detail: stepRow.modelData.detail }
                Rectangle {
                    Layout.preferredWidth: 23
                    Layout.preferredHeight: 23
                    radius: 11.5
                    color: UiStyle.alpha(root.blue, 0.14)
                    Text {
                        anchors.centerIn: parent
                        text: stepRow.modelData.number
                        font: Kit.font(11, Font.Bold)
                        color: root.blue
                    }
                }
            }
        }
    }

    Group {
        title: root.texts.form
        Repeater {
            model: QuickSearchEditorModel.fields
            Row12 {
                id: fieldRow
                required property var modelData
                Rectangle {
                    Layout.preferredWidth: 28
                    Layout.preferredHeight: 28
                    radius: 6
                    color: UiStyle.alpha(root.blue, 0.12)
                    Symbol { anchors.centerIn: parent; name: fieldRow.modelData.symbol; size: 11; color: root.blue }
                }
                TwoLines { title: fieldRow.modelData.title; detail: fieldRow.modelData.detail }
                Item { Layout.minimumWidth: 8 }
                // The settings forms' input look.
                T.TextField {
                    id: input
                    objectName: "field_" + fieldRow.modelData.key
                    Layout.preferredWidth: fieldRow.modelData.width
                    leftPadding: 9
                    rightPadding: 9
                    topPadding: 7
                    bottomPadding: 7
                    implicitHeight: contentHeight + topPadding + bottomPadding
                    font.pixelSize: 12
                    color: "white"
                    placeholderText: fieldRow.modelData.placeholder
                    placeholderTextColor: UiStyle.white(0.3)
                    Accessible.name: fieldRow.modelData.title
                    text: QuickSearchEditorModel[fieldRow.modelData.key]
                    onTextEdited: QuickSearchEditorModel[fieldRow.modelData.key] = text
                    onAccepted: QuickSearchEditorModel.save()
                    background: Rectangle {
                        radius: 6
                        color: UiStyle.grey(0.205)
                        border.width: 0.5
                        border.color: UiStyle.white(0.08)
                    }
                    Text {
                        x: input.leftPadding
                        y: input.topPadding
                        visible: input.text.length === 0 && !input.preeditText
                        text: input.placeholderText
                        color: input.placeholderTextColor
                        font: input.font
                        textFormat: Text.PlainText
                        width: input.width - input.leftPadding - input.rightPadding
                        elide: Text.ElideRight
                    }
                }
            }
        }
        Row12 {
            last: true
            ColumnLayout {
                Layout.fillWidth: true
                spacing: 8
                Text {
                    objectName: "validationLine"
                    Layout.fillWidth: true
                    visible: text.length > 0
                    text: QuickSearchEditorModel.validationText
                    textFormat: Text.PlainText
                    wrapMode: Text.Wrap
                    font: Kit.font(11)
                    color: "#ff453a"
                }
                RowLayout {
                    Layout.alignment: Qt.AlignRight
                    spacing: 8
                    SettingsActionButton {
                        visible: QuickSearchEditorModel.editing
                        text: root.texts.cancel
                        onClicked: QuickSearchEditorModel.clearForm()
                    }
                    NativeIslandAction {
                        objectName: "saveEngine"
                        prominent: true
                        tint: root.blue
                        text: root.texts.main
                        onClicked: QuickSearchEditorModel.save()
                    }
                }
            }
        }
    }

    Group {
        visible: QuickSearchEditorModel.customEngines.length > 0
        title: root.texts.custom
        Repeater {
            model: QuickSearchEditorModel.customEngines
            Row12 {
                id: customRow
                required property var modelData
                last: modelData.last
                TwoLines { title: customRow.modelData.name; detail: customRow.modelData.template; cut: true }
                Text {
                    visible: customRow.modelData.shortcut.length > 0
                    text: customRow.modelData.shortcut
                    textFormat: Text.PlainText
                    font.family: "monospace"
                    font.pixelSize: 11
                    color: UiStyle.white(0.55)
                }
                SettingsActionButton {
                    implicitWidth: 32
                    Accessible.name: root.texts.edit + " " + customRow.modelData.name
                    onClicked: QuickSearchEditorModel.load(customRow.modelData.id, true)
                    Symbol { anchors.centerIn: parent; name: "pencil"; size: 10 }
                }
                SettingsActionButton {
                    implicitWidth: 32
                    Accessible.name: root.texts["delete"] + " " + customRow.modelData.name
                    onClicked: QuickSearchEditorModel.remove(customRow.modelData.id)
                    Symbol { anchors.centerIn: parent; name: "trash"; size: 10; color: "#ff453a" }
                }
            }
        }
    }

    Group {
        title: root.texts.examples
        Repeater {
            model: QuickSearchEditorModel.examples
            Row12 {
                id: exampleRow
                required property var modelData
                last: modelData.last
                Accessible.name: modelData.name
                TapHandler { onTapped: QuickSearchEditorModel.load(exampleRow.modelData.id, false) }
                Item {
                    Layout.preferredWidth: 28
                    Layout.preferredHeight: 20
                    Symbol { anchors.centerIn: parent; name: "plus.circle"; size: 12; color: root.blue }
                }
                TwoLines { title: exampleRow.modelData.name; detail: exampleRow.modelData.template; cut: true }
                Symbol { name: "chevron.right"; size: 10; color: UiStyle.white(0.55) }
            }
        }
    }

    Group {
        title: root.texts.builtIn
        Repeater {
            model: QuickSearchEditorModel.builtIn
            Row12 {
                id: builtInRow
                required property var modelData
                last: modelData.last
                Item {
                    Layout.preferredWidth: 28
                    Layout.preferredHeight: 20
                    Symbol {
                        anchors.centerIn: parent
                        name: builtInRow.modelData.symbol
                        size: 12
                        color: root.tintColor(builtInRow.modelData.tint)
                    }
                }
                Text {
                    Layout.fillWidth: true
                    text: builtInRow.modelData.name
                    textFormat: Text.PlainText
                    font: Kit.font(12)
                    color: "white"
                }
                Text {
                    text: builtInRow.modelData.shortcut
                    textFormat: Text.PlainText
                    font: Kit.font(11, Font.DemiBold)
                    color: UiStyle.white(0.55)
                }
            }
        }
    }
}

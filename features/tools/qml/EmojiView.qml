pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import QtQuick.Templates as T
import Tarvio.Ui
import Tarvio.Tools

// The emoji palette: search with the skin-tone control, the grid, and the
// category bar. A click types the emoji into the application underneath.
Item {
    id: root
    objectName: "emojiView"
    readonly property var texts: EmojiModel.texts
    // One colour font for every glyph: a base drawn by a text font would
    // show its skin tone as a separate swatch.
    readonly property string emojiFamily: "Noto Color Emoji"

    function tabShown() { EmojiModel.reset() }
    Component.onCompleted: tabShown()

    ColumnLayout {
        anchors.fill: parent
        spacing: 8

        Item {
            Layout.fillWidth: true
            Layout.preferredHeight: 32
            Rectangle {
                anchors.fill: parent
                radius: 8
                color: UiStyle.white(0.05)
                border.width: 1
                border.color: UiStyle.white(0.08)
            }
            RowLayout {
                anchors.fill: parent
                anchors.leftMargin: 9
                anchors.rightMargin: 9
                spacing: 8
                Symbol { name: "magnifyingglass"; size: 12; color: "#0a84ff" }
                T.TextField {
                    id: field
                    objectName: "emojiSearch"
                    Layout.fillWidth: true
                    padding: 0
                    implicitHeight: contentHeight
                    font: Kit.font(12)
                    color: "white"
                    placeholderText: root.texts.placeholder
                    placeholderTextColor: UiStyle.white(0.38)
                    Accessible.name: root.texts.placeholder
                    text: EmojiModel.query
                    onTextEdited: EmojiModel.query = text
                    Text {
                        anchors.fill: parent
                        verticalAlignment: Text.AlignVCenter
                        visible: field.text.length === 0 && !field.preeditText
                        text: field.placeholderText
                        color: field.placeholderTextColor
                        font: field.font
                        textFormat: Text.PlainText
                    }
                }
                T.AbstractButton {
                    visible: EmojiModel.query.length > 0
                    implicitWidth: 16
                    implicitHeight: 16
                    Accessible.name: root.texts.clear
                    onClicked: EmojiModel.clearQuery()
                    contentItem: Symbol { name: "xmark.circle.fill"; size: 11; color: UiStyle.white(0.55) }
                }
                T.AbstractButton {
                    objectName: "toneButton"
                    visible: !EmojiModel.tonePickerOpen
                    implicitWidth: 26
                    implicitHeight: 26
                    Accessible.name: root.texts.toneLabel
                    IslandToolTip {
                        visible: parent.hovered
                        text: root.texts.toneTip
                    }
                    onClicked: EmojiModel.openTonePicker()
                    contentItem: Text {
                        text: EmojiModel.toneSample
                        font.pixelSize: 17
                        font.family: root.emojiFamily
                        color: "white"
                        horizontalAlignment: Text.AlignHCenter
                        verticalAlignment: Text.AlignVCenter
                        textFormat: Text.PlainText
                    }
                }
                Repeater {
                    model: EmojiModel.tonePickerOpen ? EmojiModel.tones : []
                    T.AbstractButton {
                        id: chip
                        required property var modelData
                        objectName: "toneChip" + modelData.tone
                        implicitWidth: 24
                        implicitHeight: 26
                        Accessible.name: modelData.label
                        onClicked: EmojiModel.chooseTone(modelData.tone)
                        background: Rectangle { radius: 6; color: chip.modelData.selected ? UiStyle.white(0.12) : "transparent" }
                        contentItem: Text {
                            text: chip.modelData.sample
                            font.pixelSize: 17
                        font.family: root.emojiFamily
                        color: "white"
                            horizontalAlignment: Text.AlignHCenter
                            verticalAlignment: Text.AlignVCenter
                            textFormat: Text.PlainText
                        }
                    }
                }
            }
        }

        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true
            GridView {
                id: grid
                objectName: "emojiGrid"
                anchors.fill: parent
                visible: count > 0
                clip: true
                boundsBehavior: Flickable.StopAtBounds
                readonly property int columns: Math.max(1, Math.floor((width + 3) / 43))
                cellWidth: Math.min(43, Math.max(35, (width + 3) / columns))
                cellHeight: 35
                model: EmojiModel
                delegate: IslandPressButton {
                    id: cell
                    required property int index
                    required property string glyph
                    required property string name
                    width: grid.cellWidth - 3
                    height: 32
                    Accessible.name: name
                    IslandToolTip {
                        visible: parent.hovered
                        text: name
                        delay: 600
                    }
                    hoverEnabled: true
                    onClicked: EmojiModel.insert(index)
                    contentItem: Text {
                        text: cell.glyph
                        font.pixelSize: 22
                        font.family: root.emojiFamily
                        color: "white"
                        horizontalAlignment: Text.AlignHCenter
                        verticalAlignment: Text.AlignVCenter
                        textFormat: Text.PlainText
                    }
                    TapHandler {
                        acceptedButtons: Qt.RightButton
                        onTapped: contextMenu.popup()
                    }
                    Menu {
                        id: contextMenu
                        MenuItem { text: root.texts.copy; onTriggered: EmojiModel.copy(cell.index) }
                    }
                }
            }
            Text {
                anchors.centerIn: parent
                visible: grid.count === 0
                text: EmojiModel.emptyText
                textFormat: Text.PlainText
                font: Kit.font(11)
                color: UiStyle.white(0.55)
            }
        }

        Row {
            Layout.alignment: Qt.AlignHCenter
            spacing: 1
            Repeater {
                model: EmojiModel.categories
                T.AbstractButton {
                    id: tab
                    required property var modelData
                    required property int index
                    objectName: "emojiCategory" + index
                    implicitWidth: 30
                    implicitHeight: 25
                    hoverEnabled: true
                    Accessible.name: modelData.title
                    Accessible.selected: modelData.selected
                    IslandToolTip {
                        visible: parent.hovered
                        text: modelData.title
                    }
                    onClicked: EmojiModel.chooseCategory(index)
                    background: Rectangle { radius: 7; color: tab.modelData.selected ? UiStyle.white(0.12) : "transparent" }
                    contentItem: Item {
                        Symbol {
                            anchors.centerIn: parent
                            name: tab.modelData.symbol
                            size: 12
                            color: tab.modelData.selected ? "white" : UiStyle.white(0.45)
                        }
                    }
                }
            }
        }
    }
}

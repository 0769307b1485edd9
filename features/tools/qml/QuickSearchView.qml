pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Tarvio.Ui
import Tarvio.Tools

// The Quick Search tab: the engine a text resolves to, the search field,
// the manage and search buttons, and the hint line.
Item {
    id: root
    objectName: "quickSearchView"
    readonly property var texts: QuickSearchModel.texts

    function tabShown() {
        QuickSearchModel.reset()
        field.forceActiveFocus()
    }
    Component.onCompleted: tabShown()

    ColumnLayout {
        anchors.centerIn: parent
        width: Math.min(parent.width, 620)
        spacing: 14

        Item {
            Layout.fillWidth: true
            Layout.preferredHeight: Math.max(48, bar.implicitHeight + 20)
            Rectangle {
                anchors.fill: parent
                radius: 16
                color: UiStyle.white(0.045)
                border.width: 0.7
                border.color: UiStyle.white(field.activeFocus ? 0.16 : 0.07)
            }
            RowLayout {
                id: bar
                anchors.fill: parent
                anchors.margins: 10
                spacing: 10

                T.AbstractButton {
                    id: engineButton
                    objectName: "engineMenuButton"
                    Accessible.name: root.texts.engineLabel
                    implicitWidth: engineLabel.implicitWidth
                    implicitHeight: engineLabel.implicitHeight
                    contentItem: Text {
                        id: engineLabel
                        text: QuickSearchModel.engineName
                        textFormat: Text.PlainText
                        font: Kit.font(11, Font.Medium)
                        color: "white"
                        maximumLineCount: 1
                    }
                    onClicked: engineMenu.open()
                    PointingCursor {}
                    ToolsMenu {
                        id: engineMenu
                        y: engineButton.height + 8
                        entries: QuickSearchModel.engines
                        onChosen: id => {
                            QuickSearchModel.selectEngine(id)
                            field.forceActiveFocus()
                        }
                    }
                }
                Rectangle { Layout.preferredWidth: 0.5; Layout.preferredHeight: 20; color: UiStyle.white(0.1) }
                T.TextField {
                    id: field
                    objectName: "quickSearchField"
                    Layout.fillWidth: true
                    padding: 0
                    implicitHeight: contentHeight
                    font: Kit.font(13)
                    color: "white"
                    selectionColor: UiStyle.alpha(UiStyle.settingsAccent, 0.5)
                    selectedTextColor: "white"
                    placeholderText: root.texts.placeholder
                    placeholderTextColor: UiStyle.white(0.38)
                    Accessible.name: root.texts.placeholder
                    text: QuickSearchModel.query
                    onTextEdited: QuickSearchModel.query = text
                    onAccepted: QuickSearchModel.search()
                    Text {
                        anchors.fill: parent
                        verticalAlignment: Text.AlignVCenter
                        visible: field.text.length === 0 && !field.preeditText
                        text: field.placeholderText
                        color: field.placeholderTextColor
                        font: field.font
                        elide: Text.ElideRight
                        textFormat: Text.PlainText
                    }
                }
                NativeIslandAction {
                    objectName: "manageEngines"
                    tint: "#0a84ff"
                    implicitWidth: 18 + leftPadding + rightPadding
                    Accessible.name: root.texts.manageLabel
                    onClicked: QuickSearchModel.manage()
                    Symbol { anchors.centerIn: parent; name: "slider.horizontal.3"; size: 12; color: "#0a84ff" }
                }
                NativeIslandAction {
                    objectName: "searchButton"
                    prominent: true
                    tint: "white"
                    enabled: QuickSearchModel.canSearch
                    implicitWidth: 18 + leftPadding + rightPadding
                    Accessible.name: root.texts.searchLabel
                    onClicked: QuickSearchModel.search()
                    Symbol {
                        anchors.centerIn: parent
                        name: "arrow.up.right"
                        size: 12
                        color: parent.enabled ? "black" : UiStyle.white(0.35)
                    }
                }
            }
        }

        RowLayout {
            Layout.fillWidth: true
            Layout.leftMargin: 4
            Layout.rightMargin: 4
            spacing: 12
            Text {
                Layout.fillWidth: true
                text: root.texts.hint
                textFormat: Text.PlainText
                wrapMode: Text.WordWrap
                font: Kit.font(10)
                color: UiStyle.white(0.55)
            }
            Text {
                Layout.alignment: Qt.AlignTop
                text: root.texts.returnHint
                textFormat: Text.PlainText
                font: Kit.font(10)
                color: UiStyle.white(0.55)
            }
        }
    }
}

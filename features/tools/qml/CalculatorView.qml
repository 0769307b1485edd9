pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Tarvio.Ui
import Tarvio.Tools

// The calculator tab: an input line evaluated as it is typed, the result with
// a copy button, and four hints of what the engine reads.
Item {
    id: root
    objectName: "calculatorView"
    readonly property var texts: CalculatorModel.texts

    function tabShown() {
        CalculatorModel.reset()
        field.forceActiveFocus()
    }
    Component.onCompleted: tabShown()

    ColumnLayout {
        anchors.fill: parent
        spacing: 9

        Item {
            Layout.fillWidth: true
            Layout.preferredHeight: 36
            TarvioGlass { anchors.fill: parent; radius: 11 }
            Rectangle {
                anchors.fill: parent
                radius: 8
                color: "transparent"
                border.width: 0.8
                border.color: UiStyle.white(0.25)
            }
            RowLayout {
                anchors.fill: parent
                anchors.leftMargin: 11
                anchors.rightMargin: 11
                spacing: 10
                Symbol { name: "equal.square"; size: 12; color: UiStyle.white(0.55) }
                T.TextField {
                    id: field
                    objectName: "calculatorInput"
                    Layout.fillWidth: true
                    padding: 0
                    implicitHeight: contentHeight
                    font: Kit.font(16, Font.Medium)
                    color: "white"
                    selectionColor: UiStyle.alpha(UiStyle.settingsAccent, 0.5)
                    selectedTextColor: "white"
                    placeholderText: root.texts.placeholder
                    placeholderTextColor: UiStyle.white(0.3)
                    Accessible.name: root.texts.expressionLabel
                    text: CalculatorModel.expression
                    onTextEdited: CalculatorModel.expression = text
                    onAccepted: CalculatorModel.commit()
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
            }
        }

        RowLayout {
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.alignment: Qt.AlignTop | Qt.AlignLeft
            spacing: 18

            RowLayout {
                Layout.preferredWidth: 300
                Layout.maximumWidth: 300
                Layout.alignment: Qt.AlignTop
                spacing: 8
                Text {
                    text: "="
                    font: Kit.font(11, Font.DemiBold)
                    color: UiStyle.white(0.35)
                    Layout.alignment: Qt.AlignBaseline
                }
                Text {
                    objectName: "calculatorResult"
                    Layout.fillWidth: true
                    Layout.alignment: Qt.AlignBaseline
                    text: CalculatorModel.result
                    textFormat: Text.PlainText
                    font: Kit.font(25, Font.Medium, 1)
                    color: UiStyle.white(0.55)
                    fontSizeMode: Text.HorizontalFit
                    minimumPointSize: font.pointSize * 0.65
                    elide: Text.ElideRight
                    maximumLineCount: 1
                }
                IslandPressButton {
                    objectName: "calculatorCopy"
                    visible: CalculatorModel.hasValue
                    Accessible.name: root.texts.copyLabel
                    contentItem: Symbol {
                        name: CalculatorModel.copied ? "checkmark" : "doc.on.doc"
                        size: 10
                        color: UiStyle.white(0.55)
                    }
                    onClicked: CalculatorModel.copyResult()
                }
            }

            ColumnLayout {
                Layout.alignment: Qt.AlignTop
                Layout.topMargin: 35
                spacing: 9
                Repeater {
                    model: root.texts.hints
                    RowLayout {
                        id: hint
                        required property var modelData
                        spacing: 6
                        Item {
                            Layout.preferredWidth: 15
                            Layout.preferredHeight: icon.implicitHeight
                            Symbol { id: icon; anchors.centerIn: parent; name: hint.modelData.symbol; size: 10; color: UiStyle.white(0.55) }
                        }
                        Text {
                            text: hint.modelData.text
                            textFormat: Text.PlainText
                            font: Kit.font(10, Font.Medium)
                            color: UiStyle.white(0.55)
                            maximumLineCount: 1
                            elide: Text.ElideRight
                        }
                    }
                }
            }
            Item { Layout.fillWidth: true }
        }
    }
}

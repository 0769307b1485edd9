pragma ComponentBehavior: Bound
import QtQuick
import Tarvio.Ui
import QtQuick.Templates as T

// The island's search field: magnifier, text, and a clear button while there
// is text. The caller owns the text; `submitted` is for its own action.
Item {
    id: root
    property string prompt
    property alias text: field.text
    property color accent: UiStyle.settingsAccent
    readonly property bool focused: field.activeFocus
    signal submitted()

    implicitWidth: 220
    implicitHeight: 29

    function clear() { field.text = "" }

    TarvioGlass { anchors.fill: parent; radius: 10 }
    Rectangle {
        anchors.fill: parent
        radius: 7
        color: "transparent"
        border.width: 0.75
        border.color: root.focused ? UiStyle.alpha(root.accent, 0.65) : UiStyle.white(0.1)
    }
    Symbol {
        id: glass
        name: "magnifyingglass"
        size: 11
        color: UiStyle.white(0.42)
        anchors.left: parent.left
        anchors.leftMargin: 9
        anchors.verticalCenter: parent.verticalCenter
    }
    T.TextField {
        id: field
        objectName: "searchText"
        anchors.left: glass.right
        anchors.leftMargin: 7
        anchors.right: clearButton.visible ? clearButton.left : parent.right
        anchors.rightMargin: clearButton.visible ? 7 : 9
        anchors.verticalCenter: parent.verticalCenter
        padding: 0
        implicitHeight: contentHeight
        font: Kit.font(11, Font.Normal)
        color: "white"
        selectionColor: UiStyle.alpha(root.accent, 0.5)
        selectedTextColor: "white"
        placeholderText: Kit.tr(root.prompt)
        placeholderTextColor: UiStyle.white(0.38)
        Accessible.name: Kit.tr(root.prompt)
        onAccepted: root.submitted()
        Text {
            // T.TextField draws no placeholder of its own.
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
    T.AbstractButton {
        id: clearButton
        objectName: "clearButton"
        visible: field.text.length > 0
        anchors.right: parent.right
        anchors.rightMargin: 9
        anchors.verticalCenter: parent.verticalCenter
        implicitWidth: icon.implicitWidth
        implicitHeight: icon.implicitHeight
        Accessible.name: Kit.tr("Clear")
        contentItem: Symbol { id: icon; name: "xmark.circle.fill"; size: 11; color: UiStyle.white(0.55) }
        onClicked: field.text = ""
    }
}

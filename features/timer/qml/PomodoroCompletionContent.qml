pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Tarvio.Ui

// What the card after a finished Pomodoro phase says: the phase's symbol in
// its colour, the title and detail, and the two choices. The island's banner
// frame draws the surface around it and hands in its texts.
ColumnLayout {
    id: root
    property color accent
    property string symbol
    property string title
    property string secondLine
    property var actions: []
    property real topSpacer: 0
    signal triggered(int which)

    spacing: 10
    Item { Layout.preferredHeight: root.topSpacer }
    RowLayout {
        Layout.fillWidth: true
        spacing: 12
        Rectangle {
            Layout.preferredWidth: 42
            Layout.preferredHeight: 42
            radius: 21
            color: Qt.rgba(root.accent.r, root.accent.g, root.accent.b, 0.14)
            Symbol {
                anchors.centerIn: parent
                name: root.symbol
                size: 20
                color: root.accent
            }
        }
        ColumnLayout {
            Layout.fillWidth: true
            spacing: 3
            Text {
                Layout.fillWidth: true
                text: root.title
                font: Kit.font(14, Font.Bold)
                color: "white"
                textFormat: Text.PlainText
                elide: Text.ElideRight
            }
            Text {
                Layout.fillWidth: true
                text: root.secondLine
                font: Kit.font(11, Font.Medium)
                color: Qt.rgba(1, 1, 1, 0.53)
                textFormat: Text.PlainText
                elide: Text.ElideRight
            }
        }
    }
    Row {
        Layout.leftMargin: 54
        spacing: 8
        Repeater {
            model: root.actions
            delegate: NativeIslandAction {
                required property var modelData
                // The next phase starts with a play mark; the banner's
                // layout measures the same mark to size the card.
                text: (modelData.which === 0 ? "\u25B6\uFE0E " : "") + modelData.title
                prominent: modelData.which === 0
                tint: "#0a84ff"
                onClicked: root.triggered(modelData.which)
            }
        }
    }
    Item { Layout.fillHeight: true }
}

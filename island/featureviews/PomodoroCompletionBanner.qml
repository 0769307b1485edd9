pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Tarvio.Ui
import Tarvio.Island

// The card that asks what comes after a finished Pomodoro phase: the
// phase's symbol in its colour, the title and detail, and the two choices.
Item {
    id: root
    objectName: "pomodoroCompletionBanner"
    property color accent: BannerFace.pomodoroAccent

    FullHitButton {
        anchors.fill: parent
        Accessible.name: BannerFace.openLabel
        Accessible.description: BannerFace.dismissHint
        onClicked: BannerFace.openIsland()
        contentItem: IslandSurface {
            radius: 28
            shoulder: 0
            attached: BannerFace.attached
        }
    }

    ColumnLayout {
        anchors.fill: parent
        anchors.leftMargin: 16
        anchors.rightMargin: 16
        anchors.topMargin: 5
        anchors.bottomMargin: 16
        spacing: 10
        Item { Layout.preferredHeight: BannerFace.topSpacer }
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
                    name: BannerFace.symbol
                    size: 20
                    color: root.accent
                }
            }
            ColumnLayout {
                Layout.fillWidth: true
                spacing: 3
                Text {
                    Layout.fillWidth: true
                    text: BannerFace.title
                    font: Kit.font(14, Font.Bold)
                    color: "white"
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                }
                Text {
                    Layout.fillWidth: true
                    text: BannerFace.secondLine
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
                model: BannerFace.actions
                delegate: NativeIslandAction {
                    required property var modelData
                    // The next phase starts with a play mark; the banner's
                    // layout measures the same mark to size the card.
                    text: (modelData.which === 0 ? "\u25B6\uFE0E " : "") + modelData.title
                    prominent: modelData.which === 0
                    tint: "#0a84ff"
                    onClicked: BannerFace.trigger(modelData.which)
                }
            }
        }
        Item { Layout.fillHeight: true }
    }

    BannerDismissDrag {}
    Accessible.role: Accessible.Notification
    Accessible.name: BannerFace.title
}

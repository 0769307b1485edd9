pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Tarvio.Ui
import Tarvio.Settings

// The settings guide's box above the page: where the walk stands, and Skip,
// Back and Next (Done on the last page). Moving selects pages in the window.
Rectangle {
    id: root
    readonly property color blue: SettingsPalette.named("blue")
    implicitWidth: 500
    implicitHeight: column.implicitHeight + 32
    radius: 12
    color: UiStyle.alpha(blue, 0.08)
    border.width: 1
    border.color: UiStyle.alpha(blue, 0.25)

    ColumnLayout {
        id: column
        anchors { left: parent.left; right: parent.right; top: parent.top; margins: 16 }
        spacing: 12
        RowLayout {
            Layout.fillWidth: true
            Symbol { name: "sparkles"; size: 13; color: "white" }
            Text {
                text: Kit.tr("Settings guide")
                font: Kit.font(13, Font.DemiBold)
                color: "white"
                textFormat: Text.PlainText
            }
            Item { Layout.fillWidth: true }
            Text {
                objectName: "guideCounter"
                text: SettingsShell.guideCounter
                font: Kit.font(11)
                color: UiStyle.white(0.55)
                textFormat: Text.PlainText
            }
        }
        Text {
            Layout.fillWidth: true
            text: Kit.tr("Try the controls below. Changes are saved immediately; you can restore this page at any time.")
            font: Kit.font(12)
            color: UiStyle.white(0.55)
            wrapMode: Text.Wrap
            horizontalAlignment: Text.AlignLeft
            textFormat: Text.PlainText
        }
        ProgressBar {
            id: progress
            objectName: "guideProgress"
            Layout.fillWidth: true
            from: 0
            to: Math.max(1, SettingsShell.guideCount)
            value: SettingsShell.guidePosition + 1
            background: Rectangle { implicitHeight: 4; radius: 2; color: UiStyle.white(0.12) }
            contentItem: Item {
                Rectangle {
                    width: progress.visualPosition * parent.width
                    height: parent.height
                    radius: 2
                    color: root.blue
                }
            }
        }
        RowLayout {
            Layout.fillWidth: true
            spacing: 8
            Text {
                objectName: "guideSkip"
                text: Kit.tr("Skip")
                font: Kit.font(12)
                color: UiStyle.white(0.55)
                textFormat: Text.PlainText
                Accessible.role: Accessible.Button
                Accessible.name: text
                MouseArea { anchors.fill: parent; onClicked: SettingsShell.guideSkip() }
            }
            Item { Layout.fillWidth: true }
            NativeIslandAction {
                objectName: "guideBack"
                visible: SettingsShell.guideShowsBack
                text: Kit.tr("Back")
                tint: root.blue
                onClicked: SettingsShell.guideBack()
            }
            NativeIslandAction {
                objectName: "guideForward"
                prominent: true
                text: Kit.tr(SettingsShell.guideForwardTitle)
                tint: root.blue
                onClicked: SettingsShell.guideForward()
            }
        }
    }
}

import QtQuick
import QtQuick.Controls.Basic
import Tarvio.Ui
import Tarvio.Settings

// The settings window's root: a sidebar of the pages and the page named by
// the model's settingsPage.
Rectangle {
    id: root

    required property var shortcutActions
    // False while the window is hidden, minimised or covered.
    property bool surfaceRenderingActive: false
    readonly property string page: AppModel.settingsPage
    // Only the pages that exist so far.
    readonly property var pages: ["Keyboard shortcuts"]

    color: UiStyle.grey(0.12)

    Rectangle {
        id: sidebar
        anchors { left: parent.left; top: parent.top; bottom: parent.bottom }
        width: 210
        color: UiStyle.grey(0.09)

        Column {
            anchors { fill: parent; margins: 10; topMargin: 14 }
            spacing: 2
            Repeater {
                model: root.pages
                delegate: Rectangle {
                    id: entry
                    required property string modelData
                    objectName: "sidebar." + modelData
                    width: parent.width
                    height: 28
                    radius: 6
                    color: root.page === modelData ? UiStyle.alpha(UiStyle.settingsAccent, 0.4) : "transparent"
                    Text {
                        anchors { left: parent.left; leftMargin: 10; verticalCenter: parent.verticalCenter }
                        text: Kit.tr(entry.modelData)
                        font: Kit.font(13, Font.Medium)
                        color: "white"
                        textFormat: Text.PlainText
                    }
                    TapHandler {
                        onTapped: AppModel.settingsPage = entry.modelData
                    }
                }
            }
        }
    }

    Item {
        id: content
        anchors { left: sidebar.right; right: parent.right; top: parent.top; bottom: parent.bottom; margins: 24 }

        Text {
            id: pageTitle
            objectName: "pageTitle"
            anchors { left: parent.left; top: parent.top }
            text: Kit.tr(root.page)
            font: Kit.font(22, Font.Bold)
            color: "white"
            textFormat: Text.PlainText
        }

        Loader {
            anchors { left: parent.left; right: parent.right; top: pageTitle.bottom; topMargin: 16; bottom: parent.bottom }
            sourceComponent: root.page === "Keyboard shortcuts" ? shortcutsPage : null
        }
    }

    Component {
        id: shortcutsPage
        Flickable {
            clip: true
            contentHeight: rows.implicitHeight
            boundsBehavior: Flickable.StopAtBounds
            ScrollBar.vertical: ScrollBar {}

            Column {
                id: rows
                width: parent.width
                spacing: 0
                Repeater {
                    model: root.shortcutActions
                    delegate: Item {
                        id: row
                        required property string modelData
                        required property int index
                        width: rows.width
                        height: 40
                        Rectangle {
                            visible: row.index > 0
                            anchors { left: parent.left; right: parent.right; top: parent.top }
                            height: 1
                            color: UiStyle.white(0.06)
                        }
                        Text {
                            anchors { left: parent.left; verticalCenter: parent.verticalCenter }
                            text: recorder.title
                            font: Kit.font(13)
                            color: "white"
                            textFormat: Text.PlainText
                        }
                        GlobalShortcutRecorder {
                            id: recorder
                            anchors { right: parent.right; verticalCenter: parent.verticalCenter }
                            shortcutAction: row.modelData
                        }
                    }
                }
            }
        }
    }
}

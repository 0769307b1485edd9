pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Templates as T
import Tarvio.Ui
import Tarvio.Settings

// A reset confirmation over the window: its title always shows; Restore is
// destructive, Cancel does nothing. Texts come translated.
Popup {
    id: root
    property string title
    property string message
    signal confirmed()
    signal cancelled()

    modal: true
    dim: true
    anchors.centerIn: T.Overlay.overlay
    width: 300
    padding: 20
    closePolicy: Popup.CloseOnEscape
    onClosed: cancelled()
    background: Rectangle {
        radius: 12
        color: SettingsPalette.named("#323232")
        border.width: 0.5
        border.color: UiStyle.white(0.16)
    }
    T.Overlay.modal: Rectangle { color: Qt.rgba(0, 0, 0, 0.45) }

    contentItem: Column {
        width: root.availableWidth
        spacing: 10
        Text {
            objectName: "confirmationTitle"
            width: parent.width
            text: root.title
            font: Kit.font(13, Font.DemiBold)
            color: "white"
            wrapMode: Text.Wrap
            horizontalAlignment: Text.AlignHCenter
            textFormat: Text.PlainText
        }
        Text {
            width: parent.width
            text: root.message
            font: Kit.font(11)
            color: UiStyle.white(0.7)
            wrapMode: Text.Wrap
            horizontalAlignment: Text.AlignHCenter
            textFormat: Text.PlainText
        }
        Item { width: 1; height: 4 }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 10
            NativeIslandAction {
                objectName: "confirmationCancel"
                text: Kit.tr("Cancel")
                onClicked: root.close()
            }
            NativeIslandAction {
                objectName: "confirmationRestore"
                prominent: true
                tint: SettingsPalette.named("red")
                text: Kit.tr("Restore")
                onClicked: {
                    root.confirmed()
                    root.close()
                }
            }
        }
    }
}

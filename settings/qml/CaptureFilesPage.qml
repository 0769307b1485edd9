pragma ComponentBehavior: Bound
import QtQuick
import Tarvio.Ui
import Tarvio.Settings

// The Capture & files page: the desktop's capture tool, the shelf, and the
// two download alerts (shared with the Notifications page).
Column {
    width: parent ? parent.width : 560
    spacing: 18

    component OpenRow: SettingsRow {
        id: row
        signal open()
        SettingsActionButton {
            anchors.verticalCenter: parent ? parent.verticalCenter : undefined
            text: Kit.tr("Open")
            onClicked: row.open()
        }
    }

    SettingsSection {
        title: "Capture"
        OpenRow {
            objectName: "screenshotRow"
            title: "Screenshot"
            symbol: "camera.viewfinder"
            color: "purple"
            detail: "Open the macOS capture toolbar for a region, window or screen."
            onOpen: SystemPages.openCapture(false)
        }
        SettingsRowRule {}
        OpenRow {
            title: "Screen recording"
            symbol: "record.circle"
            color: "red"
            detail: "Open the macOS capture toolbar for a region, window or screen."
            onOpen: SystemPages.openCapture(true)
        }
    }

    SettingsSection {
        title: "Files"
        OpenRow {
            title: "File shelf"
            symbol: "tray.full.fill"
            color: "cyan"
            detail: "Drop files on the island to keep them within reach."
            onOpen: SystemPages.openShelf()
        }
        SettingsRowRule {}
        SettingsToggleRow {
            title: "Download complete"
            symbol: "arrow.down.circle.fill"
            color: "blue"
            detail: "Show an island when an app disk image finishes downloading."
            field: "downloadAlerts"
        }
        SettingsRowRule {}
        SettingsToggleRow {
            title: "App install from disk image"
            symbol: "shippingbox.fill"
            color: "green"
            detail: "Offer Install and Eject when an app disk image mounts."
            field: "diskInstallAlerts"
        }
    }
}

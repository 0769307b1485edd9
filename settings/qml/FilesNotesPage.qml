pragma ComponentBehavior: Bound
import QtQuick
import Tarvio.Ui
import Tarvio.Settings

// The Files & notes page: the shelf and notes tabs and the data folder.
Column {
    id: root
    width: parent ? parent.width : 560
    spacing: 18

    SettingsSection {
        title: "Files & notes"
        SettingsToggleRow {
            title: "File shelf"
            symbol: "shippingbox.fill"
            color: "cyan"
            detail: "Drag files onto the island and back into any app."
            checked: (void SettingsBindings.revision, SettingsBindings.tab("Shelf"))
            onToggled: (on) => SettingsBindings.setTab("Shelf", on)
        }
        SettingsRowRule {}
        SettingsToggleRow {
            title: "Quick notes"
            symbol: "square.and.pencil"
            color: "yellow"
            detail: "Notes are saved locally on this Mac."
            checked: (void SettingsBindings.revision, SettingsBindings.tab("Notes"))
            onToggled: (on) => SettingsBindings.setTab("Notes", on)
        }
        SettingsRowRule {}
        SettingsRow {
            title: "Local storage"
            symbol: "internaldrive"
            color: "gray"
            detail: "The shelf keeps references to your original files."
            SettingsActionButton {
                objectName: "showFolder"
                anchors.verticalCenter: parent ? parent.verticalCenter : undefined
                text: Kit.tr("Show")
                onClicked: FilesSettings.showDataFolder()
            }
        }
    }
}

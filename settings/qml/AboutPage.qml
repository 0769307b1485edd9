pragma ComponentBehavior: Bound
import QtQuick
import Tarvio.Ui
import Tarvio.Settings
import Tarvio.Update

// The About page: the build, updates, the backup and diagnostics actions
// and support. The actions report on the window's status line.
Column {
    id: root
    width: parent ? parent.width : 560
    spacing: 18

    component OpenButton: SettingsActionButton {
        anchors.verticalCenter: parent ? parent.verticalCenter : undefined
        text: Kit.tr("Open")
    }

    SettingsSection {
        title: "Tarvio"
        SettingsRow {
            objectName: "aboutVersion"
            // The detail comes translated.
            localized: true
            title: Kit.tr("Tarvio")
            symbol: "info.circle.fill"
            color: "blue"
            detail: SettingsData.versionText
        }
        SettingsRowRule {}
        SettingsRow {
            objectName: "aboutBuiltFor"
            title: Kit.tr("Built for macOS")
            localized: true
            symbol: "desktopcomputer"
            color: "gray"
            detail: SettingsData.builtForText
        }
        SettingsRowRule {}
        SettingsRow {
            title: "Languages"
            symbol: "globe"
            color: "cyan"
            detail: "20 interface languages, available offline."
        }
    }

    SettingsSection {
        title: "Updates"
        UpdateSettingsRow {
            objectName: "updateSettingsRow"
            width: parent.width
        }
        SettingsRowRule {}
        SettingsRow {
            title: "What's new"
            symbol: "sparkles"
            color: "blue"
            OpenButton {
                objectName: "whatsNewButton"
                onClicked: SettingsData.showWhatsNew()
            }
        }
        SettingsRowRule {}
        SettingsRow {
            title: "View releases"
            symbol: "arrow.triangle.2.circlepath"
            color: "blue"
            detail: "Open the project's release page to compare versions and download an update."
            OpenButton {
                objectName: "releasesButton"
                onClicked: SettingsData.openReleases()
            }
        }
    }

    SettingsSection {
        title: "Data and diagnostics"
        SettingsRow {
            title: "Export backup"
            symbol: "square.and.arrow.up"
            color: "cyan"
            detail: "Save settings, clipboard history, shelf links and notes as JSON. API keys stay in Keychain."
            SettingsActionButton {
                objectName: "exportBackupButton"
                anchors.verticalCenter: parent ? parent.verticalCenter : undefined
                text: Kit.tr("Export")
                onClicked: SettingsData.exportBackup()
            }
        }
        SettingsRowRule {}
        SettingsRow {
            title: "Import backup"
            symbol: "square.and.arrow.down"
            color: "cyan"
            detail: "Replace the current settings and local content with a Tarvio backup."
            SettingsActionButton {
                objectName: "importBackupButton"
                anchors.verticalCenter: parent ? parent.verticalCenter : undefined
                text: Kit.tr("Import")
                onClicked: SettingsData.importBackup()
            }
        }
        SettingsRowRule {}
        SettingsRow {
            title: "Export diagnostics"
            symbol: "stethoscope"
            color: "orange"
            detail: "Save version, system and permission status without notes, clipboard text or API keys."
            SettingsActionButton {
                objectName: "exportDiagnosticsButton"
                anchors.verticalCenter: parent ? parent.verticalCenter : undefined
                text: Kit.tr("Export")
                onClicked: SettingsData.exportDiagnostics()
            }
        }
    }

    SettingsSection {
        title: "Support"
        SettingsRow {
            // The detail is an address, shown as it is.
            localized: true
            title: Kit.tr("Report an issue")
            symbol: "ladybug.fill"
            color: "pink"
            detail: SettingsData.supportMail
            OpenButton {
                objectName: "reportIssueButton"
                onClicked: SettingsData.reportIssue()
            }
        }
        SettingsRowRule {}
        SettingsRow {
            title: "Project source"
            symbol: "chevron.left.forwardslash.chevron.right"
            color: "gray"
            detail: "View the source repository."
            OpenButton {
                objectName: "projectSourceButton"
                onClicked: SettingsShell.openProjectPage("")
            }
        }
    }
}

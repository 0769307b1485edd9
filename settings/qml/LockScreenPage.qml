pragma ComponentBehavior: Bound
import QtQuick
import Tarvio.Ui
import Tarvio.Settings

// The Lock Screen & Privacy page: locking and its island and sounds, the
// identity check, lock photos and the camera guard.
Column {
    id: root
    width: parent ? parent.width : 560
    spacing: 18
    Component.onCompleted: SystemPages.refreshTouchId()

    component Action: SettingsActionButton {
        anchors.verticalCenter: parent ? parent.verticalCenter : undefined
    }
    component SoundRow: SettingsRow {
        id: sound
        property bool locked
        property string field
        symbol: "speaker.wave.2.fill"
        color: "purple"
        Row {
            anchors.verticalCenter: parent ? parent.verticalCenter : undefined
            spacing: 7
            SettingsActionButton {
                anchors.verticalCenter: parent.verticalCenter
                width: 24 + 22
                Accessible.name: Kit.tr("Preview sound")
                contentItem: Symbol { name: "play.fill"; size: 10; color: "white" }
                onClicked: SystemPages.previewLockSound(sound.locked)
            }
            IslandSwitch {
                anchors.verticalCenter: parent.verticalCenter
                isOn: (void SettingsBindings.revision, SettingsBindings.value(sound.field) === true)
                label: sound.shownTitle
                onToggled: (on) => SettingsBindings.setValue(sound.field, on)
            }
        }
    }

    SettingsSection {
        title: "Lock screen"
        SettingsRow {
            title: "Lock screen"
            symbol: "lock.fill"
            color: "indigo"
            detail: "Locks macOS. Your Mac password remains under the control of macOS."
            Action { text: Kit.tr("Lock"); onClicked: SystemPages.lockScreen() }
        }
        SettingsRowRule {}
        SettingsToggleRow {
            title: "Unlock island"
            symbol: "rectangle.topthird.inset.filled"
            color: "indigo"
            detail: "Show a short island after macOS unlocks."
            field: "lockScreenIslands"
        }
        SettingsRowRule {}
        SettingsRow {
            title: "Island preview"
            symbol: "play.fill"
            color: "indigo"
            Row {
                anchors.verticalCenter: parent ? parent.verticalCenter : undefined
                spacing: 7
                SettingsActionButton { text: Kit.tr("Lock"); onClicked: SystemPages.previewLockIsland(true) }
                SettingsActionButton { text: Kit.tr("Unlock"); onClicked: SystemPages.previewLockIsland(false) }
            }
        }
        SettingsRowRule {}
        SoundRow { title: "Lock sound"; locked: true; field: "lockScreenSoundOnLock" }
        SettingsRowRule {}
        SoundRow { title: "Unlock sound"; locked: false; field: "lockScreenSoundOnUnlock" }
    }

    SettingsSection {
        title: "Face Unlock"
        SettingsRow {
            title: "Webcam Face Unlock"
            symbol: "faceid"
            color: "orange"
            detail: "Tarvio does not scan faces or type your login password into the lock screen. A webcam match is not as secure as Touch ID."
            Text {
                anchors.verticalCenter: parent ? parent.verticalCenter : undefined
                text: Kit.tr("Unavailable")
                font: Kit.font(11, Font.Medium)
                color: UiStyle.white(0.55)
                textFormat: Text.PlainText
            }
        }
        SettingsRowRule {}
        SettingsRow {
            title: "Touch ID"
            symbol: "touchid"
            color: "green"
            detail: "Use macOS authentication inside Tarvio. This check does not unlock your Mac."
            Action {
                objectName: "touchIdButton"
                text: Kit.tr("Test Touch ID")
                enabled: SystemPages.touchIdAvailable
                onClicked: SystemPages.verifyTouchId()
            }
        }
        Text {
            objectName: "authenticationStatus"
            visible: text.length > 0
            x: 12
            width: parent ? parent.width - 24 : 376
            bottomPadding: 9
            text: SystemPages.authenticationStatus
            font: Kit.font(10)
            color: UiStyle.white(0.55)
            wrapMode: Text.Wrap
            horizontalAlignment: Text.AlignLeft
            textFormat: Text.PlainText
        }
    }

    SettingsSection {
        title: "Camera photos"
        SettingsRow {
            title: Kit.tr("Photo on lock")
            localized: true
            symbol: "camera.fill"
            color: "green"
            detail: SystemPages.photoOnLockDetail
            IslandSwitch {
                objectName: "photoOnLock"
                anchors.verticalCenter: parent ? parent.verticalCenter : undefined
                isOn: SystemPages.photoOnLock
                label: Kit.tr("Photo on lock")
                onToggled: (on) => SystemPages.setPhotoOnLock(on)
            }
        }
        SettingsRowRule {}
        SettingsRow {
            title: "Camera photos"
            symbol: "photo.on.rectangle.angled"
            color: "blue"
            detail: "See the photos of the camera mirror and the lock screen, or take a lock photo now."
            Row {
                spacing: 6
                anchors.verticalCenter: parent ? parent.verticalCenter : undefined
                SettingsActionButton {
                    objectName: "takeLockPhotoButton"
                    text: Kit.tr("Take photo")
                    onClicked: SystemPages.takeLockPhoto()
                }
                SettingsActionButton {
                    objectName: "openCameraPhotosButton"
                    text: Kit.tr("Open")
                    onClicked: SystemPages.openCameraPhotos()
                }
            }
        }
    }

    SettingsSection {
        title: "Camera Guard"
        SettingsToggleRow {
            title: "Camera use alerts"
            symbol: "video.badge.ellipsis"
            color: "orange"
            detail: "Show an island alert when macOS reports that a camera has started. Tarvio does not record video or stop another app."
            field: "cameraAlerts"
        }
        SettingsRowRule {}
        SettingsRow {
            objectName: "cameraStatus"
            title: "Camera status"
            symbol: SystemPages.cameraInUse ? "video.fill" : "video.slash.fill"
            color: SystemPages.cameraInUse ? "green" : "secondary"
            detail: SystemPages.cameraInUse ? "Camera in use on this Mac" : "No app is using a camera right now"
            Item {
                width: 15
                height: 9
                anchors.verticalCenter: parent ? parent.verticalCenter : undefined
                Accessible.name: Kit.tr(SystemPages.cameraInUse ? "Camera in use" : "Camera inactive")
                Rectangle {
                    width: 9
                    height: 9
                    radius: 4.5
                    color: SystemPages.cameraInUse ? SettingsPalette.named("green") : Qt.rgba(0.5, 0.5, 0.5, 0.6)
                }
            }
        }
        SettingsRowRule {}
        SettingsRow {
            title: "Camera permissions"
            symbol: "video.fill"
            color: "orange"
            detail: "Review which apps can access a camera in macOS System Settings."
            Action { text: Kit.tr("Open"); onClicked: PermissionsPage.openCameraPane() }
        }
        SettingsRowRule {}
        SettingsRow {
            title: "Preview alert"
            symbol: "play.fill"
            color: "orange"
            Action { text: Kit.tr("Show"); onClicked: SystemPages.previewCamera() }
        }
    }
}

pragma ComponentBehavior: Bound
import QtQuick
import Tarvio.Ui
import Tarvio.Settings

// The Behavior page: opening, closing, visibility, two global shortcuts
// and the file-drop preview. Every row writes its field at once.
Column {
    id: root
    readonly property var page: BehaviorPageModel
    readonly property bool hoverOpens: (void SettingsBindings.revision, SettingsBindings.value("openOnHover") === true)
    spacing: 18

    Component.onCompleted: root.page.refresh()

    SettingsSection {
        title: "Opening"
        SettingsToggleRow {
            title: "Expand on Hover"; symbol: "cursorarrow.motionlines"; color: "blue"
            detail: "Open the panel when the pointer rests on the closed pill"
            field: "openOnHover"
        }
        SettingsRowRule {}
        SettingsSliderRow {
            objectName: "hoverDelay"
            title: "Hover Delay"; symbol: "timer"; color: "blue"
            detail: "Wait this long before opening, to avoid opening on the way to the menu bar"
            field: "hoverOpenDelay"; from: 0; to: 1; step: 0.05; format: "%.2fs"
            enabled: root.hoverOpens
        }
        SettingsRowRule {}
        SettingsToggleRow {
            title: "Require Double-Click"; symbol: "cursorarrow.click.2"; color: "indigo"
            detail: "Use two clicks to expand the collapsed notch; notification actions stay single-click"
            field: "requireDoubleClick"
        }
        SettingsRowRule {}
        SettingsToggleRow {
            title: "Hover Top to Open"; symbol: "arrow.down.to.line"; color: "pink"
            detail: "Reach the top-center of the screen to open the expanded panel — even when the pill is hidden or the notch is masked"
            field: "openOnTopEdgeHover"
        }
        SettingsRowRule {}
        SettingsToggleRow {
            title: "Swipe Gestures"; symbol: "hand.draw.fill"; color: "orange"
            detail: "Two fingers on the notch: swipe down to open, up to close, sideways on the media island to change track"
            field: "swipeToOpen"
        }
        SettingsRowRule {}
        SettingsRow {
            title: "Default Tab"; symbol: "square.on.square"; color: "blue"
            detail: "Which tab the panel opens on after it has been closed a while"
            SettingsPopup {
                objectName: "defaultTab"
                width: 180
                options: root.page.defaultTabOptions
                // Read revision in the condition: as "(void revision, value)"
                // the compiled binding kept no dependency on it and the box
                // never followed a pick.
                selection: SettingsBindings.revision >= 0 ? SettingsBindings.value("defaultTab") : undefined
                onPicked: (v) => SettingsBindings.setValue("defaultTab", v)
            }
        }
    }

    SettingsSection {
        title: "Closing"
        SettingsToggleRow {
            title: "Auto Collapse"; symbol: "rectangle.compress.vertical"; color: "cyan"
            detail: "Close the panel after the pointer leaves, or after the idle timeout"
            field: "closeOnMouseExit"
        }
        SettingsRowRule {}
        SettingsSliderRow {
            objectName: "collapseDelay"
            title: "Collapse Delay"; symbol: "timer"; color: "cyan"
            detail: "Wait this long after the pointer leaves the panel"
            field: "hoverCloseDelay"; from: 0; to: 10; step: 0.1
            textOf: (v) => (void SettingsBindings.revision, root.page.collapseDelay(v))
        }
        SettingsRowRule {}
        SettingsSliderRow {
            objectName: "idleTimeout"
            title: "Idle Timeout"; symbol: "eye"; color: "cyan"
            detail: "Closes a panel the pointer is parked on. Set to Never to keep it open while hovered."
            field: "idleTimeoutSeconds"; from: 0; to: 300; step: 5
            textOf: (v) => (void SettingsBindings.revision, root.page.idleTimeout(v))
        }
    }

    SettingsSection {
        title: "Visibility"
        SettingsRow {
            title: "Show on"; symbol: "display"; color: "cyan"
            SettingsPopup {
                objectName: "showOn"
                width: 185
                options: root.page.displayOptions
                selection: SettingsBindings.revision >= 0 ? SettingsBindings.value("displayID") : undefined
                onPicked: (v) => SettingsBindings.setValue("displayID", v)
            }
        }
        SettingsRowRule {}
        SettingsToggleRow {
            title: "Invisible Until Hover"; symbol: "eye.slash"; color: "gray"
            detail: "Hide the resting pill completely — it only appears while you’re hovering the notch area. Music, timers, calls and notifications still show as normal."
            field: "hideUntilHover"
        }
        SettingsRowRule {}
        SettingsToggleRow {
            title: "Hide if Menus Overlap"; symbol: "menubar.rectangle"; color: "orange"
            detail: "Hide the notch when your menu bar items collide with it"
            field: "hideWhenMenuOverlaps"
        }
        SettingsRowRule {}
        SettingsToggleRow { title: "Show in Dock"; symbol: "dock.rectangle"; color: "blue"; field: "showInDock" }
        SettingsRowRule {}
        SettingsToggleRow { title: "Hide in Full Screen"; symbol: "rectangle.inset.filled"; color: "blue"; field: "hideInFullscreen" }
        SettingsRowRule {}
        SettingsSegmentedRow {
            title: "Hide for"; symbol: "play.rectangle.fill"; color: "blue"
            field: "fullscreenHideMode"
            options: [{title: Kit.tr("Always"), value: "Always"}, {title: Kit.tr("Media application"), value: "Media application"}]
        }
        SettingsRowRule {}
        SettingsToggleRow {
            title: "Reveal on Hover"; symbol: "cursorarrow.motionlines"; color: "cyan"
            detail: "While hidden in full screen, touch the top-center of the screen to slide Tarvio open — like the menu bar"
            field: "revealInFullscreen"
        }
        SettingsRowRule {}
        // X11 cannot keep a window out of a capture: the promise is not made.
        SettingsToggleRow {
            objectName: "hideFromCapture"
            title: "Hide from Screen Capture"; symbol: "eye.slash.fill"; color: "purple"
            detail: "Not available on this system."
            field: "hideDuringScreenCapture"
            enabled: false
        }
        SettingsRowRule {}
        SettingsToggleRow {
            title: "Hide While Mirroring"; symbol: "rectangle.on.rectangle.slash.fill"; color: "purple"
            detail: "Screen mirroring copies the whole display, so capture exclusion can’t hide the pill on a projector — this hides it outright while mirroring is on"
            field: "hideDuringScreenMirroring"
        }
    }

    SettingsSection {
        title: "Shortcuts"
        SettingsRow {
            title: "Quick actions"; symbol: "command"; color: "gray"
            detail: "Open the command palette from any app."
            GlobalShortcutRecorder { shortcutAction: "palette" }
        }
        SettingsRowRule {}
        SettingsRow {
            title: "Open settings from any app"; symbol: "gearshape.fill"; color: "gray"
            GlobalShortcutRecorder { shortcutAction: "settings" }
        }
    }

    SettingsSection {
        title: "File drop"
        SettingsToggleRow {
            title: "Preview on hover"; symbol: "doc.on.doc"; color: "blue"
            detail: "Show a drop preview when dragging files over the island."
            field: "fileDropPreview"
        }
    }
}

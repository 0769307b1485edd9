import QtQuick
import QtQuick.Dialogs
import Tarvio.Ui
import Tarvio.Timer

// The timer tab: the mode switch over the face the model's state chooses.
Item {
    id: root
    // View-local state, fresh each time the tab is shown.
    property bool customTimer: false
    property bool importingCharacter: false
    property bool showingWeek: false

    readonly property string face: TimerModel.face
    readonly property bool switchShown: TimerModel.modeSwitchShown

    function tabShown() { TimerModel.viewShown() }
    Component.onCompleted: tabShown()

    Item {
        id: reader
        anchors.fill: parent
        anchors.leftMargin: TimerModel.pomodoro && !TimerModel.started ? -2 : 1.5
        anchors.rightMargin: anchors.leftMargin

        readonly property real faceHeight: Math.max((switchShown ? height - 39 : height), 1)

        Column {
            anchors.fill: parent
            spacing: 9

            IslandSegments {
                objectName: "modeSwitch"
                visible: root.switchShown
                anchors.horizontalCenter: parent.horizontalCenter
                width: 176
                options: ["Standard", "Pomodoro"]
                selection: TimerModel.mode
                reduceMotion: TimerModel.reduceMotion
                onChosen: option => {
                    TimerModel.chooseMode(option)
                    root.customTimer = false
                }
            }

            // The face at its own height when it fits, else scrolling.
            Flickable {
                id: fit
                width: parent.width
                height: reader.faceHeight
                contentWidth: width
                contentHeight: Math.max(loader.implicitHeight, height)
                interactive: loader.implicitHeight > height
                boundsBehavior: Flickable.StopAtBounds
                clip: true
                Loader {
                    id: loader
                    objectName: "face"
                    width: fit.width
                    height: Math.max(implicitHeight, fit.height)
                    sourceComponent: {
                        switch (root.face) {
                        case "completed": return completedFace
                        case "runningPomodoro": return runningPomodoroFace
                        case "runningTimer": return runningTimerFace
                        case "pomodoroSetup": return pomodoroFace
                        default: return setupFace
                        }
                    }
                }
            }
        }
    }

    Component {
        id: completedFace
        Item {
            implicitHeight: card.implicitHeight
            CompletedPomodoro {
                id: card
                width: parent.width
                anchors.verticalCenter: parent.verticalCenter
            }
        }
    }
    Component { id: runningPomodoroFace; RunningPomodoro {} }
    Component { id: runningTimerFace; RunningTimer {} }
    Component {
        id: pomodoroFace
        PomodoroSetup {
            availableHeight: reader.faceHeight
            showingWeek: root.showingWeek
            onShowingWeekRequested: open => root.showingWeek = open
            onImportRequested: root.importingCharacter = true
        }
    }
    Component {
        id: setupFace
        TimerSetup {
            custom: root.customTimer
            onCustomRequested: on => root.customTimer = on
        }
    }

    // The importer exists only while it is open.
    Loader {
        active: root.importingCharacter
        sourceComponent: FileDialog {
            title: Kit.tr("Add character image")
            nameFilters: [Kit.tr("Images") + " (*.png *.jpg *.jpeg *.gif *.webp *.bmp *.tif *.tiff *.PNG *.JPG *.JPEG)"]
            fileMode: FileDialog.OpenFile
            Component.onCompleted: open()
            onAccepted: {
                const picked = selectedFile
                root.importingCharacter = false
                TimerModel.importCharacter(picked)
            }
            onRejected: root.importingCharacter = false
        }
    }
}

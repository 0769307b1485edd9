import QtQuick
import Tarvio.Ui as Ui
import Tarvio.Island
import Tarvio.System as Sys

// The header popover that wins by priority, under the action that
// published its bounds; the pointer over it keeps it open.
Item {
    id: root
    objectName: "popoverLayer"
    readonly property var placement: PanelView.popover
    readonly property string popoverId: placement.id !== undefined ? placement.id : ""
    readonly property var files: ({ caffeine: "qrc:/qt/qml/Tarvio/System/KeepAwakePanel.qml",
                                    battery: "qrc:/qt/qml/Tarvio/System/BatteryPanel.qml",
                                    microphones: "qrc:/qt/qml/Tarvio/System/MicrophonePanel.qml",
                                    statistics: "qrc:/qt/qml/Tarvio/Info/StatisticsPanel.qml" })
    readonly property var leastForms: ({
        statistics: { title: "System statistics", symbol: "cpu" },
        volume: { title: "Volume", symbol: "speaker.wave.2.fill" },
        microphones: { title: "Microphones", symbol: "mic.fill" },
        caffeine: { title: "Keep awake", symbol: "cup.and.saucer.fill" }
    })
    readonly property url file: files[popoverId] !== undefined ? Qt.resolvedUrl(files[popoverId]) : ""
    readonly property bool fileAvailable: file.toString().length > 0 && IslandRootModel.hasFace(file)
    // A qualified singleton without an instance still reads as its type.
    readonly property bool volumeShown: Sys.SystemVolume !== null && Sys.SystemVolume.muteSymbol !== undefined

    Item {
        id: popover
        objectName: "popover-" + root.popoverId
        visible: root.popoverId.length > 0
        x: root.placement.x !== undefined ? root.placement.x : 0
        y: root.placement.y !== undefined ? root.placement.y : 0
        width: root.placement.width !== undefined ? root.placement.width : 0
        height: content.item ? content.item.implicitHeight : 0

        HoverHandler {
            onHoveredChanged: IslandRootModel.actions.popoverHovered(hovered)
        }

        Loader {
            id: content
            width: parent.width
            active: popover.visible
            sourceComponent: root.fileAvailable ? fileComponent : (root.popoverId === "volume" && root.volumeShown ? volumeComponent : leastComponent)
        }
    }

    Component {
        id: fileComponent
        HeaderPopoverCard {
            id: holder
            implicitHeight: fileView.item ? fileView.item.implicitHeight : 0
            Loader {
                id: fileView
                width: holder.width
                source: root.file
                onLoaded: {
                    if (item.hasOwnProperty("availableHeight"))
                        item.availableHeight = Qt.binding(() => root.placement.availableHeight)
                }
            }
            // The system area's popovers show the header's texts and hand
            // the choices back.
            Binding {
                target: fileView.item
                property: "info"
                value: root.popoverId === "caffeine" ? IslandHeader.keepAwake : IslandHeader.microphones
                when: fileView.item !== null && (root.popoverId === "caffeine" || root.popoverId === "microphones")
            }
            Connections {
                target: root.popoverId === "caffeine" ? fileView.item : null
                function onPresetChosen(minutes) { IslandHeader.keepAwakeFor(minutes) }
                function onUntilStoppedChosen() { IslandHeader.keepAwakeUntilStopped() }
            }
        }
    }

    component PopoverCard: Item {
        Ui.TarvioGlass { anchors.fill: parent; radius: 12 }
        Rectangle {
            anchors.fill: parent
            radius: 12
            color: "transparent"
            border.width: 0.7
            border.color: Ui.UiStyle.white(0.12)
        }
    }

    Component {
        id: volumeComponent
        PopoverCard {
            implicitHeight: 42 + 24
            Sys.VolumePanel {
                x: 12
                y: 12
                width: parent.width - 24
                panel: Sys.SystemVolume
            }
        }
    }

    Component {
        id: leastComponent
        PopoverCard {
            id: least
            readonly property var form: root.leastForms[root.popoverId] !== undefined ? root.leastForms[root.popoverId]
                                                                              : { title: "", symbol: "" }
            implicitHeight: 56
            Row {
                x: 14
                anchors.verticalCenter: parent.verticalCenter
                spacing: 10
                Ui.Symbol {
                    anchors.verticalCenter: parent.verticalCenter
                    name: least.form.symbol
                    size: 15
                }
                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    text: Ui.Kit.tr(least.form.title)
                    color: "white"
                    font: Ui.Kit.font(13, Font.DemiBold)
                    textFormat: Text.PlainText
                }
            }
        }
    }
}

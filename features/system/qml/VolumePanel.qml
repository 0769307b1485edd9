pragma ComponentBehavior: Bound
import QtQuick
import Tarvio.Ui
import Tarvio.System

// Mute, volume, percentage and the output-device menu on one glass capsule.
Item {
    id: root
    required property VolumePanelModel panel

    implicitWidth: 320
    implicitHeight: 42

    TarvioGlass { anchors.fill: parent; radius: 21 }
    Row {
        anchors.fill: parent
        anchors.leftMargin: 10
        anchors.rightMargin: 10
        spacing: 9
        IslandPressButton {
            id: mute
            objectName: "muteButton"
            anchors.verticalCenter: parent.verticalCenter
            Accessible.name: Kit.tr(root.panel.muteLabel)
            onClicked: root.panel.toggleMute()
            contentItem: Item {
                implicitWidth: 30
                implicitHeight: 30
                Rectangle {
                    anchors.fill: parent
                    radius: 15
                    color: UiStyle.white(0.08)
                    border.width: 0.7
                    border.color: UiStyle.white(0.12)
                }
                Symbol {
                    anchors.centerIn: parent
                    name: root.panel.muteSymbol
                    size: 11
                }
            }
        }
        PrecisionSlider {
            anchors.verticalCenter: parent.verticalCenter
            width: parent.width - mute.width - percent.width - outputMenu.width - 3 * 9
            value: root.panel.volume
            from: 0
            to: 1
            step: 0.01
            tint: "#ff2d55"
            accessibleName: Kit.tr("System volume")
            onValueWritten: (v) => root.panel.setVolume(v)
        }
        Text {
            id: percent
            width: 36
            anchors.verticalCenter: parent.verticalCenter
            horizontalAlignment: Text.AlignRight
            text: root.panel.percentText
            font: Kit.font(10, Font.DemiBold, Typography.Monospaced)
            color: UiStyle.white(0.62)
            textFormat: Text.PlainText
        }
        NativeHeaderMenu {
            id: outputMenu
            width: 25
            height: 30
            anchors.verticalCenter: parent.verticalCenter
            title: Kit.tr("Audio output")
            symbol: "chevron.down"
            pointSize: 9
            items: root.panel.outputs.map(o => ({ title: o.title, selected: o.selected,
                                                   action: () => root.panel.chooseOutput(o.id) }))
            onTracking: (open, inside) => {
                if (open)
                    root.panel.reloadOutputs()
                root.panel.menuTracking(open, inside)
            }
        }
    }
}

import QtQuick
import QtQuick.Layouts
import Tarvio.Ui
import Tarvio.System

// The output volume with a slider that applies every step.
IslandCard {
    id: root
    objectName: "volumeCard"
    readonly property var volume: SystemCards.volume
    // The card's label {symbol, color}, set by the grid.
    property var info: ({ symbol: "speaker.wave.3.fill", color: "white" })
    padding: 12

    ColumnLayout {
        anchors.fill: parent
        spacing: 14
        HomeCardLabel {
            symbol: root.info.symbol
            text: root.volume.title
            color: root.info.color
        }
        Item { Layout.fillHeight: true }
        Text {
            text: root.volume.percent
            color: "white"
            font: Kit.font(28, Font.Medium)
            textFormat: Text.PlainText
        }
        PrecisionSlider {
            objectName: "volumeSlider"
            Layout.fillWidth: true
            value: root.volume.level
            from: 0
            to: 1
            step: 0.01
            tint: "#0a84ff"
            accessibleName: root.volume.accessibleName
            onValueWritten: (v) => SystemCards.volumeSliderMoved(v)
        }
    }
}

import QtQuick
import QtQuick.Layouts
import Tarvio.Ui
import Tarvio.Island

// The output volume with a slider that applies every step.
IslandCard {
    id: root
    objectName: "volumeCard"
    readonly property var volume: HomeCards.volume
    readonly property var info: HomeCards.card("volume")
    padding: 12

    ColumnLayout {
        anchors.fill: parent
        spacing: 14
        HomeCardLabel {
            symbol: root.info.symbol
            text: root.info.title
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
            onValueWritten: (v) => IslandRootModel.actions.volumeSliderMoved(v)
        }
    }
}

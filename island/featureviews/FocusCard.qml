import QtQuick
import QtQuick.Layouts
import Tarvio.Ui
import Tarvio.Island

// The countdown as the model's tick publishes it.
HomeContentCard {
    id: root
    objectName: "focusCard"
    readonly property var timer: HomeCards.focus
    rowSpacing: 10
    onClicked: IslandRootModel.actions.focusCardClicked()

    HomeCardLabel {
        symbol: root.timer.symbol
        text: root.timer.title
        color: IslandRootModel.timerTint
    }
    Item { Layout.fillHeight: true }
    Text {
        text: root.timer.time
        color: IslandRootModel.timerTint
        font: Kit.font(29, Font.Medium)
        textFormat: Text.PlainText
    }
    Text {
        Layout.fillWidth: true
        text: root.timer.status
        color: Qt.rgba(1, 1, 1, 0.45)
        font: Kit.font(10)
        textFormat: Text.PlainText
        elide: Text.ElideRight
    }
}

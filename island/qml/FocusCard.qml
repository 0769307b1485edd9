import QtQuick
import QtQuick.Layouts
import Tarvio.Ui
import Tarvio.Island

// The countdown as the model's tick publishes it.
HomeContentCard {
    id: root
    objectName: "focusCard"
    readonly property var focus: HomeCards.focus
    spacing: 10
    onClicked: IslandRootModel.actions.focusCardClicked()

    HomeCardLabel {
        symbol: root.focus.symbol
        text: root.focus.title
        color: IslandRootModel.timerTint
    }
    Item { Layout.fillHeight: true }
    Text {
        text: root.focus.time
        color: IslandRootModel.timerTint
        font: Kit.font(29, Font.Medium)
        textFormat: Text.PlainText
    }
    Text {
        Layout.fillWidth: true
        text: root.focus.status
        color: Qt.rgba(1, 1, 1, 0.45)
        font: Kit.font(10)
        textFormat: Text.PlainText
        elide: Text.ElideRight
    }
}

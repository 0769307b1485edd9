import QtQuick
import QtQuick.Layouts
import Tarvio.Ui
import Tarvio.Info

// Local conditions; a click refreshes at once and may ask for location.
HomeContentCard {
    id: root
    objectName: "weatherCard"
    readonly property var weather: InfoCards.weather
    rowSpacing: 8
    Accessible.name: root.weather.accessibleName
    onClicked: InfoCards.weatherCardClicked()

    RowLayout {
        Layout.fillWidth: true
        Symbol { name: root.weather.symbol; size: 23 }
        Item { Layout.fillWidth: true }
        Text {
            text: root.weather.temperature
            color: "white"
            font: Kit.font(18, Font.DemiBold)
            textFormat: Text.PlainText
        }
    }
    Item { Layout.fillHeight: true }
    Text {
        Layout.fillWidth: true
        text: root.weather.summary
        color: Qt.rgba(1, 1, 1, 0.55)
        font: Kit.font(11, Font.DemiBold)
        textFormat: Text.PlainText
        elide: Text.ElideRight
    }
}

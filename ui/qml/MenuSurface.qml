import QtQuick
import Tarvio.Ui

// The dark surface behind the island's menus.
Rectangle {
    implicitWidth: 180
    color: Qt.rgba(0.16, 0.16, 0.17, 0.98)
    radius: 8
    border.width: 0.7
    border.color: UiStyle.white(0.14)
}

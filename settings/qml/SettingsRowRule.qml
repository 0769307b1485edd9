import QtQuick
import Tarvio.Ui

// The hairline between two rows, starting 44 from the box's leading edge.
Item {
    width: parent ? parent.width : 400
    implicitHeight: 0.5
    height: 0.5
    Rectangle {
        anchors { fill: parent; leftMargin: 44 }
        color: UiStyle.white(0.1)
    }
}

pragma ComponentBehavior: Bound
import QtQuick
import Tarvio.Ui
import Tarvio.Island

// A card's size in edit mode: columns and rows, each with a minus and a
// plus; the model keeps the result within the limits.
Rectangle {
    id: root
    property string widget
    readonly property var size: { void HomeCards.revision; return AppModel.widgetSize(root.widget) }
    objectName: "homeSize_" + widget

    implicitWidth: row.implicitWidth + 18
    implicitHeight: 24
    radius: 12
    color: Qt.rgba(1, 1, 1, 0.88)

    component Step: FullHitButton {
        id: step
        property string symbol
        property int which
        objectName: "homeSize_" + root.widget + "_" + which
        onClicked: IslandRootModel.actions.stepWidgetSize(root.widget, which)
        contentItem: Item {
            implicitWidth: 14
            implicitHeight: 20
            Symbol { anchors.centerIn: parent; name: step.symbol; size: 10; color: "black" }
        }
    }

    Row {
        id: row
        anchors.centerIn: parent
        spacing: 7
        Step { anchors.verticalCenter: parent.verticalCenter; symbol: "minus"; which: 0 }
        Text {
            objectName: "homeSizeColumns"
            anchors.verticalCenter: parent.verticalCenter
            text: "\u2194 " + (root.size.columns || 1)
            color: "black"
            font: Kit.font(10, Font.DemiBold)
            textFormat: Text.PlainText
        }
        Step { anchors.verticalCenter: parent.verticalCenter; symbol: "plus"; which: 1 }
        Rectangle { anchors.verticalCenter: parent.verticalCenter; width: 1; height: 13; color: Qt.rgba(0, 0, 0, 0.25) }
        Step { anchors.verticalCenter: parent.verticalCenter; symbol: "minus"; which: 2 }
        Text {
            objectName: "homeSizeRows"
            anchors.verticalCenter: parent.verticalCenter
            text: "\u2195 " + (root.size.rows || 1)
            color: "black"
            font: Kit.font(10, Font.DemiBold)
            textFormat: Text.PlainText
        }
        Step { anchors.verticalCenter: parent.verticalCenter; symbol: "plus"; which: 3 }
    }
}

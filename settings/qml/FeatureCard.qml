pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Templates as T
import Tarvio.Ui

// One card of the Features page. The icon and the text open the card's
// page; the state control, where the card has one, switches the feature.
Rectangle {
    id: root
    required property var card
    property real cardHeight: 112
    signal selected()
    signal switched(bool on)

    height: cardHeight
    radius: 12
    color: UiStyle.grey(0.145)

    component Icon: Rectangle {
        width: 30
        height: 30
        radius: 8
        color: UiStyle.white(0.095)
        Symbol {
            anchors.centerIn: parent
            name: root.card.symbol
            size: 16
            color: UiStyle.white(0.62)
        }
    }
    component CardText: Column {
        spacing: 3
        Text {
            objectName: "cardTitle"
            width: parent.width
            text: Kit.tr(root.card.id)
            font: Kit.font(12, Font.DemiBold)
            color: "white"
            wrapMode: Text.Wrap
            maximumLineCount: 2
            elide: Text.ElideRight
            horizontalAlignment: Text.AlignLeft
            textFormat: Text.PlainText
        }
        Text {
            width: parent.width
            text: Kit.tr(root.card.detail)
            font: Kit.font(10)
            color: UiStyle.white(0.55)
            wrapMode: Text.Wrap
            maximumLineCount: 5
            elide: Text.ElideRight
            horizontalAlignment: Text.AlignLeft
            textFormat: Text.PlainText
        }
    }

    Item {
        anchors { fill: parent; margins: 11 }
        clip: true

        // With a switch: icon, text and control side by side.
        Row {
            visible: root.card.hasSwitch
            width: parent.width
            spacing: 10
            T.AbstractButton {
                objectName: "cardIcon"
                implicitWidth: 30
                implicitHeight: 30
                Accessible.name: Kit.tr(root.card.id)
                contentItem: Icon {}
                onClicked: root.selected()
            }
            T.AbstractButton {
                objectName: "cardText"
                width: parent.width - 40 - stateControl.width - 10
                implicitHeight: cardText.implicitHeight
                contentItem: CardText { id: cardText; width: parent.width }
                onClicked: root.selected()
            }
            FeatureStateControl {
                id: stateControl
                objectName: "cardState"
                title: root.card.id
                isOn: root.card.isOn
                onSwitched: (on) => root.switched(on)
            }
        }

        // Without one: the whole card is one button with a chevron.
        T.AbstractButton {
            objectName: "cardButton"
            visible: !root.card.hasSwitch
            width: parent.width
            height: parent.height
            onClicked: root.selected()
            contentItem: Item {
                Row {
                    width: parent.width
                    spacing: 10
                    Icon {}
                    CardText { width: parent.width - 40 - 10 - chevron.width }
                    Symbol { id: chevron; name: "chevron.right"; size: 9; color: UiStyle.white(0.38) }
                }
            }
        }
    }

    Rectangle {
        anchors.fill: parent
        radius: 12
        color: "transparent"
        border.width: 0.8
        border.color: UiStyle.white(0.075)
    }
}

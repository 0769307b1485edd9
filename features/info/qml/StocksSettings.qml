pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic as C
import Tarvio.Ui
import Tarvio.Info

// The Stocks settings page: the tab's switch, the ticker line, one card per
// entry with its move, removal and two thresholds, and a preview of the tab.
// The page's typing and its add are forgotten when the page goes.
Column {
    id: root
    objectName: "stocksSettings"
    width: parent ? parent.width : 560
    spacing: 14
    Component.onCompleted: Stocks.appeared()

    StocksPage { id: page }

    Item {
        width: root.width
        height: Math.max(showLabel.implicitHeight, showSwitch.implicitHeight)
        Text {
            id: showLabel
            anchors { left: parent.left; right: showSwitch.left; rightMargin: 16; verticalCenter: parent.verticalCenter }
            text: Kit.tr("Show Stocks tab")
            color: "white"
            font: Kit.font(12)
            wrapMode: Text.Wrap
            textFormat: Text.PlainText
        }
        IslandSwitch {
            id: showSwitch
            objectName: "stocksTabSwitch"
            anchors { right: parent.right; verticalCenter: parent.verticalCenter }
            isOn: Stocks.tabShown
            label: showLabel.text
            onToggled: (on) => Stocks.setTabShown(on)
        }
    }

    Row {
        spacing: 8
        IslandTextField {
            id: tickerField
            objectName: "stocksTicker"
            anchors.verticalCenter: parent.verticalCenter
            width: Math.min(320, root.width - addButton.width - 40)
            placeholderText: Kit.tr("Ticker, for example AAPL or BTC-USD")
            text: page.ticker
            onTextEdited: page.ticker = text
            onAccepted: page.add()
        }
        SettingsActionButton {
            id: addButton
            objectName: "stocksAdd"
            anchors.verticalCenter: parent.verticalCenter
            horizontalPadding: 11
            minimumHeight: 24
            enabled: page.canAdd
            opacity: enabled ? 1 : 0.45
            text: Kit.tr("Add")
            onClicked: page.add()
        }
        C.BusyIndicator {
            anchors.verticalCenter: parent.verticalCenter
            visible: page.adding
            running: page.adding
            width: 18; height: 18
        }
    }

    Text {
        objectName: "stocksAddError"
        visible: page.error.length > 0
        width: root.width
        wrapMode: Text.Wrap
        text: page.error
        color: "orange"
        font: Kit.font(11)
        textFormat: Text.PlainText
    }

    Repeater {
        model: Stocks.rows
        delegate: Rectangle {
            id: card
            required property string symbol
            required property string name
            required property bool first
            width: root.width
            height: cardColumn.implicitHeight + 24
            radius: 8
            color: UiStyle.white(0.04)
            Column {
                id: cardColumn
                x: 12; y: 12
                width: parent.width - 24
                spacing: 10
                Item {
                    width: parent.width
                    height: Math.max(moveUp.height, symbolText.implicitHeight)
                    Row {
                        anchors { left: parent.left; right: buttons.left; rightMargin: 8; verticalCenter: parent.verticalCenter }
                        spacing: 6
                        Text {
                            id: symbolText
                            text: card.symbol
                            color: "white"
                            font: Kit.font(12, Font.DemiBold)
                            textFormat: Text.PlainText
                        }
                        Text {
                            width: parent.width - symbolText.width - 6
                            text: card.name
                            color: UiStyle.white(0.55)
                            font: Kit.font(12)
                            elide: Text.ElideRight
                            maximumLineCount: 1
                            textFormat: Text.PlainText
                        }
                    }
                    Row {
                        id: buttons
                        anchors { right: parent.right; verticalCenter: parent.verticalCenter }
                        spacing: 6
                        SettingsActionButton {
                            id: moveUp
                            objectName: "moveUp_" + card.symbol
                            horizontalPadding: 11
                            minimumHeight: 24
                            enabled: !card.first
                            opacity: enabled ? 1 : 0.45
                            Accessible.name: Kit.tr("Move up")
                            contentItem: Symbol { name: "arrow.up"; size: 11; color: "white" }
                            onClicked: Stocks.moveUp(card.symbol)
                        }
                        SettingsActionButton {
                            objectName: "remove_" + card.symbol
                            horizontalPadding: 11
                            minimumHeight: 24
                            text: Kit.tr("Remove")
                            onClicked: Stocks.remove(card.symbol)
                        }
                    }
                }
                Row {
                    spacing: 18
                    StockThresholdEntry { title: Kit.tr("Alert above"); symbol: card.symbol; above: true }
                    StockThresholdEntry { title: Kit.tr("Alert below"); symbol: card.symbol; above: false }
                }
            }
        }
    }

    StocksView {
        visible: !Stocks.empty
        width: root.width
        height: Math.max(150, Math.min(250, implicitHeight > 0 ? implicitHeight : 200))
    }
}

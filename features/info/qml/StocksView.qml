pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Shapes
import Tarvio.Ui
import Tarvio.Info

// The Stocks tab: one row per watchlist entry with its sparkline, price and
// change, an error line and the source's footer. Each showing asks the
// service for a refresh.
IslandScrollView {
    id: root
    objectName: "stocksView"
    readonly property color green: "#30D158"
    readonly property color red: "#FF453A"
    width: parent ? parent.width : 420
    height: parent ? parent.height : 240
    function tabShown() { Stocks.appeared() }
    Component.onCompleted: tabShown()

    Column {
        width: root.width
        spacing: 9

        Column {
            objectName: "stocksEmpty"
            visible: Stocks.empty
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 9
            Text {
                anchors.horizontalCenter: parent.horizontalCenter
                text: Kit.tr("Add a ticker in Stocks settings")
                color: UiStyle.white(0.55)
                font: Kit.font(12)
                textFormat: Text.PlainText
            }
            GlassPill {
                objectName: "stocksOpenSettings"
                anchors.horizontalCenter: parent.horizontalCenter
                accent: "white"
                prominent: false
                text: Kit.tr("Open Settings")
                onClicked: Stocks.openSettings()
            }
        }

        Repeater {
            model: Stocks.rows
            delegate: Item {
                id: row
                required property string symbol
                required property string name
                required property string badge
                required property bool hasQuote
                required property string price
                required property string change
                required property bool up
                required property var line
                width: root.width - 24
                x: 12
                height: content.implicitHeight + 20

                TarvioGlass { anchors.fill: parent; radius: 10; tint: "transparent" }
                Row {
                    id: content
                    x: 10
                    y: 10
                    width: parent.width - 20
                    spacing: 12
                    Rectangle {
                        width: 34; height: 34; radius: 8
                        anchors.verticalCenter: parent.verticalCenter
                        color: UiStyle.white(0.09)
                        Text {
                            anchors.centerIn: parent
                            text: row.badge
                            color: "white"
                            font: Kit.font(16, Font.Bold)
                            textFormat: Text.PlainText
                        }
                    }
                    Column {
                        anchors.verticalCenter: parent.verticalCenter
                        width: content.width - 34 - 24 - trailing.width - 10
                        spacing: 3
                        Text {
                            text: row.symbol
                            color: "white"
                            font: Kit.font(12, Font.DemiBold)
                            textFormat: Text.PlainText
                        }
                        Text {
                            width: parent.width
                            text: row.name
                            color: UiStyle.white(0.55)
                            font: Kit.font(9)
                            elide: Text.ElideRight
                            maximumLineCount: 1
                            textFormat: Text.PlainText
                        }
                    }
                    Row {
                        id: trailing
                        anchors.verticalCenter: parent.verticalCenter
                        spacing: 12
                        Shape {
                            objectName: "sparkline"
                            visible: row.hasQuote
                            width: 60; height: 28
                            anchors.verticalCenter: parent.verticalCenter
                            ShapePath {
                                strokeColor: row.up ? root.green : root.red
                                strokeWidth: 1.5
                                fillColor: "transparent"
                                capStyle: ShapePath.FlatCap
                                joinStyle: ShapePath.MiterJoin
                                miterLimit: 10
                                PathPolyline { path: row.line }
                            }
                        }
                        Column {
                            visible: row.hasQuote
                            anchors.verticalCenter: parent.verticalCenter
                            spacing: 3
                            Text {
                                anchors.right: parent.right
                                text: row.price
                                color: "white"
                                font: Kit.font(12, Font.DemiBold)
                                textFormat: Text.PlainText
                            }
                            Text {
                                anchors.right: parent.right
                                text: row.change
                                color: row.up ? root.green : root.red
                                font: Kit.font(10)
                                textFormat: Text.PlainText
                            }
                        }
                        Text {
                            visible: !row.hasQuote
                            anchors.verticalCenter: parent.verticalCenter
                            text: "—"
                            color: UiStyle.white(0.55)
                            font: Kit.font(12)
                            textFormat: Text.PlainText
                        }
                    }
                }
            }
        }

        Text {
            objectName: "stocksError"
            visible: Stocks.errorText.length > 0
            width: root.width - 24
            x: 12
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            text: Stocks.errorText
            color: "orange"
            font: Kit.font(10)
            textFormat: Text.PlainText
        }
        Text {
            objectName: "stocksFooter"
            visible: Stocks.footer.length > 0
            anchors.horizontalCenter: parent.horizontalCenter
            text: Stocks.footer
            color: UiStyle.white(0.55)
            font: Kit.font(9)
            textFormat: Text.PlainText
        }
    }
}

pragma ComponentBehavior: Bound
import QtQuick
import Tarvio.Ui
import Tarvio.Island

// The permission guide and the feature tour at their least: the title and
// the way out, over the island's black surface.
Item {
    id: root
    objectName: "firstStartCard"
    visible: FirstStart.shown

    // The guide fills the surface, as its full card does.
    Item {
        id: guide
        visible: !FirstStart.tour
        anchors.fill: parent
        anchors.leftMargin: 33
        anchors.rightMargin: 33
        anchors.topMargin: FirstStart.topInset

        Symbol {
            id: shield
            anchors.left: parent.left
            anchors.verticalCenter: titles.verticalCenter
            name: FirstStart.symbol
            size: 16
            color: Qt.rgba(1, 1, 1, 0.65)
        }
        Column {
            id: titles
            anchors.top: parent.top
            anchors.left: shield.right
            anchors.leftMargin: 12
            anchors.right: later.left
            anchors.rightMargin: 8
            spacing: 2
            Text {
                text: FirstStart.title
                color: "white"
                font: Kit.font(17, Font.Bold, 0)
                textFormat: Text.PlainText
                elide: Text.ElideRight
                width: parent.width
            }
            Text {
                text: FirstStart.progress
                color: Qt.rgba(1, 1, 1, 0.48)
                font: Kit.font(11, Font.DemiBold, 0)
                textFormat: Text.PlainText
            }
        }
        GlassPill {
            id: later
            objectName: "firstStartWayOut"
            anchors.right: parent.right
            anchors.verticalCenter: titles.verticalCenter
            visible: !FirstStart.tour
            text: FirstStart.wayOut
            onClicked: FirstStart.answer()
        }
        Rectangle {
            id: track
            anchors.top: titles.bottom
            anchors.topMargin: 15
            width: parent.width
            height: 4
            radius: 2
            color: Qt.rgba(1, 1, 1, 0.25)
        }
        Text {
            anchors.top: track.bottom
            anchors.topMargin: 14
            width: parent.width
            text: FirstStart.detail
            color: Qt.rgba(1, 1, 1, 0.56)
            font: Kit.font(11, Font.Medium, 0)
            textFormat: Text.PlainText
            wrapMode: Text.WordWrap
        }
    }

    // The tour: one card in the middle of the open panel.
    Rectangle {
        id: tourCard
        visible: FirstStart.tour && !IslandRootModel.hasFace(Qt.resolvedUrl("FeatureTourOverlay.qml"))
        anchors.horizontalCenter: parent.horizontalCenter
        y: FirstStart.topInset + Math.max(0, (parent.height - FirstStart.topInset - height) / 2)
        width: Math.max(1, Math.min(340, parent.width - 40))
        height: tourColumn.implicitHeight + 36
        radius: 19
        color: "#1c1c1e"
        border.color: Qt.rgba(1, 1, 1, 0.12)
        border.width: 1

        Column {
            id: tourColumn
            x: 18
            y: 18
            width: parent.width - 36
            spacing: 13
            Row {
                spacing: 12
                width: parent.width
                Symbol {
                    anchors.verticalCenter: parent.verticalCenter
                    name: FirstStart.symbol
                    size: 21
                    color: "#0a84ff"
                }
                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    width: parent.width - 12 - 40
                    text: FirstStart.title
                    color: "white"
                    font: Kit.font(18, Font.Bold, 0)
                    textFormat: Text.PlainText
                    wrapMode: Text.WordWrap
                }
            }
            Text {
                width: parent.width
                text: FirstStart.detail
                color: Qt.rgba(1, 1, 1, 0.7)
                font: Kit.font(13, Font.Medium, 0)
                textFormat: Text.PlainText
                wrapMode: Text.WordWrap
            }
            Item {
                width: parent.width
                height: skip.implicitHeight
                Text {
                    anchors.left: parent.left
                    anchors.verticalCenter: parent.verticalCenter
                    text: FirstStart.progress
                    color: Qt.rgba(1, 1, 1, 0.46)
                    font: Kit.font(11, Font.Medium, 0)
                    textFormat: Text.PlainText
                }
                GlassPill {
                    id: skip
                    objectName: "firstStartTourWayOut"
                    anchors.right: parent.right
                    text: FirstStart.wayOut
                    onClicked: FirstStart.answer()
                }
            }
        }
    }
}

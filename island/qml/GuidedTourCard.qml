pragma ComponentBehavior: Bound
import QtQuick
import Tarvio.Ui

// The guided card: header, body and footer on dark glass. Header and footer
// keep their height; the body scrolls once the card would grow past
// maximumHeight. Each part reports its height, and only positive reports
// replace the last measurement.
Item {
    id: card
    property real maximumHeight: 1
    property Component header
    property Component content
    property Component footer

    property real measuredHeader: 42
    property real measuredContent: 120
    property real measuredFooter: 44
    readonly property real bodyLimit: Math.max(1, maximumHeight - measuredHeader - measuredFooter - 60)

    function merge(header, content, footer) {
        if (header > 0) measuredHeader = header
        if (content > 0) measuredContent = content
        if (footer > 0) measuredFooter = footer
    }

    implicitWidth: 410
    implicitHeight: column.implicitHeight + 32

    TarvioGlass {
        anchors.fill: parent
        radius: 19
        tint: Qt.rgba(0, 0, 0, 0.7)
    }
    Column {
        id: column
        x: 16
        y: 16
        width: card.width - 32
        spacing: 14
        Loader {
            id: headerPart
            objectName: "guidedCardHeader"
            width: column.width
            sourceComponent: card.header
            onHeightChanged: card.merge(height, 0, 0)
        }
        Flickable {
            id: body
            objectName: "guidedCardBody"
            width: column.width
            height: Math.min(card.bodyLimit, card.measuredContent)
            contentWidth: width
            contentHeight: contentPart.height
            boundsBehavior: Flickable.StopAtBounds
            interactive: contentHeight > height
            clip: true
            Loader {
                id: contentPart
                width: body.width
                sourceComponent: card.content
                onHeightChanged: card.merge(0, height, 0)
            }
        }
        Loader {
            id: footerPart
            objectName: "guidedCardFooter"
            width: column.width
            sourceComponent: card.footer
            onHeightChanged: card.merge(0, 0, height)
        }
    }
}

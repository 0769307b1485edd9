pragma ComponentBehavior: Bound
import QtQuick
import Tarvio.Ui
import Tarvio.Island

// A header, a body and a footer on dark glass, as tall as its parts but
// never above `maximumHeight`: header and footer stay whole and only the
// body scrolls when the space is short. The parts' heights are measured
// after each layout; until then the card assumes 42, 120 and 44.
Item {
    id: card
    objectName: "guidedTourCard"
    property real maximumHeight: 400
    property Component header
    property Component content
    property Component footer
    property var measured: TourLayout.initialMeasurements
    readonly property real bodyHeight: TourLayout.bodyHeight(maximumHeight, measured)
    readonly property var reported: TourLayout.measure(headerPart.height, bodyPart.height, footerPart.height)

    onReportedChanged: {
        if (reported.header !== measured.header || reported.content !== measured.content
                || reported.footer !== measured.footer)
            measured = reported
    }

    implicitWidth: 340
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
        width: Math.max(0, card.width - 32)
        spacing: 14

        Loader {
            id: headerPart
            objectName: "guidedTourHeader"
            width: parent.width
            sourceComponent: card.header
        }
        Flickable {
            id: body
            objectName: "guidedTourBody"
            width: parent.width
            height: card.bodyHeight
            contentWidth: width
            contentHeight: bodyPart.height
            clip: true
            interactive: contentHeight > height
            boundsBehavior: Flickable.StopAtBounds
            Loader {
                id: bodyPart
                width: body.width
                sourceComponent: card.content
            }
        }
        Loader {
            id: footerPart
            objectName: "guidedTourFooter"
            width: parent.width
            sourceComponent: card.footer
        }
    }
}

import QtQuick
import QtQuick.Templates as T
import Tarvio.Ui
import Tarvio.Island

// The feature tour's card: the brand and counter, the step's symbol and
// title, its text, the progress capsules and the buttons that move on.
// Its parts are components the card instantiates, so they are not bound.
Item {
    id: root
    objectName: "whatsNewView"
    property real maximumHeight: 400
    readonly property color stepColor: FeatureTour.color

    implicitWidth: 340
    implicitHeight: card.implicitHeight
    Accessible.role: Accessible.Grouping
    Accessible.name: FeatureTour.title

    GuidedTourCard {
        id: card
        width: Math.min(root.width, 390)
        height: implicitHeight
        maximumHeight: root.maximumHeight

        header: Component {
            Column {
                spacing: 13
                Item {
                    width: parent.width
                    height: Math.max(brand.implicitHeight, count.implicitHeight)
                    Rectangle {
                        id: dot
                        anchors.verticalCenter: parent.verticalCenter
                        width: 5
                        height: 5
                        radius: 2.5
                        color: root.stepColor
                    }
                    Text {
                        id: brand
                        anchors.left: dot.right
                        anchors.leftMargin: 7
                        anchors.verticalCenter: parent.verticalCenter
                        text: Kit.tr("TARVIO")
                        font: {
                            const f = Kit.font(10, Font.Bold, Typography.Rounded)
                            f.letterSpacing = 1.6
                            return f
                        }
                        color: UiStyle.white(0.58)
                        textFormat: Text.PlainText
                    }
                    Text {
                        id: count
                        objectName: "tourCounter"
                        anchors.right: parent.right
                        anchors.verticalCenter: parent.verticalCenter
                        text: FeatureTour.counter
                        font: Kit.font(11, Font.Medium)
                        color: UiStyle.white(0.46)
                        textFormat: Text.PlainText
                    }
                }
                Row {
                    width: parent.width
                    spacing: 12
                    Rectangle {
                        id: badge
                        width: 42
                        height: 42
                        radius: 12
                        color: UiStyle.alpha(root.stepColor, 0.13)
                        Symbol {
                            anchors.centerIn: parent
                            name: FeatureTour.symbol
                            size: 21
                            color: root.stepColor
                        }
                    }
                    Text {
                        objectName: "tourTitle"
                        anchors.verticalCenter: badge.verticalCenter
                        width: parent.width - badge.width - parent.spacing
                        text: FeatureTour.title
                        font: Kit.font(18, Font.Bold)
                        color: "white"
                        textFormat: Text.PlainText
                        wrapMode: Text.WordWrap
                    }
                }
            }
        }

        content: Component {
            Column {
                spacing: 13
                Text {
                    objectName: "tourDetail"
                    width: parent.width
                    text: FeatureTour.detail
                    font: Kit.font(13, Font.Medium)
                    color: UiStyle.white(0.7)
                    textFormat: Text.PlainText
                    wrapMode: Text.WordWrap
                }
                T.AbstractButton {
                    id: settingsLink
                    objectName: "tourOpenSettings"
                    visible: FeatureTour.offersSettings
                    width: parent.width
                    topPadding: 2
                    bottomPadding: 2
                    implicitHeight: implicitContentHeight + topPadding + bottomPadding
                    text: FeatureTour.settingsLink
                    Accessible.name: text
                    onClicked: FeatureTour.openSettings()
                    contentItem: Row {
                        spacing: 6
                        Symbol {
                            anchors.verticalCenter: parent.verticalCenter
                            name: "gearshape"
                            size: 12
                            color: "#0a84ff"
                        }
                        Text {
                            anchors.verticalCenter: parent.verticalCenter
                            text: settingsLink.text
                            font: Kit.font(12, Font.DemiBold)
                            color: "#0a84ff"
                            textFormat: Text.PlainText
                        }
                    }
                    PointingCursor {}
                }
            }
        }

        footer: Component {
            Column {
                spacing: 13
                Row {
                    id: progress
                    objectName: "tourProgress"
                    width: parent.width
                    spacing: 5
                    Accessible.role: Accessible.ProgressBar
                    Accessible.name: FeatureTour.progressLabel
                    Repeater {
                        model: FeatureTour.stepCount
                        delegate: Rectangle {
                            required property int index
                            width: (progress.width - progress.spacing * (FeatureTour.stepCount - 1)) / FeatureTour.stepCount
                            height: 3
                            radius: 1.5
                            color: index === FeatureTour.page ? root.stepColor : UiStyle.white(0.19)
                        }
                    }
                }
                Item {
                    width: parent.width
                    height: next.implicitHeight
                    TourTextButton {
                        id: leading
                        objectName: "tourLeading"
                        anchors.left: parent.left
                        anchors.verticalCenter: parent.verticalCenter
                        text: FeatureTour.leadingButton
                        opacity: FeatureTour.page === 0 ? 0.56 : 0.72
                        onClicked: FeatureTour.leading()
                    }
                    Row {
                        anchors.right: parent.right
                        anchors.verticalCenter: parent.verticalCenter
                        spacing: 12
                        TourTextButton {
                            objectName: "tourSkip"
                            anchors.verticalCenter: parent.verticalCenter
                            visible: FeatureTour.secondSkip.length > 0
                            text: FeatureTour.secondSkip
                            opacity: 0.56
                            onClicked: FeatureTour.skip()
                        }
                        NativeIslandAction {
                            id: next
                            objectName: "tourNext"
                            prominent: true
                            tint: "#0a84ff"
                            text: FeatureTour.trailingButton
                            Accessible.name: text
                            onClicked: FeatureTour.next()
                        }
                    }
                }
            }
        }
    }

    // A plain text button of the footer.
    component TourTextButton: T.AbstractButton {
        id: plain
        implicitWidth: label.implicitWidth
        implicitHeight: label.implicitHeight + 8
        Accessible.name: text
        contentItem: Text {
            id: label
            text: plain.text
            font: Kit.font(12, Font.DemiBold)
            color: "white"
            verticalAlignment: Text.AlignVCenter
            textFormat: Text.PlainText
        }
        PointingCursor {}
    }
}

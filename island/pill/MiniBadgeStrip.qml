pragma ComponentBehavior: Bound
import QtQuick
import Tarvio.Ui
import Tarvio.Island

// The further live activities as badges beside the pill or a preview: three
// and an overflow button while folded, all of them while unfolded. Its width
// is the model's, so strip and window always agree.
Item {
    id: strip
    readonly property var layout: IslandPill.strip
    width: layout.width
    height: IslandPill.closedHeight

    Row {
        x: strip.layout.leadingPadding
        anchors.verticalCenter: parent.verticalCenter
        spacing: 8

        Repeater {
            model: IslandPill.displayedBadges
            delegate: Badge {}
        }

        FullHitButton {
            id: overflow
            visible: strip.layout.overflowShown
            width: 76
            height: 34
            Accessible.name: strip.layout.overflowLabel
            onClicked: IslandPill.toggleOverflow()
            contentItem: Capsule {
                Text {
                    anchors.centerIn: parent
                    visible: strip.layout.overflowText !== ""
                    text: strip.layout.overflowText
                    textFormat: Text.PlainText
                    color: Qt.rgba(1, 1, 1, 0.78)
                    font: Kit.font(9, Font.Bold)
                }
                Symbol {
                    anchors.centerIn: parent
                    visible: strip.layout.overflowSymbol !== ""
                    name: strip.layout.overflowSymbol
                    color: Qt.rgba(1, 1, 1, 0.78)
                    size: 10
                }
            }
            onVisibleChanged: if (visible) overflowAppear.start()
            Appear { id: overflowAppear; target: overflow }
        }
    }

    // The black capsule with its faint outline behind a badge or the button.
    component Capsule: Rectangle {
        radius: height / 2
        color: "black"
        border.width: 0.8
        border.color: Qt.rgba(1, 1, 1, 0.14)
        antialiasing: true
    }

    // Badges and the button grow in from 0.82 and fade in; with reduced
    // motion they only fade.
    component Appear: ParallelAnimation {
        id: appear
        property Item target
        NumberAnimation {
            target: appear.target
            property: "opacity"
            from: 0
            to: 1
            duration: 220
            easing.type: Easing.OutCubic
        }
        NumberAnimation {
            target: appear.target
            property: "scale"
            from: IslandPill.reduceMotion ? 1 : 0.82
            to: 1
            duration: 220
            easing.type: Easing.OutCubic
        }
    }

    component Badge: FullHitButton {
        id: badge
        required property string modelData
        property int tick: 0
        readonly property var face: { void badge.tick; void IslandPill.revision; return IslandPill.badge(badge.modelData) }

        width: 76
        height: 34
        hoverEnabled: true
        Accessible.name: face.label ?? ""
        onClicked: IslandPill.badgeClicked(badge.modelData)
        onHoveredChanged: IslandPill.badgeHovered(hovered)

        // Each badge keeps its own second.
        Timer {
            interval: 1000
            repeat: true
            running: badge.visible
            onTriggered: badge.tick++
        }

        contentItem: Capsule {
            Row {
                anchors.verticalCenter: parent.verticalCenter
                x: 8
                width: parent.width - 16
                spacing: 5
                Item {
                    width: 20
                    height: 20
                    anchors.verticalCenter: parent.verticalCenter
                    // The artwork's least form: its symbol on a rounded square.
                    Rectangle {
                        anchors.fill: parent
                        visible: badge.face.icon === "artwork"
                        radius: 5
                        color: Qt.rgba(IslandPill.musicTint.r, IslandPill.musicTint.g, IslandPill.musicTint.b, 0.35)
                    }
                    Image {
                        anchors.fill: parent
                        visible: badge.face.icon === "meeting" && IslandPill.meetingIcon !== ""
                        source: visible ? IslandPill.meetingIcon : ""
                        fillMode: Image.PreserveAspectFit
                        asynchronous: true
                    }
                    Symbol {
                        anchors.centerIn: parent
                        visible: !(badge.face.icon === "meeting" && IslandPill.meetingIcon !== "")
                        name: badge.face.symbol ?? ""
                        color: badge.face.icon === "meeting" ? "#30d158" : Qt.rgba(1, 1, 1, 0.88)
                        size: badge.face.icon === "artwork" ? 11 : 13
                    }
                }
                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    width: parent.width - 25
                    text: badge.face.status ?? ""
                    textFormat: Text.PlainText
                    color: Qt.rgba(1, 1, 1, 0.88)
                    font: Kit.font(10, Font.DemiBold)
                    maximumLineCount: 1
                    fontSizeMode: Text.HorizontalFit
                    minimumPointSize: Math.max(1, font.pointSize * 0.65)
                    minimumPixelSize: Math.max(1, font.pixelSize * 0.65)
                }
            }
        }
        Appear { id: badgeAppear; target: badge }
        Component.onCompleted: badgeAppear.start()
    }
}

import QtQuick
import Tarvio.Island

// "Hello" in the interface language, in the handwriting face, written in
// from the start of the word to its end (from the right for Arabic).
Item {
    id: root
    objectName: "handwrittenGreeting"
    property string word: BannerFace.greetingWord
    property bool fromRight: BannerFace.greetingFromRight
    property bool reduceMotion: BannerFace.reduceMotion
    // Seconds since the greeting appeared; the reveal curve is the model's.
    property real elapsed: 0
    readonly property real progress: BannerFace.greetingProgress(elapsed)

    implicitWidth: label.implicitWidth
    implicitHeight: label.implicitHeight

    NumberAnimation on elapsed {
        running: !root.reduceMotion
        from: 0
        to: BannerFace.greetingSeconds
        duration: BannerFace.greetingSeconds * 1000
    }

    // Only the revealed part of the word is drawn; the word itself keeps
    // its full size, so nothing wraps or shrinks.
    Item {
        id: reveal
        anchors.centerIn: parent
        width: label.implicitWidth
        height: label.implicitHeight
        Item {
            id: window
            clip: true
            height: parent.height
            width: parent.width * root.progress
            x: root.fromRight ? parent.width - width : 0
            Text {
                id: label
                x: -window.x
                text: root.word
                font.family: BannerFace.greetingFamily
                font.pixelSize: 49
                color: "white"
                textFormat: Text.PlainText
                maximumLineCount: 1
                wrapMode: Text.NoWrap
            }
        }
    }
    // The software renderer has drawn the greeting without its glow from
    // the start; it keeps that look.
    Loader {
        anchors.fill: reveal
        active: root.GraphicsInfo.api !== GraphicsInfo.Software
        sourceComponent: TextGlow {
            anchors.fill: parent
            anchors.margins: -radius
            text: root.word
            font: label.font
            radius: 8
            color: Qt.rgba(1, 1, 1, 0.36)
            revealFrom: window.x
            revealWidth: window.width
        }
    }
    Accessible.role: Accessible.StaticText
    Accessible.name: root.word
}

import QtQuick
import Qt5Compat.GraphicalEffects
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
    // The software renderer draws no shader effects; made there, the glow
    // would only load the GL stack to draw nothing.
    Loader {
        anchors.fill: reveal
        active: root.GraphicsInfo.api !== GraphicsInfo.Software
        sourceComponent: DropShadow {
            source: reveal
            horizontalOffset: 0
            verticalOffset: 0
            radius: 8
            samples: 17
            color: Qt.rgba(1, 1, 1, 0.36)
        }
    }
    Accessible.role: Accessible.StaticText
    Accessible.name: root.word
}

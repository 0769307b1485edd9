import QtQuick
import QtQuick.Templates as T
import Tarvio.Ui
import Tarvio.Island
import Tarvio.Timer

// The release notes: six pages in the guided card, with shortcuts into the
// island and the settings. The overlay sets the width and the height limit.
Item {
    id: root
    objectName: "releaseNotesView"
    property real maximumHeight: 1
    readonly property color blue: "#0a84ff"
    readonly property color secondary: UiStyle.white(0.55)

    implicitWidth: 410
    implicitHeight: card.implicitHeight

    GuidedTourCard {
        id: card
        width: root.width
        maximumHeight: root.maximumHeight

        header: Component {
            Item {
                implicitHeight: Math.max(badge.height, titles.implicitHeight)
                Rectangle {
                    id: badge
                    anchors.verticalCenter: parent.verticalCenter
                    width: 40
                    height: 40
                    radius: 20
                    color: UiStyle.alpha(root.blue, 0.15)
                    Symbol {
                        anchors.centerIn: parent
                        name: ReleaseNotes.symbol
                        size: 20
                        color: root.blue
                    }
                }
                Column {
                    id: titles
                    anchors.left: badge.right
                    anchors.leftMargin: 10
                    anchors.right: counter.left
                    anchors.rightMargin: 10
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: 3
                    Text {
                        objectName: "releaseNotesTitle"
                        width: parent.width
                        text: ReleaseNotes.title
                        color: "white"
                        font: Kit.font(17, Font.DemiBold)
                        textFormat: Text.PlainText
                        wrapMode: Text.WordWrap
                    }
                    Text {
                        objectName: "releaseNotesVersion"
                        visible: ReleaseNotes.page === 0
                        text: ReleaseNotes.versionLine
                        color: root.secondary
                        font: Kit.font(11)
                        textFormat: Text.PlainText
                    }
                }
                Text {
                    id: counter
                    objectName: "releaseNotesCounter"
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    text: ReleaseNotes.counter
                    color: root.secondary
                    font: Kit.font(11, Font.DemiBold)
                    textFormat: Text.PlainText
                }
            }
        }

        content: Component {
            Column {
                spacing: 14
                Item {
                    objectName: "releaseNotesCompanion"
                    visible: ReleaseNotes.showsCompanion
                    width: parent.width
                    height: 56
                    Accessible.ignored: true
                    PomodoroCompanion {
                        anchors.centerIn: parent
                        width: 104
                        height: 125
                        scale: 0.44
                        character: ReleaseNotes.character
                        customImagePath: ReleaseNotes.customImagePath
                        isBreak: false
                        reduceMotion: ReleaseNotes.reduceMotion
                        time: ReleaseNotes.companionTime
                    }
                }
                Text {
                    objectName: "releaseNotesDetail"
                    width: parent.width
                    text: ReleaseNotes.detail
                    color: UiStyle.white(0.72)
                    font: Kit.font(12)
                    textFormat: Text.PlainText
                    wrapMode: Text.WordWrap
                }
                Row {
                    visible: ReleaseNotes.actions.length > 0
                    spacing: 8
                    Repeater {
                        model: ReleaseNotes.actions
                        NativeIslandAction {
                            required property var modelData
                            objectName: "releaseNotesAction-" + modelData.id
                            text: modelData.title
                            tint: root.blue
                            onClicked: ReleaseNotes.act(modelData.id)
                        }
                    }
                }
            }
        }

        footer: Component {
            Column {
                spacing: 14
                Row {
                    spacing: 5
                    Accessible.ignored: true
                    Repeater {
                        model: ReleaseNotes.pageCount
                        Rectangle {
                            required property int index
                            anchors.verticalCenter: parent.verticalCenter
                            width: index === ReleaseNotes.page ? 18 : 5
                            height: 5
                            radius: 2.5
                            color: index === ReleaseNotes.page ? root.blue : UiStyle.white(0.2)
                        }
                    }
                }
                Item {
                    width: parent.width
                    implicitHeight: forward.implicitHeight
                    T.AbstractButton {
                        id: skip
                        objectName: "releaseNotesSkip"
                        anchors.left: parent.left
                        anchors.verticalCenter: parent.verticalCenter
                        text: ReleaseNotes.skipTitle
                        hoverEnabled: true
                        implicitWidth: skipLabel.implicitWidth
                        implicitHeight: 26
                        contentItem: Text {
                            id: skipLabel
                            text: skip.text
                            color: root.secondary
                            opacity: skip.pressed ? 0.6 : 1
                            font: Kit.font(12, Font.DemiBold)
                            verticalAlignment: Text.AlignVCenter
                            textFormat: Text.PlainText
                        }
                        onClicked: ReleaseNotes.close()
                        PointingCursor {}
                    }
                    Row {
                        anchors.right: parent.right
                        anchors.verticalCenter: parent.verticalCenter
                        spacing: 8
                        NativeIslandAction {
                            id: back
                            objectName: "releaseNotesBack"
                            visible: ReleaseNotes.showsBack
                            tint: root.blue
                            implicitWidth: 38
                            Accessible.name: ReleaseNotes.backLabel
                            contentItem: Item {
                                Symbol {
                                    anchors.centerIn: parent
                                    name: "chevron.left"
                                    size: 12
                                    color: UiStyle.nativeActionForeground(false, root.blue, back.enabled)
                                }
                            }
                            onClicked: ReleaseNotes.back()
                        }
                        NativeIslandAction {
                            id: forward
                            objectName: "releaseNotesForward"
                            prominent: true
                            tint: root.blue
                            text: ReleaseNotes.forwardTitle
                            onClicked: ReleaseNotes.forward()
                        }
                    }
                }
            }
        }
    }
}

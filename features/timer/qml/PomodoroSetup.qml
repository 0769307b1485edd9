pragma ComponentBehavior: Bound
import QtQuick
import Tarvio.Ui
import Tarvio.Timer

// The Pomodoro mode before a countdown: the companion and the two cards,
// the statistics, and the strip of companions to choose from.
Item {
    id: root
    property real availableHeight: 200
    property bool showingWeek: false
    signal showingWeekRequested(bool open)
    signal importRequested()
    implicitHeight: Math.max(leftColumn.implicitHeight, 40) + 4
    // The heading's companion moves unless motion is reduced.
    Component.onCompleted: TimerModel.holdTimeline(true)
    Component.onDestruction: TimerModel.holdTimeline(false)

    Row {
        y: 2
        width: parent.width
        spacing: 18
        Column {
            id: leftColumn
            width: parent.width - 18 - 40
            spacing: 7
            Item {
                width: parent.width
                height: 69
                Row {
                    x: 5
                    y: 1.5
                    width: parent.width - 10
                    height: parent.height
                    spacing: 12
                    Item {
                        width: 55
                        height: 55
                        anchors.verticalCenter: parent.verticalCenter
                        PomodoroCompanion {
                            objectName: "preview"
                            width: 104
                            height: 125
                            x: (55 - width) / 2 - 2.5
                            y: (55 - height) / 2 - 0.5
                            scale: 0.56
                            character: TimerModel.character
                            time: TimerModel.now
                            reduceMotion: TimerModel.reduceMotion
                            customImagePath: TimerModel.customImagePath
                        }
                    }
                    Column {
                        anchors.verticalCenter: parent.verticalCenter
                        width: parent.width - 67
                        spacing: 3
                        Text {
                            text: Kit.tr("Pomodoro").toUpperCase()
                            font: TimerModel.tracked(Kit.font(9, Font.Bold), 1.5)
                            color: UiStyle.white(0.45)
                            textFormat: Text.PlainText
                        }
                        Text {
                            text: Kit.tr("Stay in your flow")
                            font: Kit.font(15, Font.Bold)
                            color: UiStyle.white(0.88)
                            textFormat: Text.PlainText
                        }
                        Text {
                            y: -0.5
                            width: parent.width
                            text: Kit.tr("Choose a focus session, then take a short break.")
                            font: Kit.font(11, Font.Medium)
                            color: UiStyle.white(0.5)
                            wrapMode: Text.WordWrap
                            maximumLineCount: 2
                            textFormat: Text.PlainText
                        }
                    }
                }
            }
            Repeater {
                model: TimerModel.cards
                delegate: IslandPressButton {
                    id: card
                    required property var modelData
                    objectName: modelData.isBreak ? "breakCard" : "focusCard"
                    width: leftColumn.width
                    height: 48
                    Accessible.name: modelData.accessibility
                    onClicked: TimerModel.startCard(modelData.isBreak)
                    contentItem: Rectangle {
                        implicitHeight: 48
                        radius: 11
                        color: UiStyle.grey(0.045)
                        border.width: 0.6
                        border.color: UiStyle.white(0.08)
                        Row {
                            x: 10
                            width: parent.width - 20
                            height: parent.height
                            spacing: 12
                            Rectangle {
                                anchors.verticalCenter: parent.verticalCenter
                                width: 30
                                height: 30
                                radius: 15
                                color: card.modelData.isBreak ? UiStyle.alpha(card.modelData.color, 0.16) : UiStyle.white(0.09)
                                border.width: 0.8
                                border.color: UiStyle.alpha(card.modelData.color, card.modelData.isBreak ? 0.35 : 0.35 * 0.45)
                                Symbol {
                                    anchors.centerIn: parent
                                    name: card.modelData.symbol
                                    size: 15
                                    color: card.modelData.color
                                }
                            }
                            Column {
                                anchors.verticalCenter: parent.verticalCenter
                                spacing: 1
                                width: parent.width - 30 - 12 - 12 - lengthText.width - 12 - chevron.width - 12
                                Text {
                                    text: card.modelData.title
                                    font: Kit.font(13, Font.DemiBold)
                                    color: UiStyle.white(0.88)
                                    textFormat: Text.PlainText
                                }
                                Text {
                                    text: card.modelData.subtitle
                                    font: Kit.font(11, Font.Medium)
                                    color: UiStyle.white(0.45)
                                    textFormat: Text.PlainText
                                }
                            }
                            Text {
                                id: lengthText
                                anchors.verticalCenter: parent.verticalCenter
                                text: card.modelData.length
                                font: Kit.font(11, Font.DemiBold)
                                color: UiStyle.white(0.52)
                                textFormat: Text.PlainText
                            }
                            Symbol {
                                id: chevron
                                anchors.verticalCenter: parent.verticalCenter
                                name: "chevron.right"
                                size: 10
                                color: UiStyle.white(0.35)
                            }
                        }
                    }
                }
            }
            FocusStatistics {
                topPadding: 4
                width: leftColumn.width
                showingWeek: root.showingWeek
                onShowingWeekRequested: open => root.showingWeekRequested(open)
            }
        }

        // The companion strip.
        Flickable {
            width: 40
            height: Math.max(root.availableHeight - 4, 1)
            contentHeight: strip.implicitHeight
            boundsBehavior: Flickable.StopAtBounds
            clip: true
            Column {
                id: strip
                x: 1
                width: parent.width - 1
                spacing: 10
                Repeater {
                    model: TimerModel.characters
                    delegate: IslandPressButton {
                        id: pick
                        required property string modelData
                        readonly property bool chosen: modelData === TimerModel.character
                        objectName: "pick_" + modelData
                        Accessible.name: modelData
                        Accessible.selected: chosen
                        onClicked: TimerModel.chooseCharacter(modelData)
                        contentItem: Rectangle {
                            implicitWidth: 30
                            implicitHeight: 30
                            radius: 15
                            color: UiStyle.white(0.045)
                            PomodoroCompanion {
                                anchors.centerIn: parent
                                width: 104
                                height: 125
                                scale: 0.27
                                character: pick.modelData
                                reduceMotion: true
                            }
                            Rectangle {
                                anchors.fill: parent
                                radius: 15
                                color: "transparent"
                                border.width: pick.chosen ? 1.4 : 0.7
                                border.color: UiStyle.white(pick.chosen ? 0.45 : 0.12)
                            }
                        }
                    }
                }
                IslandPressButton {
                    id: customPick
                    objectName: "pick_Custom"
                    visible: TimerModel.customImagePath !== ""
                    Accessible.name: Kit.tr("Custom character")
                    onClicked: TimerModel.chooseCharacter("Custom")
                    contentItem: Rectangle {
                        implicitWidth: 36
                        implicitHeight: 36
                        radius: 18
                        color: UiStyle.white(0.07)
                        PomodoroCompanion {
                            anchors.centerIn: parent
                            width: 104
                            height: 125
                            scale: 0.27
                            character: "Custom"
                            reduceMotion: true
                            customImagePath: TimerModel.customImagePath
                        }
                        Rectangle {
                            anchors.fill: parent
                            radius: 18
                            color: "transparent"
                            border.width: 1.2
                            border.color: TimerModel.character === "Custom" ? "#ffd60a" : UiStyle.white(0.12)
                        }
                    }
                }
                IslandPressButton {
                    objectName: "addCharacter"
                    Accessible.name: Kit.tr("Add character image")
                    onClicked: root.importRequested()
                    contentItem: Rectangle {
                        implicitWidth: 36
                        implicitHeight: 36
                        radius: 18
                        color: UiStyle.white(0.07)
                        Symbol {
                            anchors.centerIn: parent
                            name: "plus"
                            size: 13
                            color: "white"
                        }
                    }
                }
            }
        }
    }
}

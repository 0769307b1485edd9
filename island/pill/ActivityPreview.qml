import QtQuick
import Tarvio.Ui
import Tarvio.Island

// One live activity's card in the closed island: its symbol, title and
// detail, the timer's bar or the stopwatch's time, and its controls. A click
// on the surface, the top strip or the header opens the panel on its tab.
Item {
    id: root
    property string activity

    property int tick: 0
    readonly property var card: { void root.tick; void IslandPill.revision; return IslandPill.card(root.activity) }
    readonly property var controls: card.controls ?? []
    // The buttons are rebuilt only when they change, not on every tick.
    readonly property string controlsKey: JSON.stringify(controls)
    property var shownControls: []
    onControlsKeyChanged: shownControls = controls
    readonly property bool timed: ["timer", "stopwatch", "awake", "meeting"].indexOf(activity) >= 0

    Timer {
        interval: Math.max(100, IslandPill.refreshInterval * 1000)
        repeat: true
        running: root.visible && root.timed
        onTriggered: root.tick++
    }

    Item {
        id: cardItem
        width: IslandPill.cardWidth
        height: column.implicitHeight
        anchors.horizontalCenter: parent.horizontalCenter

        // The background is itself the open button.
        IslandSurface {
            anchors.fill: parent
            radius: 27
            panel: false
            shoulder: 0
            continuousCorners: false
            attached: AppModel.isAttachedToEdge
        }
        MouseArea {
            anchors.fill: parent
            Accessible.role: Accessible.Button
            Accessible.name: Kit.tr("Open Tarvio island")
            Accessible.onPressAction: IslandPill.openCard(root.activity)
            onClicked: IslandPill.openCard(root.activity)
        }

        Column {
            id: column
            width: parent.width

            FullHitButton {
                width: parent.width
                height: IslandPill.cardStripHeight
                Accessible.name: Kit.tr("Open Tarvio island")
                onClicked: IslandPill.openCard(root.activity)
                contentItem: Item {}
            }

            // Keep-awake: the stop control beside the texts.
            Item {
                visible: root.card.compact === true
                width: parent.width
                height: visible ? awakeRow.height + 22 : 0
                Row {
                    id: awakeRow
                    x: 16
                    y: 11
                    width: parent.width - 32
                    spacing: 12
                    Icon { id: awakeIcon; diameter: 42; symbolSize: 19; anchors.verticalCenter: parent.verticalCenter }
                    Texts {
                        width: awakeRow.width - awakeIcon.width - stop.width - 2 * awakeRow.spacing
                        spacing: 3
                        anchors.verticalCenter: parent.verticalCenter
                    }
                    IslandPressButton {
                        id: stop
                        readonly property var control: root.controls.length > 0 ? root.controls[0] : ({})
                        anchors.verticalCenter: parent.verticalCenter
                        width: 34
                        height: 34
                        Accessible.name: control.title ?? ""
                        onClicked: IslandPill.cardControl(root.activity, control.action)
                        contentItem: Rectangle {
                            radius: width / 2
                            color: Qt.rgba(1, 1, 1, 0.1)
                            border.width: 0.8
                            border.color: Qt.rgba(1, 1, 1, 0.14)
                            Symbol {
                                anchors.centerIn: parent
                                name: "stop.fill"
                                size: 12
                                color: Qt.rgba(1, 1, 1, 0.82)
                            }
                        }
                    }
                }
            }

            // Every other activity: header, status line, controls.
            Column {
                visible: root.card.compact !== true
                x: 16
                width: parent.width - 32
                topPadding: 8
                bottomPadding: 16
                spacing: 13
                height: visible ? implicitHeight : 0

                FullHitButton {
                    width: parent.width
                    height: header.height
                    Accessible.name: Kit.tr("Open Tarvio island")
                    onClicked: IslandPill.openCard(root.activity)
                    contentItem: Item {
                        Row {
                            id: header
                            width: parent.width
                            spacing: 11
                            Icon { id: headerIcon; diameter: 45; symbolSize: 21; anchors.verticalCenter: parent.verticalCenter }
                            Texts {
                                width: header.width - headerIcon.width - header.spacing
                                spacing: 4
                                anchors.verticalCenter: parent.verticalCenter
                            }
                        }
                    }
                }

                // The timer's time left; takes no clicks.
                Row {
                    visible: root.card.status === "timer"
                    width: parent.width
                    spacing: 8
                    Rectangle {
                        anchors.verticalCenter: parent.verticalCenter
                        width: parent.width - timeLeft.width - parent.spacing
                        height: 4
                        radius: 2
                        color: Qt.rgba(1, 1, 1, 0.15)
                        Rectangle {
                            width: parent.width * (root.card.progress ?? 0)
                            height: parent.height
                            radius: 2
                            color: root.card.tint ?? "white"
                        }
                    }
                    Text {
                        id: timeLeft
                        text: root.card.clock ?? ""
                        textFormat: Text.PlainText
                        color: "white"
                        font: Kit.font(11, Font.Bold)
                    }
                }
                Text {
                    visible: root.card.status === "stopwatch"
                    width: parent.width
                    text: root.card.clock ?? ""
                    textFormat: Text.PlainText
                    color: "white"
                    font: Kit.font(24, Font.DemiBold, Typography.Rounded)
                }

                Row {
                    spacing: 12
                    Repeater {
                        model: root.shownControls
                        delegate: Loader {
                            id: control
                            required property var modelData
                            sourceComponent: modelData.style === "circle" ? circleControl
                                           : modelData.style === "action" ? actionControl
                                           : modelData.style === "native" ? nativeControl
                                           : pillControl
                            onLoaded: item.modelData = Qt.binding(() => control.modelData)
                        }
                    }
                }
            }
        }
    }

    Component {
        id: circleControl
        IslandPressButton {
            id: circle
            property var modelData: ({})
            width: 34
            height: 34
            Accessible.name: modelData.title ?? ""
            onClicked: IslandPill.cardControl(root.activity, modelData.action)
            contentItem: Rectangle {
                radius: width / 2
                color: Qt.rgba(1, 1, 1, 0.12)
                Symbol {
                    anchors.centerIn: parent
                    name: circle.modelData.symbol ?? ""
                    size: 14
                    color: "white"
                }
            }
        }
    }
    Component {
        id: actionControl
        IslandActionButton {
            property var modelData: ({})
            text: modelData.title ?? ""
            prominent: true
            color: modelData.color ?? "white"
            destructive: false
            onClicked: IslandPill.cardControl(root.activity, modelData.action)
        }
    }
    Component {
        id: pillControl
        IslandPillButton {
            property var modelData: ({})
            text: modelData.title ?? ""
            color: modelData.color ?? "white"
            filled: false
            destructive: false
            onClicked: IslandPill.cardControl(root.activity, modelData.action)
        }
    }
    Component {
        id: nativeControl
        NativeIslandAction {
            property var modelData: ({})
            text: modelData.title ?? ""
            prominent: false
            tint: modelData.color ?? "white"
            onClicked: IslandPill.cardControl(root.activity, modelData.action)
        }
    }

    // The activity's symbol on a circle of its tint.
    component Icon: Rectangle {
        property real diameter: 45
        property real symbolSize: 21
        width: diameter
        height: diameter
        radius: diameter / 2
        color: Qt.rgba(root.card.tint.r, root.card.tint.g, root.card.tint.b, 0.13)
        Symbol {
            anchors.centerIn: parent
            name: root.card.symbol ?? ""
            color: root.card.tint ?? "white"
            size: parent.symbolSize
        }
    }

    // Title over detail; both may come from data, so both are plain text.
    component Texts: Column {
        Text {
            width: parent.width
            text: root.card.title ?? ""
            textFormat: Text.PlainText
            color: "white"
            font: Kit.font(14, Font.Bold)
            elide: Text.ElideRight
            maximumLineCount: 1
        }
        Text {
            width: parent.width
            text: root.card.detail ?? ""
            textFormat: Text.PlainText
            color: Qt.rgba(1, 1, 1, 0.53)
            font: Kit.font(11)
            elide: Text.ElideRight
            maximumLineCount: 1
        }
    }
}

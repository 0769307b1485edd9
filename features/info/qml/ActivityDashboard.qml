pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Shapes
import Tarvio.Ui
import Tarvio.Info

// Today's activity: typing, movement and focus rings, the applications used
// longest, and the privacy note. It only reads.
IslandScrollView {
    id: root
    objectName: "activityDashboard"
    width: parent ? parent.width : 420
    height: parent ? parent.height : 240
    readonly property var palette: ({ pink: "#FF375F", green: "#30D158", cyan: "#64D2FF" })

    Column {
        x: 10
        width: root.width - 20
        spacing: 15
        topPadding: 10
        bottomPadding: 10

        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 30
            Repeater {
                model: Activity.rings
                delegate: Column {
                    id: ring
                    required property var modelData
                    readonly property color tone: root.palette[modelData.color]
                    spacing: 7
                    Item {
                        objectName: "activityRing"
                        width: 65; height: 65
                        anchors.horizontalCenter: parent.horizontalCenter
                        Shape {
                            anchors.fill: parent
                            ShapePath {
                                strokeColor: Qt.rgba(ring.tone.r, ring.tone.g, ring.tone.b, 0.16)
                                strokeWidth: 7
                                fillColor: "transparent"
                                capStyle: ShapePath.FlatCap
                                PathAngleArc { centerX: 32.5; centerY: 32.5; radiusX: 29; radiusY: 29; startAngle: 0; sweepAngle: 360 }
                            }
                            ShapePath {
                                strokeColor: ring.tone
                                strokeWidth: ring.modelData.progress > 0 ? 7 : 0
                                fillColor: "transparent"
                                capStyle: ShapePath.RoundCap
                                PathAngleArc { centerX: 32.5; centerY: 32.5; radiusX: 29; radiusY: 29; startAngle: -90; sweepAngle: 360 * ring.modelData.progress }
                            }
                        }
                        Symbol {
                            anchors.centerIn: parent
                            name: ring.modelData.symbol
                            size: 23
                            color: ring.tone
                        }
                    }
                    Text {
                        anchors.horizontalCenter: parent.horizontalCenter
                        text: ring.modelData.value
                        color: "white"
                        font: Kit.font(13, Font.DemiBold)
                        textFormat: Text.PlainText
                    }
                    Text {
                        anchors.horizontalCenter: parent.horizontalCenter
                        text: ring.modelData.title
                        color: UiStyle.white(0.55)
                        font: Kit.font(10)
                        textFormat: Text.PlainText
                    }
                }
            }
        }

        Repeater {
            model: Activity.applications
            delegate: Item {
                id: app
                required property var modelData
                width: parent ? parent.width : 0
                height: appName.implicitHeight
                Text {
                    id: appName
                    anchors.left: parent.left
                    anchors.right: appMinutes.left
                    anchors.rightMargin: 8
                    text: app.modelData.name
                    color: "white"
                    font: Kit.font(11)
                    elide: Text.ElideRight
                    textFormat: Text.PlainText
                }
                Text {
                    id: appMinutes
                    anchors.right: parent.right
                    text: app.modelData.minutes
                    color: UiStyle.white(0.55)
                    font: Kit.font(11)
                    textFormat: Text.PlainText
                }
            }
        }

        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            width: Math.min(implicitWidth, parent.width)
            wrapMode: Text.Wrap
            horizontalAlignment: Text.AlignHCenter
            text: Kit.tr("Today · Counts only. Typed text is never stored.")
            color: UiStyle.white(0.55)
            font: Kit.font(10)
            textFormat: Text.PlainText
        }
    }
}

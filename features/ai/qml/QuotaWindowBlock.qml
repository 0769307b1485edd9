import QtQuick
import Tarvio.Ui
import Tarvio.Ai

// One account-limit window of a card: its name and length, the used share,
// the bar (orange from 80 %) and the reset time.
Column {
    id: root
    property string name
    property string length
    property string percentText
    property real usedPercent: 0
    property bool warning: false
    property var resetsAt

    spacing: 5

    Item {
        width: root.width
        height: used.implicitHeight
        Text {
            id: nameText
            objectName: "windowName"
            anchors.left: parent.left
            visible: text.length > 0
            width: Math.max(0, Math.min(implicitWidth, parent.width - used.implicitWidth - lengthText.implicitWidth - 18))
            text: root.name
            font: Kit.font(11)
            color: "white"
            elide: Text.ElideRight
            maximumLineCount: 1
            textFormat: Text.PlainText
        }
        Text {
            id: lengthText
            objectName: "windowLength"
            anchors { left: nameText.visible ? nameText.right : parent.left; leftMargin: nameText.visible ? 5 : 0 }
            visible: text.length > 0
            text: root.length
            font: Kit.font(11)
            color: nameText.visible ? UiStyle.white(0.55) : "white"
            textFormat: Text.PlainText
        }
        Text {
            id: used
            objectName: "windowUsed"
            anchors.right: parent.right
            text: root.percentText + "% " + Kit.tr("used")
            font: Kit.font(11)
            color: "white"
            textFormat: Text.PlainText
        }
    }
    UsageBar {
        objectName: "windowBar"
        width: root.width
        value: root.usedPercent
        total: 100
        tint: root.warning ? "#ff9f0a" : "#0a84ff"
    }
    Text {
        objectName: "windowResets"
        visible: root.resetsAt !== undefined && root.resetsAt !== null
        text: visible ? Kit.tr("Resets") + " " + AIUsage.dateAndTimeText(root.resetsAt) : ""
        font: Kit.font(10)
        color: UiStyle.white(0.55)
        textFormat: Text.PlainText
    }
}

pragma ComponentBehavior: Bound
import QtQuick
import Tarvio.Ui
import Tarvio.Settings

// A slider row: the row with − value + on the right, the tick slider under
// it. With `field` set it edits that field of the record, and a drag
// publishes every step while the stored record waits for the release.
Column {
    id: root
    property string title
    property string symbol
    property string color: "blue"
    property string detail
    property string field
    property real value: 0
    property real from: 0
    property real to: 1
    property real step: 1
    property string suffix
    property real multiplier: 1
    // A C format of the stored value ("%.2fs"); it alone makes the text.
    property string format
    property real tickStep: 0
    // A page's own value text (value) => string, in place of the format.
    property var textOf: null
    signal moved(real value)

    readonly property real shownValue: field.length > 0 ? (void SettingsBindings.revision, Number(SettingsBindings.value(field))) : value
    readonly property string valueText: textOf ? textOf(shownValue) : SettingsSliderText.valueText(shownValue, multiplier, suffix, format)

    width: parent ? parent.width : 400
    spacing: 0

    function write(v) {
        if (field.length > 0)
            SettingsBindings.setValue(field, v)
        moved(v)
    }

    SettingsRow {
        id: upper
        title: root.title
        symbol: root.symbol
        color: root.color
        detail: root.detail
        Row {
            spacing: 8
            anchors.verticalCenter: parent ? parent.verticalCenter : undefined
            SettingsStepperButton {
                objectName: "decrease"
                symbol: "minus"
                anchors.verticalCenter: parent.verticalCenter
                enabled: SettingsSliderText.canDecrease(root.shownValue, root.from)
                Accessible.name: Kit.tr("Decrease")
                onClicked: root.write(SettingsSliderText.decreased(root.shownValue, root.from, root.step))
            }
            Text {
                objectName: "valueLabel"
                width: Math.max(43, implicitWidth)
                anchors.verticalCenter: parent.verticalCenter
                horizontalAlignment: Text.AlignHCenter
                text: root.valueText
                font: Kit.font(11, Font.Medium, 3)
                color: UiStyle.white(0.55)
                textFormat: Text.PlainText
            }
            SettingsStepperButton {
                objectName: "increase"
                symbol: "plus"
                anchors.verticalCenter: parent.verticalCenter
                enabled: SettingsSliderText.canIncrease(root.shownValue, root.to)
                Accessible.name: Kit.tr("Increase")
                onClicked: root.write(SettingsSliderText.increased(root.shownValue, root.to, root.step))
            }
        }
    }
    Item {
        width: root.width
        height: 19 + 9.5
        SettingsTickSlider {
            id: slider
            objectName: "tickSlider"
            x: 44
            width: parent.width - 44 - 12
            value: root.shownValue
            from: root.from
            to: root.to
            stepSize: root.step
            tickStep: root.tickStep
            enabled: root.enabled
            label: upper.shownTitle
            valueDescription: root.valueText
            onMoved: (v) => root.write(v)
            onDragStarted: if (root.field.length > 0) SettingsBindings.beginContinuousEdit()
            onDragEnded: if (root.field.length > 0) SettingsBindings.endContinuousEdit()
        }
    }
}

pragma ComponentBehavior: Bound
import QtQuick
import Tarvio.Ui
import Tarvio.Timer

// The duration ruler: drag to set, a tick for every mark crossed.
Item {
    id: root
    property real seconds: 900
    signal edited(real seconds)

    Accessible.role: Accessible.Slider
    Accessible.name: Kit.tr("Duration")
    Accessible.description: String(Math.floor(root.seconds))

    DurationRulerScale {
        id: scale
        objectName: "scale"
        anchors.fill: parent
        seconds: root.seconds
        labelFont: Kit.font(12, Font.DemiBold)
        onEdited: s => root.edited(s)
        onMarkCrossed: Haptics.performTrackpadFeedback()
    }
    DragHandler {
        id: drag
        target: null
        dragThreshold: 0
        xAxis.enabled: true
        yAxis.enabled: false
        onTranslationChanged: if (active) scale.dragChanged(translation.x)
        onActiveChanged: if (!active) scale.dragEnded()
    }
    Keys.onLeftPressed: root.edited(TimerModel.rulerAdjusted(root.seconds, false))
    Keys.onRightPressed: root.edited(TimerModel.rulerAdjusted(root.seconds, true))
}

import QtQuick
import Tarvio.Island

// Marks `target` (its parent unless set) as a place the feature tour points
// at: publishes the target's rectangle in the window's scene coordinates
// under `tourId` while it shows. Hidden itself, so positioners skip it.
Item {
    id: mark
    property string tourId
    property Item target: parent
    visible: false

    // The id last published, withdrawn when the id changes.
    property string published

    function publish() {
        if (mark.published && mark.published !== mark.tourId)
            FeatureTourTargets.withdraw(mark.published, mark)
        mark.published = mark.tourId
        if (!mark.tourId)
            return
        const t = mark.target
        if (!t || !t.visible || !mark.Window.window) {
            FeatureTourTargets.withdraw(mark.tourId, mark)
            return
        }
        const p = t.mapToItem(null, 0, 0)
        FeatureTourTargets.publish(mark.tourId, mark, p.x, p.y, t.width, t.height)
    }

    Component.onCompleted: publish()
    Component.onDestruction: FeatureTourTargets.withdraw(mark.published, mark)
    onTourIdChanged: publish()

    Connections {
        target: mark.target
        function onVisibleChanged() { mark.publish() }
        function onWidthChanged() { mark.publish() }
        function onHeightChanged() { mark.publish() }
        function onXChanged() { mark.publish() }
        function onYChanged() { mark.publish() }
    }
    // A parent that moves says nothing to its children: while an overlay
    // watches, every frame looks again (publishing only what changed).
    Connections {
        target: mark.Window.window
        enabled: FeatureTourTargets.tracking
        function onAfterAnimating() { mark.publish() }
    }
    Connections {
        target: FeatureTourTargets
        function onTrackingChanged() { mark.publish() }
    }
}

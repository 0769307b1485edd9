import QtQuick
import Tarvio.Island

// A drag upwards on a banner face throws the banner away; the model's rule
// decides once the drag ends, from its whole translation.
DragHandler {
    id: drag
    target: null
    dragThreshold: 10
    property point start
    property point last
    onActiveChanged: {
        if (active)
            start = centroid.scenePressPosition
        else
            BannerFace.dragEnded(last.x - start.x, last.y - start.y)
    }
    onCentroidChanged: {
        if (active)
            last = centroid.scenePosition
    }
}

pragma ComponentBehavior: Bound
import QtQuick
import Tarvio.Ui
import Tarvio.Island

// One face slot: loads the face file that `info` names, with its
// parameters, or draws the face's least form while the file is not in the
// module. A new key fades the old face out and the new one in.
Item {
    id: slot
    property var info: ({})
    property real fadeSeconds: 0.22
    property real morphProgress: 0
    property bool renderingActive: false

    property int current: 0
    onInfoChanged: {
        const key = info && info.key !== undefined ? info.key : ""
        const shown = current === 0 ? first : second
        if (shown.key === key && key !== "") {
            // The same face with new values (a level, a translation).
            shown.face = info
            return
        }
        const next = current === 0 ? second : first
        next.key = key
        next.face = info
        current = current === 0 ? 1 : 0
    }

    component Single: Item {
        id: single
        property var face: ({})
        readonly property string file: face && face.file ? face.file : ""
        readonly property bool present: file.length > 0 && IslandRootModel.hasFace(Qt.resolvedUrl(file))
        Loader {
            id: loader
            anchors.fill: parent
            source: single.present ? Qt.resolvedUrl(single.file) : ""
            onLoaded: {
                if ("activity" in item)
                    item.activity = Qt.binding(() => single.face.activity || "")
                if ("kind" in item)
                    item.kind = Qt.binding(() => single.face.kind || "")
                if ("level" in item)
                    item.level = Qt.binding(() => single.face.level)
                if ("closedHeight" in item)
                    item.closedHeight = Qt.binding(() => MorphHost.closedHeight)
                if ("morphProgress" in item)
                    item.morphProgress = Qt.binding(() => slot.morphProgress)
                if ("renderingActive" in item)
                    item.renderingActive = Qt.binding(() => slot.renderingActive)
            }
        }
        // Made only while it has something to show: the idle slots at rest
        // build none.
        Loader {
            id: least
            readonly property string title: single.face && single.face.leastTitle ? single.face.leastTitle : ""
            readonly property string symbol: single.face && single.face.leastSymbol ? single.face.leastSymbol : ""
            anchors.fill: parent
            active: (!single.present || loader.status === Loader.Error) && (title.length > 0 || symbol.length > 0)
            // By file, not as an inline component: a slot inside the badges'
            // builder is made from a component of its own, where a bound
            // inline one may not be created.
            source: active ? Qt.resolvedUrl("LeastFace.qml") : ""
            onLoaded: {
                item.title = Qt.binding(() => least.title)
                item.symbol = Qt.binding(() => least.symbol)
            }
        }
    }

    component Content: Item {
        id: content
        property string key
        property var face: ({})
        readonly property string layout: face && face.layout ? face.layout : "single"
        readonly property bool builder: layout === "withBadges" && IslandRootModel.hasFace(Qt.resolvedUrl("PreviewWithBadges.qml"))
        readonly property bool strip: layout === "row" && IslandRootModel.hasFace(Qt.resolvedUrl("MiniBadgeStrip.qml"))

        Component {
            id: preview
            Single {
                anchors.fill: parent
                face: content.face
            }
        }
        // The face inside the badges' builder, or on its own without it.
        Loader {
            anchors.fill: parent
            source: content.builder ? Qt.resolvedUrl("PreviewWithBadges.qml") : ""
            // Built here: a bound component may not be created elsewhere.
            onLoaded: {
                if ("contentHolder" in item)
                    preview.createObject(item.contentHolder)
            }
        }
        // The face and the badge strip side by side, as wide as the preview.
        Row {
            visible: !content.builder
            height: parent.height
            Single {
                face: content.face
                height: parent.height
                width: content.layout === "row" && AppModel.compactActivityPreviewWidth > 0
                       ? Math.min(content.width, AppModel.compactActivityPreviewWidth) - stripLoader.width
                       : content.width
            }
            Loader {
                id: stripLoader
                height: parent.height
                source: content.strip ? Qt.resolvedUrl("MiniBadgeStrip.qml") : ""
            }
        }
    }

    Content {
        id: first
        anchors.fill: parent
        opacity: slot.current === 0 ? 1 : 0
        visible: slot.current === 0 || opacity > 0
        Behavior on opacity { NumberAnimation { duration: slot.fadeSeconds * 1000; easing.type: Easing.InOutQuad } }
        onOpacityChanged: if (opacity === 0) { face = ({}); key = "" }
    }
    Content {
        id: second
        anchors.fill: parent
        opacity: slot.current === 1 ? 1 : 0
        visible: slot.current === 1 || opacity > 0
        Behavior on opacity { NumberAnimation { duration: slot.fadeSeconds * 1000; easing.type: Easing.InOutQuad } }
        onOpacityChanged: if (opacity === 0) { face = ({}); key = "" }
    }
}

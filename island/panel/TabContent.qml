pragma ComponentBehavior: Bound
import QtQuick
import Tarvio.Ui
import Tarvio.Island

// The active tab's view, loaded by its address the first time the tab shows
// and kept: a switch back shows it again at once. A kept view may define
// tabShown() and tabHidden(), called as it comes back and goes. A tab whose
// view is not in the program shows its symbol, title and description.
// Settings shows nothing.
Item {
    id: root
    objectName: "tabContent"
    // In the scroll layout the view sets its own height.
    property bool scrolls: false
    // The layout this content is in is the panel's now; the other one's
    // content keeps its views hidden.
    property bool live: true
    readonly property string url: PanelView.tabViewUrl
    readonly property bool available: root.live && PanelView.tabViewAvailable
    readonly property var least: PanelView.leastTabForm
    property Loader current: null
    FeatureTourTarget { tourId: "tour-feature-content" }

    implicitHeight: {
        if (root.url.length === 0 || !root.live)
            return 0
        if (PanelView.musicTab)
            return PanelView.musicTabContentHeight
        if (root.current && root.current.item)
            return root.current.item.implicitHeight
        return leastForm.implicitHeight
    }

    function keep() {
        if (!root.available || root.url.length === 0)
            return
        for (let i = 0; i < kept.count; ++i)
            if (kept.get(i).url === root.url)
                return
        kept.append({ url: root.url })
    }
    onUrlChanged: keep()
    onAvailableChanged: keep()
    Component.onCompleted: keep()

    ListModel { id: kept }
    Repeater {
        model: kept
        Loader {
            id: view
            required property string url
            readonly property bool shown: root.available && view.url === root.url
            objectName: shown ? "tabView" : "keptTabView"
            anchors.fill: parent
            visible: shown
            enabled: shown
            source: view.url
            onShownChanged: {
                if (shown)
                    root.current = view
                else if (root.current === view)
                    root.current = null
                if (!view.item)
                    return
                if (shown && typeof view.item.tabShown === "function")
                    view.item.tabShown()
                else if (!shown && typeof view.item.tabHidden === "function")
                    view.item.tabHidden()
            }
            Component.onCompleted: if (shown) root.current = view
        }
    }

    Column {
        id: leastForm
        objectName: "leastTabForm"
        visible: root.live && !root.available && root.url.length > 0
        anchors.centerIn: parent
        width: Math.min(parent.width, 420)
        spacing: 8
        topPadding: 12
        bottomPadding: 12
        Symbol {
            anchors.horizontalCenter: parent.horizontalCenter
            name: root.least.symbol
            size: 24
            color: UiStyle.white(0.8)
        }
        Text {
            objectName: "leastTitle"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: root.least.title
            color: "white"
            font: Kit.font(15, Font.DemiBold)
            textFormat: Text.PlainText
            elide: Text.ElideRight
        }
        Text {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: root.least.detail
            color: UiStyle.white(0.45)
            font: Kit.font(11, Font.Normal)
            textFormat: Text.PlainText
            wrapMode: Text.WordWrap
            maximumLineCount: 2
            elide: Text.ElideRight
        }
    }
}

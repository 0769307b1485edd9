pragma ComponentBehavior: Bound
import QtQuick
import Tarvio.Ui
import Tarvio.Island

// The active tab's view, loaded by its address so each switch starts it
// afresh; a tab whose view is not in the program shows its symbol, title
// and description. Settings shows nothing.
Item {
    id: root
    objectName: "tabContent"
    // In the scroll layout the view sets its own height.
    property bool scrolls: false
    readonly property string url: PanelView.tabViewUrl
    readonly property bool available: PanelView.tabViewAvailable
    readonly property var least: PanelView.leastTabForm
    FeatureTourTarget { tourId: "tour-feature-content" }

    implicitHeight: {
        if (root.url.length === 0)
            return 0
        if (PanelView.musicTab)
            return PanelView.musicTabContentHeight
        if (view.item)
            return view.item.implicitHeight
        return leastForm.implicitHeight
    }

    Loader {
        id: view
        objectName: "tabView"
        anchors.fill: parent
        active: root.available
        source: root.available ? root.url : ""
    }

    Column {
        id: leastForm
        objectName: "leastTabForm"
        visible: !root.available && root.url.length > 0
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

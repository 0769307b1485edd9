pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Tarvio.Ui
import Tarvio.Settings

// One settings row: the tile, the title with its optional detail, and the
// trailing control (the default child). Titles are English and translated
// here unless `localized`.
Item {
    id: root
    property string title
    property string symbol
    property string color: "blue"
    property string detail
    property bool localized: false
    property Component customIcon: null
    property real verticalPadding: 9
    property real minimumHeight: 46
    default property alias control: controlSlot.data

    readonly property string shownTitle: localized ? title : Kit.tr(title)
    readonly property string shownDetail: detail.length === 0 ? "" : localized ? detail : Kit.tr(detail)

    implicitWidth: 400
    implicitHeight: Math.max(minimumHeight, row.implicitHeight + 2 * verticalPadding)
    width: parent ? parent.width : implicitWidth

    RowLayout {
        id: row
        objectName: "rowContent"
        anchors { left: parent.left; right: parent.right; leftMargin: 12; rightMargin: 12; verticalCenter: parent.verticalCenter }
        spacing: 10
        // A disabled row fades as a whole, tile and control included.
        opacity: root.enabled ? 1 : 0.35

        Loader {
            sourceComponent: root.customIcon
            visible: root.customIcon !== null
        }
        SettingsRowIcon {
            visible: root.customIcon === null
            name: root.symbol
            color: root.color
        }
        ColumnLayout {
            Layout.fillWidth: true
            spacing: 1
            Text {
                objectName: "rowTitle"
                Layout.fillWidth: true
                text: root.shownTitle
                font: Kit.font(12)
                color: "white"
                elide: Text.ElideRight
                horizontalAlignment: Text.AlignLeft
                textFormat: Text.PlainText
            }
            Text {
                objectName: "rowDetail"
                Layout.fillWidth: true
                visible: root.detail.length > 0
                text: root.shownDetail
                font: Kit.font(10)
                color: UiStyle.white(0.55)
                wrapMode: Text.Wrap
                maximumLineCount: 3
                elide: Text.ElideRight
                horizontalAlignment: Text.AlignLeft
                textFormat: Text.PlainText
            }
        }
        Row {
            id: controlSlot
            spacing: 6
        }
    }
}

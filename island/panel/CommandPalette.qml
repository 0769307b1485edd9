pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Templates as T
import Tarvio.Ui
import Tarvio.Island

// The query field over a two-column grid of every tab whose translated
// name contains the query; choosing one shows that tab. Below them the
// launcher's pinned applications and shortcuts, when that section exists.
Column {
    id: root
    objectName: "commandPalette"
    readonly property color accent: AppModel.accent
    readonly property color muted: UiStyle.white(0.45)
    readonly property url launcherSection: "qrc:/qt/qml/Tarvio/Apps/LauncherAndShortcutsPalette.qml"
    spacing: 8

    Component.onCompleted: field.forceActiveFocus()
    FeatureTourTarget { tourId: "tour-command-palette" }

    Item {
        id: queryRow
        width: root.width
        height: Math.max(field.implicitHeight, close.implicitHeight) + 20

        IslandCard { anchors.fill: parent }
        Symbol {
            id: glass
            x: 10
            anchors.verticalCenter: parent.verticalCenter
            name: "magnifyingglass"
            size: 13
            color: root.muted
        }
        T.TextField {
            id: field
            objectName: "paletteQuery"
            anchors.left: glass.right
            anchors.leftMargin: 8
            anchors.right: close.left
            anchors.rightMargin: 8
            anchors.verticalCenter: parent.verticalCenter
            padding: 0
            implicitHeight: Math.max(contentHeight, 18)
            font: Kit.font(13, Font.Normal)
            color: "white"
            selectionColor: UiStyle.alpha(root.accent, 0.5)
            selectedTextColor: "white"
            text: AppModel.commandQuery
            onTextEdited: AppModel.commandQuery = text
            Accessible.name: Kit.tr("What would you like to do?")
            Text {
                anchors.fill: parent
                verticalAlignment: Text.AlignVCenter
                visible: field.text.length === 0 && !field.preeditText
                text: Kit.tr("What would you like to do?")
                color: UiStyle.white(0.38)
                font: field.font
                elide: Text.ElideRight
                textFormat: Text.PlainText
            }
        }
        // The header's action control, so it widens to its title and
        // shares the header's hover.
        HoverAction {
            id: close
            objectName: "closePalette"
            anchors.right: parent.right
            anchors.rightMargin: 10
            anchors.verticalCenter: parent.verticalCenter
            symbol: "xmark"
            title: Kit.tr("Close palette")
            accent: root.accent
            onClicked: IslandRootModel.actions.closePalette()
        }
    }

    Grid {
        id: grid
        objectName: "paletteGrid"
        columns: 2
        columnSpacing: 8
        rowSpacing: 6
        width: root.width
        readonly property real cell: Math.max(10, (width - columnSpacing) / 2)

        Repeater {
            model: PanelView.paletteItems
            delegate: FullHitButton {
                id: item
                required property var modelData
                objectName: "palette-" + modelData.raw
                width: grid.cell
                Accessible.name: modelData.title
                onClicked: IslandRootModel.actions.choosePaletteTab(modelData.raw)
                contentItem: Item {
                    implicitHeight: label.implicitHeight + 20
                    IslandCard { anchors.fill: parent }
                    Row {
                        id: label
                        x: 10
                        width: parent.width - 20
                        anchors.verticalCenter: parent.verticalCenter
                        spacing: 8
                        Item {
                            width: 20
                            height: title.implicitHeight
                            Symbol {
                                anchors.centerIn: parent
                                name: item.modelData.symbol
                                size: 12
                                color: root.accent
                            }
                        }
                        Text {
                            id: title
                            width: label.width - 20 - arrow.width - 2 * label.spacing
                            text: item.modelData.title
                            color: "white"
                            font: Kit.font(12, Font.Normal)
                            textFormat: Text.PlainText
                            elide: Text.ElideRight
                        }
                        Symbol {
                            id: arrow
                            anchors.verticalCenter: parent.verticalCenter
                            name: "arrow.up.left"
                            size: 12
                            color: root.muted
                        }
                    }
                }
            }
        }
    }

    Loader {
        id: launcher
        width: root.width
        active: IslandRootModel.hasFace(root.launcherSection)
        source: active ? root.launcherSection : ""
        onLoaded: {
            if (item.hasOwnProperty("query"))
                item.query = Qt.binding(() => AppModel.commandQuery)
        }
    }
}

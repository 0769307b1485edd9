pragma ComponentBehavior: Bound
import QtQuick
import Tarvio.Ui
import Tarvio.Settings

// The Home page: a live preview of the grid, the weather, the way to the
// island's arranging mode, columns, the selected card's size and the cards
// to add. Cards drag in the preview as in the island's grid.
Column {
    id: root
    readonly property var page: HomePageModel
    spacing: 16

    Component.onCompleted: root.page.setShown(true)
    Component.onDestruction: root.page.setShown(false)

    SettingsSection {
        title: "Preview"
        Item {
            width: parent ? parent.width : 0
            height: grid.height + 24
            Item {
                id: grid
                objectName: "homePreview"
                x: (parent.width - width) / 2
                y: 12
                width: 340
                height: root.page.previewHeight
                Repeater {
                    model: root.page.previewCards
                    delegate: Item {
                        id: cell
                        required property var modelData
                        objectName: "previewCard_" + modelData.raw
                        x: modelData.x
                        y: modelData.y
                        width: modelData.width
                        height: modelData.height
                        DropArea {
                            anchors.fill: parent
                            keys: ["text/plain"]
                            onDropped: (drop) => {
                                const text = drop.hasText ? drop.text : (drop.source && drop.source.widget ? drop.source.widget : "")
                                if (text.length === 0) {
                                    drop.accepted = false
                                    return
                                }
                                // After the drag has ended: the move rebuilds the cards.
                                Qt.callLater(root.page.drop, text, cell.modelData.raw)
                                drop.accept()
                            }
                        }
                        Rectangle {
                            id: face
                            property string widget: cell.modelData.raw
                            width: cell.width
                            height: cell.height
                            radius: 10
                            color: Qt.rgba(0.115, 0.115, 0.115, 1)
                            border.width: 0.8
                            border.color: UiStyle.white(0.09)
                            Drag.active: dragArea.drag.active
                            Drag.source: face
                            Drag.hotSpot.x: width / 2
                            Drag.hotSpot.y: height / 2
                            Drag.keys: ["text/plain"]
                            Drag.mimeData: ({ "text/plain": cell.modelData.raw })
                            states: State {
                                when: dragArea.drag.active
                                ParentChange { target: face; parent: grid }
                                PropertyChanges { target: face; z: 10; opacity: 0.9 }
                            }
                            Column {
                                anchors.centerIn: parent
                                spacing: 7
                                Symbol {
                                    anchors.horizontalCenter: parent.horizontalCenter
                                    name: cell.modelData.symbol
                                    size: 18
                                    color: UiStyle.white(0.62)
                                }
                                Text {
                                    width: Math.min(implicitWidth, cell.width - 12)
                                    anchors.horizontalCenter: parent.horizontalCenter
                                    text: Kit.tr(cell.modelData.title)
                                    font: Kit.font(10, Font.DemiBold)
                                    color: UiStyle.white(0.6)
                                    fontSizeMode: Text.HorizontalFit
                                    minimumPixelSize: Math.floor(font.pixelSize * 0.75)
                                    elide: Text.ElideRight
                                    textFormat: Text.PlainText
                                }
                            }
                            Rectangle {
                                objectName: "selectedBadge"
                                visible: cell.modelData.selected
                                anchors { right: parent.right; bottom: parent.bottom; margins: 5 }
                                width: 22
                                height: 22
                                radius: 6
                                color: Qt.rgba(0.08, 0.08, 0.08, 1)
                                Symbol {
                                    anchors.centerIn: parent
                                    name: "arrow.up.left.and.arrow.down.right"
                                    size: 9
                                    color: SettingsPalette.named("cyan")
                                }
                            }
                            MouseArea {
                                id: dragArea
                                objectName: "cardArea"
                                anchors.fill: parent
                                drag.target: face
                                drag.threshold: 4
                                preventStealing: true
                                onClicked: root.page.select(cell.modelData.raw)
                                onReleased: {
                                    if (drag.active)
                                        face.Drag.drop()
                                    face.x = 0
                                    face.y = 0
                                }
                            }
                            Accessible.role: Accessible.Button
                            Accessible.name: Kit.tr(cell.modelData.title)
                            Accessible.selected: cell.modelData.selected
                        }
                    }
                }
            }
        }
        Item {
            width: parent ? parent.width : 0
            height: readout.height + 24
            Column {
                id: readout
                x: 12
                y: 12
                spacing: 3
                Row {
                    spacing: 4
                    Text { text: Kit.tr("Slots"); font: Kit.font(10, Font.Medium); color: UiStyle.white(0.55); textFormat: Text.PlainText }
                    Text { objectName: "slotsValue"; text: root.page.slotsText; font: Kit.font(10, Font.Medium, 3); color: UiStyle.white(0.55); textFormat: Text.PlainText }
                }
                Row {
                    spacing: 4
                    Text { text: Kit.tr("Panel"); font: Kit.font(10, Font.Medium); color: UiStyle.white(0.55); textFormat: Text.PlainText }
                    Text { objectName: "panelValue"; text: root.page.panelText; font: Kit.font(10, Font.Medium, 3); color: UiStyle.white(0.55); textFormat: Text.PlainText }
                }
            }
            Text {
                anchors { right: parent.right; rightMargin: 12; verticalCenter: readout.verticalCenter }
                width: Math.min(implicitWidth, 370, parent.width - readout.width - 36)
                horizontalAlignment: Text.AlignRight
                wrapMode: Text.Wrap
                text: Kit.tr("Drag widgets to change their order.")
                font: Kit.font(10, Font.Medium)
                color: UiStyle.white(0.55)
                textFormat: Text.PlainText
            }
        }
    }

    SettingsSection {
        title: "Weather"
        SettingsRow {
            title: "Weather city"; symbol: "mappin.and.ellipse"; color: "cyan"
            detail: "Leave blank to use your current location. A city works without Location permission."
            Row {
                spacing: 5
                SettingsInput {
                    objectName: "weatherCity"
                    width: 175
                    height: 27
                    font: Kit.font(11)
                    topPadding: 0
                    bottomPadding: 0
                    verticalAlignment: TextInput.AlignVCenter
                    placeholderText: Kit.tr("Use current location")
                    Accessible.name: Kit.tr("Weather city")
                    text: root.page.city
                    onTextEdited: root.page.city = text
                }
                SettingsStepperButton {
                    objectName: "clearCity"
                    anchors.verticalCenter: parent.verticalCenter
                    visible: root.page.city.length > 0
                    symbol: "xmark.circle.fill"
                    Accessible.name: Kit.tr("Use current location")
                    onClicked: root.page.city = ""
                }
            }
        }
        SettingsRowRule {}
        SettingsRow {
            title: "Temperature unit"; symbol: "thermometer.medium"; color: "orange"
            SettingsPopup {
                width: 160
                options: [{title: Kit.tr("Celsius (°C)"), value: "celsius"}, {title: Kit.tr("Fahrenheit (°F)"), value: "fahrenheit"}]
                selection: root.page.temperatureUnit
                onPicked: (v) => root.page.temperatureUnit = v
            }
        }
        SettingsRowRule {}
        SettingsRow {
            title: "Current weather"; symbol: root.page.weatherSymbol; color: "cyan"
            localized: true
            detail: root.page.weatherDetail
            Component.onCompleted: title = Qt.binding(() => Kit.tr("Current weather"))
            Text {
                anchors.verticalCenter: parent ? parent.verticalCenter : undefined
                text: root.page.temperatureText
                font: Kit.font(12, Font.DemiBold)
                color: UiStyle.white(0.55)
                textFormat: Text.PlainText
            }
        }
    }

    SettingsSection {
        title: "Arrange Home"
        SettingsRow {
            title: "Arrange in the Notch"; symbol: "hand.tap.fill"; color: "cyan"
            detail: "Press and hold a card in the notch, then drag to reorder it."
            SettingsStepperButton {
                objectName: "home-arrange-in-notch"
                symbol: "chevron.right"
                Accessible.name: Kit.tr("Open")
                onClicked: root.page.arrangeInNotch()
            }
        }
    }

    SettingsSection {
        title: "Columns"
        SettingsSegmentedRow {
            objectName: "columns"
            title: "Columns"; symbol: "rectangle.split.3x1"; color: "cyan"
            detail: "Auto scales the grid to the number of cards."
            selection: root.page.columnsSelection
            options: [{title: Kit.tr("Auto"), value: "0"}, {title: "1", value: "1"}, {title: "2", value: "2"},
                      {title: "3", value: "3"}, {title: "4", value: "4"}]
            onChosen: (v) => root.page.setColumns(v)
        }
    }

    SettingsSection {
        title: "Card size"
        SettingsRow {
            visible: !root.page.hasSelection
            title: "Select a card to resize"; symbol: "arrow.up.left.and.arrow.down.right"; color: "cyan"
        }
        Column {
            visible: root.page.hasSelection
            width: parent ? parent.width : 0
            SettingsSliderRow {
                objectName: "cardWidth"
                title: "Card width"; symbol: "arrow.left.and.right"; color: "cyan"
                value: root.page.cardWidth; from: root.page.widthUnit; to: root.page.widthMaximum
                step: root.page.widthUnit; suffix: "pt"
                onMoved: (v) => root.page.setCardWidth(v)
            }
            SettingsRowRule {}
            SettingsSliderRow {
                objectName: "cardHeight"
                title: "Card height"; symbol: "arrow.up.and.down"; color: "cyan"
                value: root.page.cardHeight; from: root.page.heightUnit; to: root.page.heightMaximum
                step: root.page.heightUnit; suffix: "pt"
                onMoved: (v) => root.page.setCardHeight(v)
            }
            SettingsRowRule {}
            SettingsRow {
                title: "Remove"; symbol: "minus.circle"; color: "gray"
                SettingsActionButton {
                    objectName: "home-remove-selected-widget"
                    text: Kit.tr("Remove")
                    onClicked: root.page.removeSelected()
                }
            }
        }
    }

    SettingsSection {
        title: "Add widget"
        visible: root.page.addableCards.length > 0
        Repeater {
            model: root.page.addableCards
            delegate: Column {
                id: entry
                required property var modelData
                required property int index
                width: parent ? parent.width : 0
                SettingsRow {
                    minimumHeight: 58
                    title: entry.modelData.title
                    symbol: entry.modelData.symbol
                    color: "cyan"
                    detail: entry.modelData.detail
                    SettingsStepperButton {
                        objectName: "home-add-" + entry.modelData.raw
                        symbol: "plus.circle.fill"
                        enabled: root.page.canAdd
                        Accessible.name: Kit.tr("Add widget")
                        onClicked: root.page.add(entry.modelData.raw)
                    }
                }
                SettingsRowRule { visible: entry.index < root.page.addableCards.length - 1 }
            }
        }
    }
}

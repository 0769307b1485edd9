pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import Qt5Compat.GraphicalEffects
import Tarvio.Ui

// The camera photos: folder path, open and refresh buttons, the status line
// and a grid of thumbnails, newest first. The library owns every value.
Rectangle {
    id: root
    required property QtObject gallery
    required property QtObject library
    readonly property color secondary: Qt.rgba(1, 1, 1, 0.55)
    color: "#1e1e1e"

    Column {
        id: page
        anchors.fill: parent
        anchors.margins: 20
        spacing: 14

        Item {
            width: page.width
            height: Math.max(heading.height, openFolder.height)
            Column {
                id: heading
                anchors.left: parent.left
                anchors.right: buttons.left
                anchors.rightMargin: 12
                spacing: 4
                Text {
                    text: Kit.tr("Camera photos")
                    font: Kit.font(20, Font.DemiBold)
                    color: "white"
                    textFormat: Text.PlainText
                }
                TextEdit {
                    objectName: "galleryPath"
                    width: parent.width
                    text: root.library.directory
                    font: Kit.font(11)
                    color: root.secondary
                    readOnly: true
                    selectByMouse: true
                    wrapMode: TextEdit.WrapAnywhere
                    textFormat: TextEdit.PlainText
                }
            }
            Row {
                id: buttons
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                spacing: 8
                SettingsActionButton {
                    id: openFolder
                    objectName: "galleryOpenFolder"
                    text: Kit.tr("Open folder")
                    onClicked: root.library.openFolder()
                }
                SettingsActionButton {
                    objectName: "galleryRefresh"
                    height: openFolder.height
                    Accessible.name: Kit.tr("Refresh")
                    contentItem: Symbol { name: "arrow.clockwise"; size: 11 }
                    onClicked: root.library.refresh()
                }
            }
        }

        Text {
            objectName: "galleryStatus"
            visible: text.length > 0
            width: page.width
            text: root.library.status.length > 0 ? Kit.tr(root.library.status) : ""
            font: Kit.font(11)
            color: root.secondary
            wrapMode: Text.Wrap
            textFormat: Text.PlainText
        }

        Item {
            width: page.width
            height: page.height - y

            Column {
                objectName: "galleryEmpty"
                visible: root.library.photos.length === 0
                anchors.centerIn: parent
                width: parent.width
                spacing: 10
                Symbol {
                    anchors.horizontalCenter: parent.horizontalCenter
                    name: "photo.on.rectangle.angled"
                    size: 38
                    color: root.secondary
                }
                Text {
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: Kit.tr("No camera photos yet")
                    font: Kit.font(14, Font.DemiBold)
                    color: "white"
                    textFormat: Text.PlainText
                }
                Text {
                    objectName: "galleryEmptyDetail"
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    text: { void UiText.revision; return root.gallery.emptyDetail() }
                    font: Kit.font(12)
                    color: root.secondary
                    wrapMode: Text.Wrap
                    textFormat: Text.PlainText
                }
            }

            GridView {
                id: grid
                objectName: "galleryGrid"
                visible: root.library.photos.length > 0
                anchors.fill: parent
                clip: true
                topMargin: 4
                bottomMargin: 4
                // Room for the scroll bar, which stays visible.
                rightMargin: 14
                // Adaptive columns, each at least 160 wide, 12 apart.
                readonly property real usable: width - rightMargin
                readonly property int columns: Math.max(1, Math.floor((usable + 12) / (160 + 12)))
                cellWidth: usable / columns
                cellHeight: 120 + 5 + 16 + 5 + 14 + 16
                model: root.library.photos
                ScrollBar.vertical: ScrollBar { policy: ScrollBar.AlwaysOn }
                delegate: Item {
                    id: cell
                    required property var modelData
                    width: grid.cellWidth
                    height: grid.cellHeight
                    MouseArea {
                        objectName: "galleryPhoto"
                        anchors.fill: column
                        cursorShape: Qt.PointingHandCursor
                        onClicked: root.library.openPhoto(cell.modelData.path)
                    }
                    Column {
                        id: column
                        x: 6
                        width: parent.width - 12
                        spacing: 5
                        Rectangle {
                            id: picture
                            width: parent.width
                            height: 120
                            radius: 12
                            color: Qt.rgba(0.56, 0.56, 0.58, 0.2)
                            // The thumbnail is cut to the rounded corners (to the
                            // box with the software renderer, which runs no shader effects).
                            layer.enabled: GraphicsInfo.api !== GraphicsInfo.Software
                            clip: !layer.enabled
                            layer.effect: OpacityMask {
                                maskSource: Rectangle { width: picture.width; height: picture.height; radius: 12 }
                            }
                            Image {
                                anchors.fill: parent
                                visible: source.toString().length > 0
                                source: cell.modelData.thumbnail
                                fillMode: Image.PreserveAspectCrop
                                cache: false
                                asynchronous: false
                            }
                        }
                        Text {
                            text: cell.modelData.date
                            font: Kit.font(11, Font.DemiBold)
                            color: "white"
                            textFormat: Text.PlainText
                        }
                        Item {
                            width: parent.width
                            height: originText.height
                            Text {
                                id: originText
                                text: Kit.tr(cell.modelData.origin)
                                font: Kit.font(10)
                                color: root.secondary
                                textFormat: Text.PlainText
                            }
                            Text {
                                anchors.right: parent.right
                                text: cell.modelData.time
                                font: Kit.font(10)
                                color: root.secondary
                                textFormat: Text.PlainText
                            }
                        }
                    }
                }
            }
        }
    }
}

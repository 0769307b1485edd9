pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic as C
import QtQuick.Templates as T
import Tarvio.Ui
import Tarvio.Clipboard

// The saved-lists screen: the lists' header, the chosen list and its texts,
// and the name editor. Fresh state every time it is shown.
Item {
    id: root
    objectName: "savedListsView"

    Component.onCompleted: ClipboardSavedLists.reset()
    Component.onDestruction: ClipboardSavedLists.leave()

    Column {
        id: column
        anchors.fill: parent
        spacing: 8

        // Header.
        Item {
            width: parent.width
            height: 26
            Row {
                anchors.left: parent.left
                anchors.verticalCenter: parent.verticalCenter
                spacing: 8
                Text {
                    text: Kit.tr("Saved lists")
                    font: Kit.font(14, Font.Bold)
                    color: UiStyle.white(0.88)
                    textFormat: Text.PlainText
                    anchors.verticalCenter: parent.verticalCenter
                }
                Rectangle {
                    objectName: "listCount"
                    width: listCountText.implicitWidth + 14
                    height: listCountText.implicitHeight + 4
                    radius: height / 2
                    color: UiStyle.white(0.06)
                    anchors.verticalCenter: parent.verticalCenter
                    Text {
                        id: listCountText
                        anchors.centerIn: parent
                        text: ClipboardSavedLists.count
                        font: Kit.font(10, Font.DemiBold)
                        color: UiStyle.white(0.5)
                        textFormat: Text.PlainText
                    }
                }
            }
            IslandPressButton {
                id: plusButton
                objectName: "newListButton"
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                width: 26
                height: 26
                hoverEnabled: true
                onClicked: ClipboardSavedLists.openEditor(false)
                contentItem: Item {
                    Symbol { anchors.centerIn: parent; name: "plus"; size: 13; color: UiStyle.white(0.88) }
                }
                T.ToolTip.visible: hovered && !editor.opened
                T.ToolTip.text: Kit.tr("New list")
                T.ToolTip.delay: 600
                PointingCursor {}
            }
        }

        // No lists.
        Item {
            visible: !ClipboardSavedLists.hasLists
            width: parent.width
            height: parent.height - 34
            Column {
                anchors.centerIn: parent
                width: parent.width
                spacing: 10
                Symbol {
                    anchors.horizontalCenter: parent.horizontalCenter
                    name: "bookmark.square.fill"
                    size: 25
                    color: UiStyle.white(0.7)
                }
                Text {
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    text: Kit.tr("No saved lists yet")
                    font: Kit.font(12, Font.DemiBold)
                    color: UiStyle.white(0.88)
                    textFormat: Text.PlainText
                }
                Text {
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    text: Kit.tr("Keep clips in named lists, independent of history cleanup.")
                    font: Kit.font(11)
                    color: UiStyle.white(0.5)
                    textFormat: Text.PlainText
                    wrapMode: Text.Wrap
                }
                IslandPillButton {
                    objectName: "emptyNewList"
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: Kit.tr("New list")
                    color: "white"
                    filled: true
                    onClicked: ClipboardSavedLists.openEditor(false)
                }
            }
        }

        // The shown list.
        Item {
            visible: ClipboardSavedLists.hasLists
            width: parent.width
            height: 25
            FullHitButton {
                id: chooser
                objectName: "listChooser"
                anchors.left: parent.left
                anchors.right: actionsRow.left
                anchors.rightMargin: 8
                anchors.verticalCenter: parent.verticalCenter
                height: 25
                onClicked: listMenu.popup(chooser, 0, chooser.height + 3)
                contentItem: Row {
                    spacing: 5
                    Text {
                        objectName: "listName"
                        // A long name ends in an ellipsis before the chevron
                        // rather than running under the list's buttons.
                        width: Math.min(implicitWidth, chooser.availableWidth - chevron.width - 5)
                        text: ClipboardSavedLists.selectedName
                        font: Kit.font(11, Font.DemiBold)
                        color: UiStyle.white(0.88)
                        textFormat: Text.PlainText
                        elide: Text.ElideRight
                        maximumLineCount: 1
                        anchors.verticalCenter: parent.verticalCenter
                    }
                    Symbol { id: chevron; name: "chevron.down"; size: 8; color: UiStyle.white(0.88); anchors.verticalCenter: parent.verticalCenter }
                }
                PointingCursor {}
            }
            ClipboardMenu {
                id: listMenu
                objectName: "listMenu"
                entries: ClipboardSavedLists.listMenu.map((title, i) => ({ title: title, action: "" + i }))
                onChosen: action => ClipboardSavedLists.choose(parseInt(action))
            }
            Row {
                id: actionsRow
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                spacing: 8
                IslandPressButton {
                    objectName: "renameListButton"
                    width: 25
                    height: 25
                    hoverEnabled: true
                    onClicked: ClipboardSavedLists.openEditor(true)
                    contentItem: Item { Symbol { anchors.centerIn: parent; name: "pencil"; size: 12; color: UiStyle.white(0.88) } }
                    T.ToolTip.visible: hovered
                    T.ToolTip.text: Kit.tr("Rename list")
                    T.ToolTip.delay: 600
                }
                IslandPressButton {
                    objectName: "deleteListButton"
                    width: 25
                    height: 25
                    hoverEnabled: true
                    onClicked: ClipboardSavedLists.deleteShown()
                    contentItem: Item { Symbol { anchors.centerIn: parent; name: "trash"; size: 12; color: "#ff453a" } }
                    T.ToolTip.visible: hovered
                    T.ToolTip.text: Kit.tr("Delete list")
                    T.ToolTip.delay: 600
                }
            }
        }
        Text {
            visible: ClipboardSavedLists.hasLists && !ClipboardSavedLists.selectedHasItems
            objectName: "emptyListHint"
            width: parent.width
            height: parent.height - 34 - 33
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            text: Kit.tr("Right-click a clip in History to save it here.")
            font: Kit.font(11)
            color: UiStyle.white(0.5)
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
        }
        ListView {
            id: items
            objectName: "savedItems"
            visible: ClipboardSavedLists.hasLists && ClipboardSavedLists.selectedHasItems
            width: parent.width
            height: parent.height - 34 - 33
            clip: true
            spacing: 6
            boundsBehavior: Flickable.StopAtBounds
            model: ClipboardSavedLists.items
            delegate: Item {
                id: saved
                required property int index
                required property string itemText
                required property bool copied
                objectName: "saved_" + index
                width: ListView.view.width
                height: Math.max(24, savedText.implicitHeight) + 18
                TarvioGlass { anchors.fill: parent; radius: 11 }
                Rectangle {
                    anchors.fill: parent
                    radius: 11
                    color: "transparent"
                    border.width: 0.7
                    border.color: UiStyle.white(0.08)
                }
                TapHandler {
                    acceptedButtons: Qt.LeftButton
                    onTapped: ClipboardSavedLists.copyItem(saved.index)
                }
                // Taken on press, so the island's own menu stays shut.
                TapHandler {
                    acceptedButtons: Qt.RightButton
                    gesturePolicy: TapHandler.WithinBounds
                    onTapped: (point) => {
                        if (!saved.menu)
                            saved.menu = savedMenuComponent.createObject(saved)
                        saved.menu.popup(saved, point.position.x, point.position.y)
                    }
                }
                // Made at the row's first right click.
                property ClipboardMenu menu: null
                Component {
                    id: savedMenuComponent
                    ClipboardMenu {
                        objectName: "savedMenu"
                        entries: [
                            { title: Kit.tr("Copy"), action: "copy" },
                            { title: Kit.tr("Remove from list"), action: "remove", destructive: true }
                        ]
                        onChosen: action => action === "copy" ? ClipboardSavedLists.copyItem(saved.index)
                                                              : ClipboardSavedLists.removeItem(saved.index)
                    }
                }
                Row {
                    x: 9
                    width: parent.width - 18
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: 9
                    Item {
                        width: 24
                        height: 24
                        anchors.verticalCenter: parent.verticalCenter
                        Symbol {
                            anchors.centerIn: parent
                            name: saved.copied ? "checkmark" : "bookmark.fill"
                            size: 12
                            color: UiStyle.white(0.7)
                        }
                    }
                    Text {
                        id: savedText
                        width: parent.width - 24 - 22 - 18
                        anchors.verticalCenter: parent.verticalCenter
                        text: saved.itemText
                        font: Kit.font(11, Font.Medium)
                        color: UiStyle.white(0.88)
                        textFormat: Text.PlainText
                        wrapMode: Text.Wrap
                        maximumLineCount: 2
                        elide: Text.ElideRight
                    }
                    FullHitButton {
                        objectName: "removeItem"
                        width: 22
                        height: 22
                        hoverEnabled: true
                        anchors.verticalCenter: parent.verticalCenter
                        onClicked: ClipboardSavedLists.removeItem(saved.index)
                        contentItem: Item { Symbol { anchors.centerIn: parent; name: "xmark"; size: 11; color: UiStyle.white(0.5) } }
                        T.ToolTip.visible: hovered
                        T.ToolTip.text: Kit.tr("Remove from list")
                        T.ToolTip.delay: 600
                    }
                }
            }
        }
    }

    Connections {
        target: ClipboardSavedLists
        function onChanged() {
            if (ClipboardSavedLists.editorOpen && !editor.visible)
                editor.open()
            else if (!ClipboardSavedLists.editorOpen && editor.visible)
                editor.close()
        }
    }

    // The name editor, hanging from the plus button.
    T.Popup {
        id: editor
        objectName: "nameEditor"
        parent: plusButton
        x: plusButton.width - width + 8
        y: plusButton.height + 6
        width: 260
        // A bare template popup has no size of its own: without this its
        // surface is empty and the list shows through the editor.
        implicitHeight: implicitContentHeight + topPadding + bottomPadding
        padding: 13
        closePolicy: T.Popup.CloseOnEscape | T.Popup.CloseOnPressOutside
        onClosed: ClipboardSavedLists.closeEditor()
        onOpened: nameField.forceActiveFocus()
        background: Rectangle {
            color: "#1c1c1e"
            radius: 12
            border.width: 0.7
            border.color: UiStyle.white(0.14)
        }
        contentItem: Column {
            spacing: 9
            Text {
                text: ClipboardSavedLists.renaming ? Kit.tr("Rename list") : Kit.tr("New list")
                font: Kit.font(13, Font.DemiBold)
                color: "white"
                textFormat: Text.PlainText
            }
            IslandTextField {
                id: nameField
                objectName: "nameField"
                width: parent.width
                placeholderText: Kit.tr("List name")
                text: ClipboardSavedLists.draftName
                onTextEdited: ClipboardSavedLists.draftName = text
                onAccepted: ClipboardSavedLists.saveName()
            }
            Item {
                width: parent.width
                height: saveButton.implicitHeight
                GlassPill {
                    id: saveButton
                    objectName: "saveNameButton"
                    anchors.right: parent.right
                    text: Kit.tr("Save")
                    accent: "white"
                    prominent: true
                    enabled: ClipboardSavedLists.saveEnabled
                    opacity: enabled ? 1 : 0.4
                    onClicked: ClipboardSavedLists.saveName()
                }
            }
        }
    }
}

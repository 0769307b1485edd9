import QtQuick
import QtQuick.Controls.Basic as C
import QtQuick.Templates as T
import Tarvio.Ui
import Tarvio.Clipboard

// The clipboard tab: header, search and the history rows, or the
// saved-lists screen. Every decision is the view-model's (ClipboardTab).
Item {
    id: root
    objectName: "clipboardView"
    implicitWidth: 620
    implicitHeight: 300

    // The rows are built only while this view shows them.
    function tabShown() {
        // Reset while still hidden, so the rows are built once.
        ClipboardTab.reset()
        ClipboardTab.setShown(true)
    }
    function tabHidden() { ClipboardTab.setShown(false) }
    Component.onCompleted: tabShown()
    Component.onDestruction: tabHidden()

    Column {
        id: top
        width: parent.width
        spacing: 6

        // Header.
        Item {
            width: parent.width
            height: Math.max(26, headerRow.implicitHeight)
            Row {
                id: headerRow
                anchors.left: parent.left
                anchors.verticalCenter: parent.verticalCenter
                spacing: 8
                Text {
                    text: ClipboardTab.title
                    font: Kit.font(14, Font.Bold)
                    color: UiStyle.white(0.88)
                    textFormat: Text.PlainText
                    anchors.verticalCenter: parent.verticalCenter
                }
                Rectangle {
                    objectName: "clipCount"
                    width: countText.implicitWidth + 14
                    height: countText.implicitHeight + 4
                    radius: height / 2
                    color: UiStyle.white(0.06)
                    anchors.verticalCenter: parent.verticalCenter
                    Text {
                        id: countText
                        anchors.centerIn: parent
                        text: ClipboardTab.count
                        font: Kit.font(10, Font.Bold)
                        color: UiStyle.white(0.48)
                        textFormat: Text.PlainText
                    }
                }
            }
            Row {
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                spacing: 8
                Text {
                    visible: !ClipboardTab.showingSavedLists
                    text: Kit.tr("1\u20139 to copy")
                    font: Kit.font(10, Font.DemiBold)
                    color: UiStyle.white(0.4)
                    textFormat: Text.PlainText
                    anchors.verticalCenter: parent.verticalCenter
                }
                ClipboardHeaderButton {
                    objectName: "clearButton"
                    visible: !ClipboardTab.showingSavedLists
                    text: Kit.tr("Clear")
                    tooltip: Kit.tr("Clear unpinned clips")
                    enabled: ClipboardTab.clearEnabled
                    anchors.verticalCenter: parent.verticalCenter
                    onClicked: ClipboardTab.clear()
                }
                FullHitButton {
                    id: modeButton
                    objectName: "modeMenuButton"
                    width: 22
                    height: 22
                    anchors.verticalCenter: parent.verticalCenter
                    hoverEnabled: true
                    onClicked: modeMenu.popup(modeButton, 0, modeButton.height + 3)
                    contentItem: Item {
                        Symbol { anchors.centerIn: parent; name: "ellipsis"; size: 13; color: UiStyle.white(0.88) }
                    }
                    T.ToolTip.visible: hovered && !modeMenu.opened
                    T.ToolTip.text: Kit.tr("Saved lists")
                    T.ToolTip.delay: 600
                    PointingCursor {}
                }
                ClipboardMenu {
                    id: modeMenu
                    entries: [
                        { title: Kit.tr("History"), action: "history" },
                        { title: Kit.tr("Saved lists"), action: "savedLists" }
                    ]
                    onChosen: action => ClipboardTab.showingSavedLists = (action === "savedLists")
                }
            }
        }

        // Search field.
        Rectangle {
            id: search
            visible: !ClipboardTab.showingSavedLists
            width: parent.width
            height: 25
            radius: 6
            color: UiStyle.grey(0.045)
            border.width: 1
            border.color: field.activeFocus ? Qt.rgba(0.392, 0.824, 1, 0.35) : UiStyle.white(0.08)
            Symbol {
                id: searchIcon
                x: 8
                name: "magnifyingglass"
                size: 12
                color: UiStyle.white(0.45)
                anchors.verticalCenter: parent.verticalCenter
            }
            T.TextField {
                id: field
                objectName: "searchField"
                anchors.left: searchIcon.right
                anchors.leftMargin: 7
                anchors.right: queryTail.left
                anchors.rightMargin: 7
                anchors.top: parent.top
                anchors.bottom: parent.bottom
                verticalAlignment: TextInput.AlignVCenter
                padding: 0
                text: ClipboardTab.query
                onTextEdited: ClipboardTab.query = text
                font: Kit.font(12)
                color: "white"
                selectionColor: Qt.rgba(0.392, 0.824, 1, 0.4)
                selectedTextColor: "white"
                Accessible.name: Kit.tr("Search your clips")
                Text {
                    anchors.fill: parent
                    verticalAlignment: Text.AlignVCenter
                    visible: field.text.length === 0 && !field.preeditText
                    text: Kit.tr("Search your clips")
                    font: field.font
                    color: UiStyle.white(0.35)
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                }
            }
            Row {
                id: queryTail
                anchors.right: parent.right
                anchors.rightMargin: 8
                anchors.verticalCenter: parent.verticalCenter
                spacing: 7
                Text {
                    id: matchCount
                    objectName: "matchCount"
                    visible: clearQuery.visible
                    text: ClipboardTab.matchCount
                    font: Kit.font(10, Font.DemiBold)
                    color: UiStyle.white(0.4)
                    textFormat: Text.PlainText
                    anchors.verticalCenter: parent.verticalCenter
                }
                FullHitButton {
                    id: clearQuery
                    objectName: "clearQuery"
                    visible: ClipboardTab.query.length > 0
                    Accessible.name: Kit.tr("Clear")
                    anchors.verticalCenter: parent.verticalCenter
                    onClicked: ClipboardTab.query = ""
                    contentItem: Symbol { name: "xmark.circle.fill"; size: 11; color: UiStyle.white(0.5) }
                }
            }
        }
    }

    // History rows.
    ListView {
        id: list
        objectName: "historyList"
        visible: !ClipboardTab.showingSavedLists && count > 0
        anchors.top: top.bottom
        anchors.topMargin: 8
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        clip: true
        spacing: 6
        topMargin: 1
        bottomMargin: 1
        boundsBehavior: Flickable.StopAtBounds
        model: ClipboardTab.rows
        C.ScrollBar.vertical: C.ScrollBar { policy: C.ScrollBar.AsNeeded }
        delegate: ClipboardHistoryRow {
            id: historyRow
            objectName: "row_" + index
            onSelected: ClipboardTab.select(index)
            onTriggered: action => ClipboardTab.trigger(index, action)
            Connections {
                target: ClipboardTab
                function onRecognitionFinished(clipId, copied) {
                    if (clipId === historyRow.clipId)
                        historyRow.recognizing = false
                }
            }
        }
    }

    // Empty state.
    Flickable {
        id: empty
        objectName: "emptyState"
        visible: !ClipboardTab.showingSavedLists && list.count === 0
        anchors.top: top.bottom
        anchors.topMargin: 8
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        clip: true
        contentWidth: width
        contentHeight: Math.max(height, emptyColumn.implicitHeight)
        boundsBehavior: Flickable.StopAtBounds
        Column {
            id: emptyColumn
            width: empty.width
            anchors.centerIn: parent
            spacing: 12
            Item {
                width: 44
                height: ClipboardTab.searching ? 44 : 34
                anchors.horizontalCenter: parent.horizontalCenter
                Rectangle {
                    anchors.fill: parent
                    visible: ClipboardTab.searching
                    radius: 22
                    color: UiStyle.grey(0.045)
                    border.width: 0.7
                    border.color: UiStyle.white(0.1)
                }
                Symbol {
                    anchors.centerIn: parent
                    name: ClipboardTab.emptySymbol
                    size: ClipboardTab.searching ? 21 : 28
                    color: UiStyle.white(ClipboardTab.searching ? 0.55 : 0.25)
                }
            }
            Text {
                objectName: "emptyTitle"
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                text: ClipboardTab.emptyTitle
                font: Kit.font(12, Font.DemiBold)
                color: UiStyle.white(0.88)
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
            }
            Text {
                objectName: "emptyDetail"
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                text: ClipboardTab.emptyDetail
                font: Kit.font(11)
                color: UiStyle.white(ClipboardTab.searching ? 0.4 : 0.5)
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
            }
            ClipboardHeaderButton {
                objectName: "recordButton"
                visible: ClipboardTab.showRecordButton
                anchors.horizontalCenter: parent.horizontalCenter
                text: Kit.tr("Record clipboard history")
                onClicked: ClipboardTab.recordHistory()
            }
        }
    }

    // Saved lists.
    Loader {
        id: savedLists
        active: ClipboardTab.showingSavedLists
        anchors.top: top.bottom
        anchors.topMargin: 8
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        sourceComponent: ClipboardSavedListsView {}
    }
}

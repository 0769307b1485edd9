pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import Tarvio.Ui
import Tarvio.Settings

// The settings window's left pane: search field, the page list (or the
// search results) and the two footer rows. Rules and texts come from
// SettingsSidebarModel; picking a page emits pageChosen so the window can
// clear its status line.
Rectangle {
    id: root
    signal pageChosen(string id)

    readonly property var sidebar: SettingsSidebarModel
    implicitWidth: 212
    color: UiStyle.grey(0.155)

    Connections {
        target: root.sidebar
        function onPageChosen(id) { root.pageChosen(id) }
    }

    Rectangle {
        id: searchBox
        anchors { left: parent.left; right: parent.right; top: parent.top; margins: 12; topMargin: 10 }
        height: 25
        radius: 6
        color: Qt.rgba(0, 0, 0, 0.18)
        border.width: 0.7
        border.color: UiStyle.white(0.1)
        Row {
            anchors { fill: parent; leftMargin: 9; rightMargin: 9 }
            spacing: 5
            Symbol {
                anchors.verticalCenter: parent.verticalCenter
                name: "magnifyingglass"
                size: 11
                color: UiStyle.white(0.55)
            }
            TextField {
                id: field
                objectName: "sidebarSearch"
                anchors.verticalCenter: parent.verticalCenter
                width: parent.width - 5 - Kit.scaled(11) * 1.3
                padding: 0
                background: null
                color: "white"
                horizontalAlignment: TextInput.AlignLeft
                placeholderText: Kit.tr("Search")
                placeholderTextColor: UiStyle.white(0.4)
                font: Kit.font(12)
                Accessible.name: Kit.tr("Search settings")
                text: root.sidebar.search
                onTextEdited: root.sidebar.search = text
            }
        }
    }

    Flickable {
        id: list
        objectName: "sidebarList"
        anchors { left: parent.left; right: parent.right; top: searchBox.bottom; bottom: footer.top
                  leftMargin: 12; rightMargin: 12; topMargin: 6; bottomMargin: 8 }
        clip: true
        contentHeight: column.implicitHeight
        boundsBehavior: Flickable.StopAtBounds

        Column {
            id: column
            width: list.width
            spacing: 2

            // The page list.
            Repeater {
                model: root.sidebar.searching ? [] : root.sidebar.rows
                delegate: Item {
                    id: rowItem
                    required property var modelData
                    readonly property bool isHeading: modelData.kind === "heading"
                    width: column.width
                    implicitHeight: isHeading ? headingText.implicitHeight + 21 : 32

                    Text {
                        id: headingText
                        objectName: rowItem.isHeading ? "sidebarHeading." + rowItem.modelData.text : ""
                        visible: rowItem.isHeading
                        anchors { left: parent.left; leftMargin: 14 }
                        y: 16
                        text: Kit.tr(rowItem.modelData.text)
                        font: Kit.font(9, Font.Bold)
                        color: UiStyle.white(0.5)
                        textFormat: Text.PlainText
                    }
                    FullHitButton {
                        id: pageButton
                        visible: !rowItem.isHeading
                        enabled: visible
                        objectName: rowItem.isHeading ? "" : "sidebar." + rowItem.modelData.id
                        readonly property bool selected: root.sidebar.selectedPage === rowItem.modelData.id
                        anchors.fill: parent
                        onClicked: root.sidebar.selectPage(rowItem.modelData.id)
                        Accessible.name: Kit.tr(rowItem.modelData.text)
                        background: Rectangle {
                            radius: 6
                            color: pageButton.selected ? UiStyle.alpha("#0A84FF", 0.22) : "transparent"
                        }
                        contentItem: Item {
                            Row {
                                anchors { left: parent.left; leftMargin: 11; verticalCenter: parent.verticalCenter }
                                spacing: 8
                                Item {
                                    width: 18
                                    height: 18
                                    Symbol {
                                        anchors.centerIn: parent
                                        name: rowItem.isHeading ? "" : rowItem.modelData.symbol
                                        size: 12
                                        color: pageButton.selected ? "#0A84FF"
                                                                   : root.sidebar.color(rowItem.modelData.color || "")
                                    }
                                }
                                Text {
                                    anchors.verticalCenter: parent.verticalCenter
                                    text: Kit.tr(rowItem.modelData.text)
                                    font: Kit.font(12)
                                    color: "white"
                                    elide: Text.ElideRight
                                    textFormat: Text.PlainText
                                }
                            }
                        }
                    }
                }
            }

            // The show-all toggle under the list.
            FullHitButton {
                objectName: "sidebarShowAll"
                visible: !root.sidebar.searching
                width: column.width
                implicitHeight: 28 + 4
                onClicked: root.sidebar.toggleShowAll()
                contentItem: Item {
                    Text {
                        anchors { left: parent.left; leftMargin: 11; verticalCenter: parent.verticalCenter
                                  verticalCenterOffset: 2 }
                        text: Kit.tr(root.sidebar.toggleTitle)
                        font: Kit.font(11)
                        color: UiStyle.white(0.55)
                        textFormat: Text.PlainText
                    }
                }
            }

            // Search results.
            Text {
                objectName: "sidebarNoResults"
                visible: root.sidebar.noResults
                padding: 12
                text: Kit.tr("No results")
                font: Kit.font(11)
                color: UiStyle.white(0.55)
                textFormat: Text.PlainText
            }
            Item {
                visible: root.sidebar.searching && !root.sidebar.noResults
                width: column.width
                height: resultsHeading.implicitHeight + 17
                Text {
                    id: resultsHeading
                    objectName: "sidebarResultsHeading"
                    anchors { left: parent.left; leftMargin: 14 }
                    y: 12
                    text: Kit.tr("Settings results")
                    font: Kit.font(9, Font.Bold)
                    color: UiStyle.white(0.5)
                    textFormat: Text.PlainText
                }
            }
            Repeater {
                model: root.sidebar.results
                delegate: FullHitButton {
                    id: result
                    required property var modelData
                    required property int index
                    objectName: "sidebarResult." + index
                    width: column.width
                    implicitHeight: Math.max(34, texts.implicitHeight + 10)
                    onClicked: root.sidebar.selectPage(modelData.page)
                    background: Rectangle {
                        radius: 6
                        color: root.sidebar.selectedPage === result.modelData.page
                               ? UiStyle.alpha("#0A84FF", 0.22) : "transparent"
                    }
                    contentItem: Item {
                        Column {
                            id: texts
                            anchors { left: parent.left; right: parent.right; leftMargin: 11; rightMargin: 11
                                      verticalCenter: parent.verticalCenter }
                            spacing: 3
                            Text {
                                objectName: "resultTitle"
                                width: parent.width
                                text: Kit.tr(result.modelData.title)
                                font: Kit.font(11, Font.Medium)
                                color: "white"
                                elide: Text.ElideRight
                                horizontalAlignment: Text.AlignLeft
                                textFormat: Text.PlainText
                            }
                            Text {
                                width: parent.width
                                text: Kit.tr(result.modelData.page)
                                font: Kit.font(9)
                                color: UiStyle.white(0.55)
                                elide: Text.ElideRight
                                horizontalAlignment: Text.AlignLeft
                                textFormat: Text.PlainText
                            }
                        }
                    }
                }
            }
        }
    }

    Column {
        id: footer
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: 12 }
        spacing: 4

        component FooterRow: IslandPressButton {
            id: footerRow
            property string title
            property string symbol
            property string secondLine
            readonly property bool support: title === "Support Tarvio"
            width: footer.width
            implicitHeight: Math.max(support ? 41 : 28, rowContent.implicitHeight + 4)
            contentItem: Rectangle {
                radius: 6
                color: UiStyle.white(0.035)
                border.width: 0.7
                border.color: UiStyle.white(0.12)
                Row {
                    id: rowContent
                    anchors { left: parent.left; right: parent.right; margins: 2; verticalCenter: parent.verticalCenter }
                    spacing: 10
                    Rectangle {
                        width: 27
                        height: 27
                        radius: 6
                        anchors.verticalCenter: parent.verticalCenter
                        color: footerRow.support ? "transparent" : UiStyle.alpha("#FF453A", 0.13)
                        Symbol {
                            anchors.centerIn: parent
                            name: footerRow.symbol
                            size: footerRow.support ? 12 : 14
                            color: "#FF453A"
                        }
                    }
                    Column {
                        anchors.verticalCenter: parent.verticalCenter
                        width: parent.width - 37
                        spacing: 1
                        Text {
                            width: parent.width
                            text: Kit.tr(footerRow.title)
                            font: footerRow.support ? Kit.font(11) : Kit.font(12, Font.DemiBold)
                            color: "white"
                            horizontalAlignment: Text.AlignLeft
                            textFormat: Text.PlainText
                        }
                        Text {
                            visible: footerRow.support
                            width: parent.width
                            text: footerRow.secondLine
                            font: Kit.font(11)
                            color: UiStyle.white(0.55)
                            wrapMode: Text.Wrap
                            maximumLineCount: 2
                            horizontalAlignment: Text.AlignLeft
                            textFormat: Text.PlainText
                        }
                    }
                }
            }
        }

        FooterRow {
            objectName: "sidebarSupport"
            title: "Support Tarvio"
            symbol: "heart"
            secondLine: root.sidebar.clipCountLine
            onClicked: root.sidebar.openSupportPage()
        }
        FooterRow {
            objectName: "sidebarQuit"
            title: "Quit Tarvio"
            symbol: "power"
            onClicked: root.sidebar.quit()
        }
    }
}

pragma ComponentBehavior: Bound
import QtQuick
import Tarvio.Ui
import Tarvio.Apps

// Homebrew's packages on three pages: the ones with updates, all installed
// and the ones to remove; a row's action asks first.
Item {
    id: root
    objectName: "packagesView"
    readonly property var s: Packages.state
    readonly property var pageNames: ["Updates", "Installed", "Uninstall"]
    readonly property color muted: UiStyle.white(0.55)
    implicitHeight: 240

    function tabShown() { Packages.appear() }
    Component.onCompleted: tabShown()

    Column {
        anchors.fill: parent
        spacing: 8

        Row {
            id: header
            width: parent.width
            height: 29
            spacing: 12
            IslandSegments {
                id: pages
                objectName: "packagesPages"
                anchors.verticalCenter: parent.verticalCenter
                width: 250
                options: root.pageNames
                selection: root.pageNames[Packages.page]
                onChosen: option => Packages.page = root.pageNames.indexOf(option)
            }
            Item {
                height: 1
                width: Math.max(0, header.width - pages.width - buttons.width - 2 * header.spacing)
            }
            Row {
                id: buttons
                anchors.verticalCenter: parent.verticalCenter
                spacing: 12
                FullHitButton {
                    objectName: "packagesStore"
                    visible: root.s.storeButton
                    width: 24
                    height: 24
                    Accessible.name: root.s.texts.store
                    onClicked: Packages.openUpdates()
                    contentItem: Symbol { name: "app.badge"; size: 13; color: root.muted }
                }
                FullHitButton {
                    objectName: "packagesRefresh"
                    width: 24
                    height: 24
                    enabled: !root.s.busy
                    opacity: enabled ? 1 : 0.4
                    Accessible.name: root.s.texts.refresh
                    onClicked: Packages.refresh()
                    contentItem: Symbol { name: "arrow.clockwise"; size: 13; color: root.muted }
                }
            }
        }

        IslandSearchField {
            id: search
            objectName: "packagesSearch"
            visible: root.s.showSearch
            width: parent.width
            prompt: root.s.texts.search
            text: Packages.query
            onTextChanged: Packages.query = text
        }

        Item {
            width: parent.width
            height: parent.height - header.height - parent.spacing - (search.visible ? search.height + parent.spacing : 0)

            Column {
                objectName: "packagesChecking"
                anchors.centerIn: parent
                visible: root.s.busy
                spacing: 10
                BusySpinner { anchors.horizontalCenter: parent.horizontalCenter }
                Text {
                    text: root.s.texts.checking
                    color: root.muted
                    font: Kit.font(12)
                    textFormat: Text.PlainText
                }
            }

            Column {
                objectName: "packagesMessage"
                anchors.centerIn: parent
                width: Math.min(parent.width, 380)
                visible: !root.s.busy && root.s.message.length > 0
                spacing: 10
                Symbol {
                    anchors.horizontalCenter: parent.horizontalCenter
                    name: "shippingbox"
                    size: 26
                    color: root.muted
                }
                Text {
                    width: parent.width
                    text: root.s.message
                    color: root.muted
                    font: Kit.font(12)
                    wrapMode: Text.WordWrap
                    horizontalAlignment: Text.AlignHCenter
                    textFormat: Text.PlainText
                }
            }

            IslandScrollView {
                anchors.fill: parent
                visible: root.s.rows.length > 0
                Column {
                    width: parent.width
                    spacing: 3
                    Repeater {
                        model: root.s.rows
                        delegate: Item {
                            id: row
                            required property var modelData
                            objectName: "packageRow"
                            width: parent.width
                            height: 48
                            TarvioGlass { anchors.fill: parent; radius: 9 }
                            Symbol {
                                id: box
                                x: 12
                                anchors.verticalCenter: parent.verticalCenter
                                name: "shippingbox"
                                size: 15
                                color: root.muted
                            }
                            Column {
                                anchors { left: box.right; leftMargin: 12; right: source.left; rightMargin: 12
                                          verticalCenter: parent.verticalCenter }
                                spacing: 2
                                Text {
                                    width: parent.width
                                    text: row.modelData.name
                                    color: "white"
                                    font: Kit.font(12, Font.DemiBold)
                                    elide: Text.ElideRight
                                    textFormat: Text.PlainText
                                }
                                Text {
                                    width: parent.width
                                    text: row.modelData.versions
                                    color: root.muted
                                    font: Kit.font(10)
                                    elide: Text.ElideRight
                                    textFormat: Text.PlainText
                                }
                            }
                            Text {
                                id: source
                                anchors { right: action.left; rightMargin: action.visible ? 12 : 0
                                          verticalCenter: parent.verticalCenter }
                                text: root.s.texts.source
                                color: root.muted
                                font: Kit.font(10)
                                textFormat: Text.PlainText
                            }
                            IslandPillButton {
                                id: action
                                objectName: "packageAction"
                                anchors { right: parent.right; rightMargin: 12; verticalCenter: parent.verticalCenter }
                                visible: row.modelData.button.length > 0
                                width: visible ? implicitWidth : 0
                                text: row.modelData.button
                                destructive: row.modelData.destructive
                                onClicked: Packages.ask(row.modelData.id)
                            }
                        }
                    }
                }
            }
        }
    }

    // The confirmation, over the tab.
    Rectangle {
        objectName: "packagesConfirm"
        anchors.fill: parent
        visible: root.s.confirm.shown
        color: Qt.rgba(0, 0, 0, 0.55)
        radius: 12
        MouseArea { anchors.fill: parent }
        Rectangle {
            anchors.centerIn: parent
            width: 280
            height: dialog.implicitHeight + 32
            radius: 14
            color: "#2c2c2e"
            border.width: 0.5
            border.color: UiStyle.white(0.12)
            Column {
                id: dialog
                x: 16
                y: 16
                width: parent.width - 32
                spacing: 8
                Text {
                    width: parent.width
                    text: root.s.confirm.title
                    color: "white"
                    font: Kit.font(13, Font.DemiBold)
                    horizontalAlignment: Text.AlignHCenter
                    textFormat: Text.PlainText
                }
                Text {
                    width: parent.width
                    text: root.s.confirm.message
                    color: root.muted
                    font: Kit.font(12)
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.WrapAnywhere
                    textFormat: Text.PlainText
                }
                Row {
                    anchors.horizontalCenter: parent.horizontalCenter
                    spacing: 8
                    IslandPillButton {
                        objectName: "packagesCancel"
                        text: root.s.texts.cancel
                        color: "#8e8e93"
                        onClicked: Packages.cancel()
                    }
                    IslandPillButton {
                        objectName: "packagesConfirmButton"
                        visible: root.s.confirm.button.length > 0
                        text: root.s.confirm.button
                        filled: true
                        destructive: root.s.confirm.destructive
                        onClicked: Packages.confirm()
                    }
                }
            }
        }
    }
}

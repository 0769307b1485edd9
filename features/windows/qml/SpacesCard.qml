pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import QtQuick.Controls.Basic as C
import QtQuick.Templates as T
import Tarvio.Ui
import Tarvio.Windows

// The desktops of the display: the current one with its place, arrows to
// its neighbours, a button per desktop, and a menu to name them.
IslandCard {
    id: root
    objectName: "spacesCard"
    readonly property var info: Spaces.card
    readonly property var s: Spaces.state
    readonly property color indigo: root.info.color
    padding: 12

    Component.onCompleted: Spaces.setShown(visible)
    onVisibleChanged: Spaces.setShown(visible)
    Component.onDestruction: Spaces.setShown(false)

    component Arrow: IslandPressButton {
        id: arrow
        property string symbol
        property string help
        implicitWidth: 25
        implicitHeight: 25
        opacity: enabled ? 1 : 0.35
        Accessible.name: help
        IslandToolTip {
            visible: parent.hovered && help !== ""
            text: help
        }
        contentItem: Item {
            Rectangle { anchors.fill: parent; radius: width / 2; color: UiStyle.white(0.07) }
            Symbol { anchors.centerIn: parent; name: arrow.symbol; size: 11; color: "white" }
        }
    }

    component NameMenu: C.Menu {
        id: menu
        property int index: 0
        property bool renamable: false
        property bool named: false
        C.MenuItem {
            text: root.s.texts.rename
            enabled: menu.renamable
            height: menu.renamable ? implicitHeight : 0
            onTriggered: Spaces.beginRename(menu.index)
        }
        C.MenuItem {
            text: root.s.texts.restore
            enabled: menu.named
            height: menu.named ? implicitHeight : 0
            onTriggered: Spaces.restoreName(menu.index)
        }
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 8

        RowLayout {
            Layout.fillWidth: true
            spacing: 8
            HomeCardLabel {
                symbol: root.info.symbol
                text: root.info.title
                color: root.info.color
            }
            Item { Layout.fillWidth: true }
            C.BusyIndicator {
                objectName: "spacesBusy"
                visible: root.s.navigating
                running: visible
                implicitWidth: 14
                implicitHeight: 14
            }
        }

        RowLayout {
            visible: root.s.available
            Layout.fillWidth: true
            spacing: 8
            Arrow {
                objectName: "spacesPrevious"
                symbol: "chevron.left"
                help: root.s.previousHelp
                enabled: root.s.previousEnabled ?? false
                onClicked: Spaces.step(-1)
            }
            ColumnLayout {
                Layout.fillWidth: true
                spacing: 3
                Text {
                    objectName: "spacesCurrent"
                    Layout.fillWidth: true
                    horizontalAlignment: Text.AlignHCenter
                    text: root.s.currentTitle ?? ""
                    elide: Text.ElideRight
                    maximumLineCount: 1
                    color: "white"
                    font: Kit.font(14, Font.DemiBold)
                    textFormat: Text.PlainText
                }
                Text {
                    Layout.fillWidth: true
                    horizontalAlignment: Text.AlignHCenter
                    text: root.s.positionText ?? ""
                    color: UiStyle.white(0.55)
                    font: Kit.font(10, Font.Normal)
                    textFormat: Text.PlainText
                }
                MouseArea {
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    acceptedButtons: Qt.RightButton
                    onClicked: currentMenu.popup()
                    NameMenu {
                        id: currentMenu
                        index: root.s.currentIndex ?? 0
                        renamable: root.s.currentRenamable ?? false
                        named: root.s.currentNamed ?? false
                    }
                }
            }
            Arrow {
                objectName: "spacesNext"
                symbol: "chevron.right"
                help: root.s.nextHelp
                enabled: root.s.nextEnabled ?? false
                onClicked: Spaces.step(1)
            }
        }

        Flickable {
            visible: root.s.available && (root.s.spaces ?? []).length >= 2
            Layout.fillWidth: true
            Layout.preferredHeight: 22
            contentWidth: strip.implicitWidth
            clip: true
            flickableDirection: Flickable.HorizontalFlick
            Row {
                id: strip
                spacing: 5
                Repeater {
                    model: root.s.spaces ?? []
                    delegate: IslandPressButton {
                        id: spaceButton
                        required property var modelData
                        required property int index
                        objectName: "spaceButton" + index
                        implicitWidth: 24
                        implicitHeight: 22
                        enabled: !root.s.navigating
                        Accessible.name: modelData.title
                        Accessible.selected: modelData.current
                        onClicked: Spaces.jump(index)
                        contentItem: Rectangle {
                            radius: 6
                            color: UiStyle.alpha(root.indigo, spaceButton.modelData.current ? 0.48 : 0.12)
                            Text {
                                anchors.centerIn: parent
                                text: spaceButton.modelData.position
                                color: "white"
                                font: Kit.font(10, Font.DemiBold)
                                textFormat: Text.PlainText
                            }
                        }
                        MouseArea {
                            anchors.fill: parent
                            acceptedButtons: Qt.RightButton
                            onClicked: spaceMenu.popup()
                        }
                        NameMenu {
                            id: spaceMenu
                            index: spaceButton.index
                            renamable: spaceButton.modelData.renamable
                            named: spaceButton.modelData.named
                        }
                    }
                }
            }
        }

        Text {
            objectName: "spacesUnavailable"
            visible: !root.s.available
            Layout.fillWidth: true
            text: root.s.unavailableText
            wrapMode: Text.Wrap
            color: UiStyle.white(0.55)
            font: Kit.font(11, Font.Normal)
            textFormat: Text.PlainText
        }
        Item { Layout.fillHeight: true }
    }

    // The rename sheet.
    T.Popup {
        id: sheet
        objectName: "spacesRenameSheet"
        parent: root
        x: (root.width - width) / 2
        y: 8
        width: 310
        implicitHeight: implicitContentHeight + topPadding + bottomPadding
        padding: 20
        modal: true
        visible: root.s.editing
        closePolicy: T.Popup.CloseOnEscape
        onClosed: if (root.s.editing) Spaces.cancelRename()
        onOpened: nameField.forceActiveFocus()
        background: Rectangle {
            color: "#1c1c1e"
            radius: 12
            border.width: 0.7
            border.color: UiStyle.white(0.14)
        }
        contentItem: ColumnLayout {
            spacing: 16
            Text {
                text: root.s.texts.rename
                font: Kit.font(16, Font.DemiBold)
                color: "white"
                textFormat: Text.PlainText
            }
            IslandTextField {
                id: nameField
                objectName: "spacesNameField"
                Layout.fillWidth: true
                placeholderText: root.s.texts.placeholder
                Accessible.name: root.s.texts.placeholder
                text: root.s.proposedName
                onTextEdited: Spaces.setProposedName(text)
                onAccepted: Spaces.saveName()
            }
            Text {
                objectName: "spacesRenameError"
                visible: root.s.renameError !== ""
                Layout.fillWidth: true
                text: root.s.renameError
                wrapMode: Text.Wrap
                color: "#ff453a"
                font: Kit.font(11, Font.Normal)
                textFormat: Text.PlainText
            }
            RowLayout {
                spacing: 8
                Item { Layout.fillWidth: true }
                IslandActionButton {
                    objectName: "spacesRenameCancel"
                    text: root.s.texts.cancel
                    onClicked: Spaces.cancelRename()
                }
                IslandActionButton {
                    objectName: "spacesRenameSave"
                    text: root.s.texts.save
                    color: "#0a84ff"
                    onClicked: Spaces.saveName()
                }
            }
        }
    }
}

pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import Tarvio.Ui
import Tarvio.Settings
import Tarvio.Apps as Apps

// The Tabs page: search, the count of disabled tabs, the five groups of tab
// switches, "No tabs found" and which shortcuts the Shortcuts tab lists.
Column {
    id: root
    readonly property var page: TabsPageModel
    spacing: 16

    Rectangle {
        objectName: "tabSearchBox"
        width: root.width
        height: 26
        radius: 8
        color: Qt.rgba(0.15, 0.15, 0.15, 1)
        border.width: 1
        border.color: UiStyle.white(0.08)
        Row {
            anchors { fill: parent; leftMargin: 7; rightMargin: 7 }
            spacing: 7
            Symbol {
                anchors.verticalCenter: parent.verticalCenter
                name: "magnifyingglass"
                size: 11
                color: UiStyle.white(0.55)
            }
            TextField {
                objectName: "tabSearch"
                anchors.verticalCenter: parent.verticalCenter
                width: parent.width - 25
                padding: 0
                background: null
                font: Kit.font(12)
                color: "white"
                placeholderText: Kit.tr("Search tabs")
                placeholderTextColor: UiStyle.white(0.35)
                Accessible.name: Kit.tr("Search tabs")
                text: root.page.search
                onTextEdited: root.page.search = text
            }
        }
    }

    Rectangle {
        objectName: "disabledTabs"
        width: root.width
        height: Math.max(30, disabledLabel.implicitHeight + 12)
        radius: 10
        color: Qt.rgba(0.15, 0.15, 0.15, 1)
        border.width: 1
        border.color: UiStyle.white(0.08)
        Symbol {
            id: gridSymbol
            anchors { left: parent.left; leftMargin: 12; verticalCenter: parent.verticalCenter }
            name: "square.grid.2x2.fill"
            size: 12
            color: SettingsPalette.named("cyan")
        }
        Text {
            id: disabledLabel
            objectName: "disabledText"
            anchors { left: gridSymbol.right; leftMargin: 9; right: arrow.left; rightMargin: 4; verticalCenter: parent.verticalCenter }
            text: root.page.disabledText
            font: Kit.font(11, Font.Medium)
            color: "white"
            wrapMode: Text.Wrap
            horizontalAlignment: Text.AlignLeft
            textFormat: Text.PlainText
        }
        Symbol {
            id: arrow
            anchors { right: parent.right; rightMargin: 12; verticalCenter: parent.verticalCenter }
            name: "arrow.right"
            size: 9
            color: UiStyle.white(0.55)
        }
        TapHandler { onTapped: SettingsShell.selectPage("Features") }
        Accessible.role: Accessible.Button
        Accessible.name: root.page.disabledText
    }

    Repeater {
        model: root.page.groups
        delegate: Column {
            id: group
            required property var modelData
            objectName: "group_" + modelData.key
            width: root.width
            spacing: 6
            Item {
                width: group.width
                height: header.implicitHeight
                Row {
                    id: header
                    anchors { left: parent.left; leftMargin: 4 }
                    spacing: 5
                    Text {
                        text: group.modelData.title
                        font: Kit.font(10, Font.DemiBold)
                        color: UiStyle.white(0.55)
                        textFormat: Text.PlainText
                    }
                    Symbol {
                        objectName: "groupChevron"
                        anchors.verticalCenter: parent.verticalCenter
                        name: group.modelData.folded ? "chevron.right" : "chevron.down"
                        size: 8
                        color: UiStyle.white(0.55)
                    }
                }
                MouseArea {
                    objectName: "groupToggle"
                    anchors.fill: parent
                    Accessible.role: Accessible.Button
                    Accessible.name: group.modelData.title
                    Accessible.description: Kit.tr(group.modelData.folded ? "Collapsed" : "Expanded")
                    onClicked: root.page.toggleGroup(group.modelData.key)
                }
            }
            SettingsGroupBox {
                objectName: "groupBox"
                visible: group.modelData.open
                Repeater {
                    model: group.modelData.rows
                    delegate: Column {
                        id: tabRow
                        required property var modelData
                        required property int index
                        width: parent ? parent.width : 0
                        SettingsToggleRow {
                            objectName: "tab_" + tabRow.modelData.raw
                            localized: true
                            compact: true
                            title: tabRow.modelData.title
                            symbol: tabRow.modelData.symbol
                            color: tabRow.modelData.color
                            detail: tabRow.modelData.detail
                            checked: (void SettingsBindings.revision, SettingsBindings.tab(tabRow.modelData.raw))
                            onToggled: (on) => SettingsBindings.setTab(tabRow.modelData.raw, on)
                        }
                        SettingsRowRule { visible: tabRow.index < group.modelData.rows.length - 1 }
                    }
                }
            }
        }
    }

    SettingsSection {
        objectName: "noTabsFound"
        visible: root.page.noTabsFound
        title: "No tabs found"
        Item {
            width: parent ? parent.width : 0
            height: 40
            Text {
                anchors { left: parent.left; leftMargin: 12; verticalCenter: parent.verticalCenter }
                text: Kit.tr("Try another search.")
                font: Kit.font(11)
                color: UiStyle.white(0.55)
                textFormat: Text.PlainText
            }
        }
    }

    SettingsSection {
        objectName: "shortcutsTab"
        visible: root.page.shortcutsSectionShown
        title: "Shortcuts tab"
        Item {
            width: parent ? parent.width : 0
            height: selection.height + 24
            Loader {
                id: selection
                x: 12
                y: 12
                width: parent.width - 24
                // Without the apps area there is nothing to choose from.
                source: Apps.ShortcutSelection !== null ? "qrc:/qt/qml/Tarvio/Apps/ShortcutSelectionSettings.qml" : ""
            }
        }
    }
}

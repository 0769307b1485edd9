import QtQuick
import QtQuick.Controls.Basic
import Tarvio.Ui
import Tarvio.Settings

// The settings window's root: the sidebar, a one-point divider and the
// content column (header, guide, page, Restore section, status line).
Rectangle {
    id: root

    required property var shortcutActions
    // False while the window is hidden, minimised or covered.
    property bool surfaceRenderingActive: false
    readonly property string page: SettingsShell.page

    color: SettingsPalette.background
    LayoutMirroring.enabled: SettingsShell.rightToLeft
    LayoutMirroring.childrenInherit: true

    Rectangle {
        id: sidebar
        objectName: "sidebar"
        anchors { left: parent.left; top: parent.top; bottom: parent.bottom }
        width: 212
        color: SettingsPalette.sidebar

        Loader {
            id: sidebarView
            objectName: "sidebarView"
            anchors.fill: parent
            source: SettingsShell.sidebarSource
            sourceComponent: SettingsShell.sidebarSource.toString().length > 0 ? undefined : pageList
        }
        // A page picked in the sidebar or its search starts with no status.
        Connections {
            target: sidebarView.item
            ignoreUnknownSignals: true
            function onPageChosen() { SettingsShell.status = "" }
        }
    }
    Rectangle {
        id: divider
        anchors { left: sidebar.right; top: parent.top; bottom: parent.bottom }
        width: 1
        color: UiStyle.white(0.09)
    }

    Flickable {
        id: content
        objectName: "contentColumn"
        anchors { left: divider.right; right: parent.right; top: parent.top; bottom: parent.bottom }
        clip: true
        contentHeight: column.implicitHeight + 44
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: ScrollBar { policy: ScrollBar.AsNeeded }
        // A new page starts at its top.
        Connections {
            target: SettingsShell
            function onPageChanged() { content.contentY = 0 }
        }

        Column {
            id: column
            x: 22
            y: 22
            width: content.width - 44
            spacing: 16

            Column {
                objectName: "header"
                width: parent.width
                spacing: 5
                Text {
                    objectName: "pageTitle"
                    width: parent.width
                    text: SettingsShell.headerTitle
                    font: Kit.font(20, Font.DemiBold)
                    color: "white"
                    horizontalAlignment: Text.AlignLeft
                    textFormat: Text.PlainText
                }
                Text {
                    objectName: "pageDetail"
                    width: parent.width
                    visible: text.length > 0
                    text: SettingsShell.headerDetail
                    font: Kit.font(12)
                    color: UiStyle.white(0.55)
                    wrapMode: Text.Wrap
                    horizontalAlignment: Text.AlignLeft
                    textFormat: Text.PlainText
                }
            }

            SettingsGuide {
                objectName: "settingsGuide"
                width: parent.width
                visible: SettingsShell.guideOpen
            }

            Loader {
                objectName: "pageContent"
                width: parent.width
                visible: status === Loader.Ready
                source: SettingsShell.contentSource
            }
            SettingsSection {
                objectName: "restoreSection"
                visible: SettingsShell.showsRestore
                title: "Restore"
                SettingsRow {
                    title: "Restore defaults"
                    symbol: "arrow.counterclockwise"
                    color: "gray"
                    detail: "Only settings on this page will be reset."
                    SettingsActionButton {
                        objectName: "restoreButton"
                        anchors.verticalCenter: parent ? parent.verticalCenter : undefined
                        text: Kit.tr("Restore")
                        onClicked: SettingsShell.askRestore()
                    }
                }
            }

            Text {
                objectName: "statusLine"
                visible: SettingsShell.status.length > 0
                width: parent.width
                text: SettingsShell.status
                font: Kit.font(11)
                color: SettingsPalette.named("orange")
                wrapMode: Text.Wrap
                horizontalAlignment: Text.AlignLeft
                textFormat: Text.PlainText
            }
        }
    }

    SettingsConfirmation {
        objectName: "pageConfirmation"
        visible: SettingsShell.confirmPageDefaults
        title: SettingsShell.pageConfirmationTitle
        message: Kit.tr("Only settings on this page will be reset.")
        onConfirmed: SettingsShell.restorePage()
        onCancelled: SettingsShell.confirmPageDefaults = false
    }
    SettingsConfirmation {
        objectName: "timerConfirmation"
        visible: SettingsShell.confirmTimerDefaults
        title: Kit.tr("Restore timer defaults?")
        message: Kit.tr("This resets timer, Pomodoro, break reminder and character settings.")
        onConfirmed: SettingsShell.restoreTimerDefaults()
        onCancelled: SettingsShell.confirmTimerDefaults = false
    }

    // Until the sidebar view exists: the pages in the sidebar's order and
    // the two footer rows.
    Component {
        id: pageList
        Item {
            Flickable {
                anchors { left: parent.left; right: parent.right; top: parent.top; bottom: footer.top; topMargin: 16; bottomMargin: 8 }
                clip: true
                contentHeight: pages.implicitHeight
                boundsBehavior: Flickable.StopAtBounds
                Column {
                    id: pages
                    x: 12
                    width: parent.width - 24
                    spacing: 2
                    Repeater {
                        model: SettingsShell.sidebarPages
                        delegate: Rectangle {
                            id: entry
                            required property string modelData
                            objectName: "sidebar." + modelData
                            width: pages.width
                            height: 32
                            radius: 6
                            color: root.page === modelData ? UiStyle.alpha(SettingsPalette.named("blue"), 0.22) : "transparent"
                            Text {
                                anchors { left: parent.left; leftMargin: 11; right: parent.right; rightMargin: 11; verticalCenter: parent.verticalCenter }
                                text: Kit.tr(entry.modelData === "Lock Screen & Privacy" ? "Lock Screen" : entry.modelData)
                                font: Kit.font(12)
                                color: "white"
                                elide: Text.ElideRight
                                textFormat: Text.PlainText
                            }
                            TapHandler { onTapped: SettingsShell.selectPage(entry.modelData) }
                        }
                    }
                }
            }
            Column {
                id: footer
                anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: 12 }
                spacing: 4
                Repeater {
                    model: [{title: "Support Tarvio", symbol: "heart", support: true}, {title: "Quit Tarvio", symbol: "power", support: false}]
                    delegate: Rectangle {
                        id: footerRow
                        required property var modelData
                        objectName: modelData.support ? "supportRow" : "quitRow"
                        width: footer.width
                        height: modelData.support ? 41 : 31
                        radius: 6
                        color: UiStyle.white(0.035)
                        border.width: 0.7
                        border.color: UiStyle.white(0.12)
                        Row {
                            anchors { left: parent.left; leftMargin: 2; verticalCenter: parent.verticalCenter }
                            spacing: 10
                            Rectangle {
                                width: 27
                                height: 27
                                radius: 6
                                color: footerRow.modelData.support ? "transparent" : UiStyle.alpha(SettingsPalette.named("red"), 0.13)
                                Symbol {
                                    anchors.centerIn: parent
                                    name: footerRow.modelData.symbol
                                    size: footerRow.modelData.support ? 12 : 14
                                    color: SettingsPalette.named("red")
                                }
                            }
                            Text {
                                anchors.verticalCenter: parent.verticalCenter
                                text: Kit.tr(footerRow.modelData.title)
                                font: Kit.font(footerRow.modelData.support ? 11 : 12, footerRow.modelData.support ? Font.Normal : Font.DemiBold)
                                color: "white"
                                textFormat: Text.PlainText
                            }
                        }
                        TapHandler {
                            onTapped: footerRow.modelData.support ? SettingsShell.openSupportPage() : SettingsShell.quit()
                        }
                    }
                }
            }
        }
    }
}

import QtQuick
import QtQuick.Controls
import Tarvio.Ui
import Tarvio.Notes

// The notes tab: the sidebar of notes (or the Trash), the selected note's
// editor, and the dialogs over the dimmed workspace.
Item {
    id: root
    readonly property color blue: "#0a84ff"

    // Menus in the island's dark look, their entries short enough for the
    // longest menu to fit in the panel.
    component NoteMenu: Menu {
        padding: 5
        background: MenuSurface {}
    }
    component NoteMenuItem: MenuItem {
        id: entry
        implicitHeight: 24
        contentItem: Text {
            leftPadding: 8
            text: entry.text
            font: Kit.font(13)
            color: entry.enabled ? "white" : UiStyle.white(0.35)
            verticalAlignment: Text.AlignVCenter
            elide: Text.ElideRight
            textFormat: Text.PlainText
        }
        background: Rectangle {
            radius: 4
            color: entry.highlighted ? UiStyle.settingsAccent : "transparent"
        }
    }
    component NoteMenuSeparator: MenuSeparator {
        topPadding: 4
        bottomPadding: 4
        contentItem: Rectangle { implicitHeight: 1; color: UiStyle.white(0.12) }
    }

    // Off where no web view can run (tests of the sidebar and dialogs).
    property bool richEditor: true
    // Empty: the page installed beside the program.
    property string editorFolder: ""
    // The panel holding the tab says whether it is moving (its `resting`);
    // a view on its own is at rest.
    readonly property Item motionHost: {
        for (let p = root.parent; p; p = p.parent)
            if (typeof p.resting === "boolean")
                return p
        return null
    }
    readonly property bool atRest: !root.motionHost || root.motionHost.resting
    readonly property var editorLabelKeys: ["Note editor", "New note", "Checklist", "Bold", "Italic", "Underline",
        "Highlight", "Link", "Search", "Find in note", "Close", "Next"]

    NoteEditorCommands {
        id: commands
        onLinkRequested: workspace.openLink(commands.link)
    }
    property alias commands: commands

    Component {
        id: pageComponent
        Item {
            id: page
            property Item editor: null
            // The note this page was made for; its bridge follows the selection.
            property string madeFor
            NoteEditorBridge {
                id: bridge
                notes: Notes
                // Qualified: unqualified, the bridge would find its own property first.
                commands: root.commands
                noteID: workspace.selectedID
                labels: {
                    const table = {}
                    for (const key of root.editorLabelKeys)
                        table[key] = Kit.tr(key)
                    return table
                }
                onFocusRequested: NotesArea.setTransientInteraction(true)
                focusOnLoad: workspace.createdID.length > 0 && workspace.createdID === workspace.selectedID
            }
            // The process's first page shows the tab's frame at once: the
            // editor's module loads off the GUI thread, and the web engine
            // starts once the panel holding the tab is at rest, right after
            // a frame of the resting tab is on screen, so neither the move
            // nor that frame waits for it. Later pages find the module
            // loaded and make their view as soon as the panel rests.
            NoteEditorLoader {
                id: editorModule
                onLoadedChanged: {
                    page.compileEditor()
                    page.make()
                }
                onFrameShown: {
                    page.framed = true
                    page.make()
                }
            }
            property bool waiting: false
            property bool framed: false
            // In a window, with a size, and the panel at rest. A panel made
            // as it opens lays the tab out at its closed size first, before
            // its move begins: the page has no size until it moves.
            readonly property QtObject shownIn: page.Window.window
            readonly property bool settled: root.atRest && page.shownIn !== null && page.width > 0 && page.height > 0
            onSettledChanged: page.awaitFrame()
            onWidthChanged: page.awaitFrame()
            onHeightChanged: page.awaitFrame()
            function awaitFrame() {
                page.framed = false
                if (page.waiting && page.settled)
                    editorModule.afterNextFrame(page.shownIn)
            }
            // The editor's view is compiled on the engine's loader thread as
            // soon as its module is in memory, while the tab's frame is
            // drawn: the frame's end finds it ready to make.
            property Component editorType: null
            function compileEditor() {
                if (!page.editorType && editorModule.loaded)
                    page.editorType = Qt.createComponent("qrc:/qt/qml/Tarvio/NoteEditor/RichNoteEditor.qml",
                                                         Component.Asynchronous)
            }
            Connections {
                target: page.editorType
                function onStatusChanged() { page.make() }
            }
            function make() {
                if (!page.waiting || !editorModule.loaded || !page.framed || !page.settled)
                    return
                page.compileEditor()
                if (page.editorType.status === Component.Loading)
                    return
                page.waiting = false
                page.editor = page.editorType.status === Component.Ready
                    ? page.editorType.createObject(page, { "anchors.fill": page }) : null
                if (page.editor)
                    page.editor.bridge = bridge
                else
                    bridge.loadFailed()
            }
            Component.onCompleted: {
                page.madeFor = workspace.selectedID
                if (root.editorFolder.length > 0)
                    bridge.pageFolder = root.editorFolder
                if (!bridge.engineCanStart()) {
                    bridge.engineRefused()
                    return
                }
                page.waiting = true
                if (editorModule.loaded) {
                    page.framed = true
                    page.make()
                    return
                }
                editorModule.load()
                page.awaitFrame()
            }
        }
    }

    // Each menu is made the first time it opens: most opens of the tab use
    // none, and the tab's first frame waits for every object it makes.
    property NoteMenu moreMenu: null
    property NoteMenu styleMenu: null
    property NoteMenu insertMenu: null
    function openMenu(name, component, holder, under) {
        if (!root[name])
            root[name] = component.createObject(holder)
        if (under)
            root[name].popup(under, 0, under.height)
        else
            root[name].popup()
    }

    NotesWorkspaceModel {
        id: workspace
        objectName: "workspace"
        notes: Notes
        onTransientInteraction: on => NotesArea.setTransientInteraction(on)
    }
    property alias workspace: workspace

    function saveLink() {
        const address = workspace.checkedLink()
        if (address.length === 0)
            return
        commands.apply("link", address)
        workspace.dismissDialog()
    }
    Shortcut {
        sequence: "Escape"
        enabled: root.tabShowing && workspace.dialog.length > 0
        onActivated: workspace.dismissDialog()
    }
    Shortcut {
        sequence: "Ctrl+N"
        enabled: root.tabShowing
        onActivated: workspace.newNote()
    }

    // Kept while another tab shows: only a shown view answers its keys.
    property bool tabShowing: true
    function tabShown() {
        root.tabShowing = true
        workspace.appear()
        if (NoteReminders)
            NoteReminders.refreshAuthorization()
    }
    function tabHidden() {
        root.tabShowing = false
        workspace.disappear()
    }
    Component.onCompleted: tabShown()
    Component.onDestruction: if (root.tabShowing) workspace.disappear()

    Row {
        anchors.fill: parent
        spacing: 14

        Column {
            id: sidebar
            width: 220
            height: parent.height
            spacing: 8

            Row {
                width: parent.width
                height: 34
                spacing: 8
                NativeIslandAction {
                    objectName: "newNoteButton"
                    anchors.verticalCenter: parent.verticalCenter
                    width: parent.width - 28 - 8
                    text: Kit.tr("New note")
                    Accessible.name: Kit.tr("New note")
                    onClicked: workspace.newNote()
                }
                Item {
                    width: 28; height: 34
                    Symbol { anchors.centerIn: parent; name: "ellipsis"; size: 13 }
                    Accessible.name: Kit.tr("More")
                    MouseArea {
                        objectName: "moreButton"
                        anchors.fill: parent
                        cursorShape: Qt.PointingHandCursor
                        onClicked: root.openMenu("moreMenu", moreMenuComponent, parent)
                    }
                    Component {
                        id: moreMenuComponent
                        NoteMenu {
                            NoteMenuItem {
                                objectName: "trashToggle"
                                text: Kit.tr(workspace.showDeleted ? "Notes" : "Trash")
                                onTriggered: workspace.toggleTrash()
                            }
                            NoteMenuSeparator {}
                            NoteMenuItem {
                                text: Kit.tr("Copy text")
                                enabled: workspace.selectedID.length > 0
                                onTriggered: workspace.copyText()
                            }
                            NoteMenuItem {
                                text: Kit.tr("Find in note")
                                enabled: workspace.selectedID.length > 0 && !workspace.showDeleted
                                onTriggered: commands.apply("find")
                            }
                        }
                    }
                }
            }

            Rectangle {
                width: parent.width
                height: 30
                radius: 9
                color: UiStyle.white(0.04)
                Row {
                    anchors.fill: parent
                    anchors.leftMargin: 8
                    anchors.rightMargin: 8
                    spacing: 5
                    Symbol { anchors.verticalCenter: parent.verticalCenter; name: "magnifyingglass"; size: 11; color: UiStyle.white(0.55) }
                    TextField {
                        id: search
                        objectName: "searchField"
                        anchors.verticalCenter: parent.verticalCenter
                        width: parent.width - 24
                        background: null
                        padding: 0
                        color: "white"
                        font: Kit.font(11)
                        placeholderText: Kit.tr("Search notes")
                        placeholderTextColor: UiStyle.white(0.38)
                        Accessible.name: Kit.tr("Search notes")
                        text: workspace.query
                        onTextEdited: workspace.query = text
                    }
                }
            }

            ListView {
                id: noteList
                objectName: "noteList"
                width: parent.width
                height: parent.height - 34 - 30 - footer.height - 3 * 8
                clip: true
                spacing: 3
                boundsBehavior: Flickable.StopAtBounds
                model: workspace.rows
                delegate: Rectangle {
                    id: noteRow
                    required property string noteId
                    required property string title
                    required property string date
                    required property bool bell
                    required property bool selected
                    width: noteList.width
                    height: rowColumn.implicitHeight + 18
                    radius: 9
                    color: UiStyle.white(selected ? 0.1 : 0)
                    Accessible.name: title.length > 0 ? title : Kit.tr("New note")
                    Column {
                        id: rowColumn
                        x: 9; y: 9
                        width: parent.width - 18
                        spacing: 4
                        Text {
                            width: parent.width
                            text: noteRow.title.length > 0 ? noteRow.title : Kit.tr("New note")
                            color: "white"
                            font: Kit.font(11, Font.DemiBold)
                            elide: Text.ElideRight
                            maximumLineCount: 1
                            textFormat: Text.PlainText
                        }
                        Row {
                            spacing: 5
                            Text {
                                text: noteRow.date; color: UiStyle.white(0.55)
                                font: Kit.font(9); textFormat: Text.PlainText
                            }
                            Symbol { visible: noteRow.bell; name: "bell"; size: 9; color: UiStyle.white(0.55) }
                        }
                    }
                    MouseArea {
                        anchors.fill: parent
                        cursorShape: Qt.PointingHandCursor
                        onClicked: workspace.select(noteRow.noteId)
                    }
                }
            }

            Row {
                id: footer
                width: parent.width
                height: 20
                spacing: 6
                Text {
                    visible: Notes.noteSaveError.length > 0
                    anchors.verticalCenter: parent.verticalCenter
                    width: parent.width - 90
                    text: Notes.noteSaveError
                    color: "orange"; font: Kit.font(9); elide: Text.ElideRight; textFormat: Text.PlainText
                }
                NativeIslandAction {
                    visible: Notes.noteSaveError.length > 0
                    height: 20
                    text: Kit.tr("Retry")
                    onClicked: workspace.retrySave()
                }
                Text {
                    visible: Notes.noteSaveError.length === 0
                    anchors.verticalCenter: parent.verticalCenter
                    width: parent.width - count.width - 6
                    text: Kit.tr(workspace.showDeleted ? "Trash" : "Saved on this Mac")
                    color: UiStyle.white(0.55); font: Kit.font(9); textFormat: Text.PlainText
                }
                Text {
                    id: count
                    objectName: "noteCount"
                    anchors.verticalCenter: parent.verticalCenter
                    text: workspace.rows.count
                    color: UiStyle.white(0.55); font: Kit.font(9); textFormat: Text.PlainText
                }
            }
        }

        Rectangle { width: 0.5; height: parent.height; color: UiStyle.white(0.08) }

        Item {
            id: editing
            width: parent.width - sidebar.width - 0.5 - 28
            height: parent.height

            Column {
                anchors.centerIn: parent
                visible: workspace.selectedID.length === 0
                spacing: 10
                Symbol {
                    anchors.horizontalCenter: parent.horizontalCenter
                    name: workspace.showDeleted ? "trash" : "note.text"; size: 25; color: UiStyle.white(0.55)
                }
                Text {
                    objectName: "emptyState"
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: Kit.tr(workspace.showDeleted ? "Trash is empty" : "No notes yet")
                    color: "white"; font: Kit.font(12, Font.Medium); textFormat: Text.PlainText
                }
            }

            Column {
                anchors.fill: parent
                visible: workspace.selectedID.length > 0
                spacing: 8

                Row {
                    id: toolbar
                    width: parent.width
                    height: 34
                    spacing: 6
                    NativeIslandAction {
                        objectName: "restoreButton"
                        visible: workspace.showDeleted
                        anchors.verticalCenter: parent.verticalCenter
                        text: Kit.tr("Restore note")
                        onClicked: workspace.restoreSelected()
                    }
                    Repeater {
                        model: workspace.showDeleted ? [] : [
                            {symbol: "arrow.uturn.backward", title: "Undo", format: "undo"},
                            {symbol: "arrow.uturn.forward", title: "Redo", format: "redo"},
                            {symbol: "textformat.size", title: "Text style", menu: "style"},
                            {symbol: "bold", title: "Bold", format: "bold"},
                            {symbol: "italic", title: "Italic", format: "italic"},
                            {symbol: "underline", title: "Underline", format: "underline"},
                            {symbol: "list.bullet", title: "Insert", menu: "insert"}]
                        delegate: NativeIslandAction {
                            id: tool
                            required property var modelData
                            y: (34 - height) / 2
                            width: 30
                            enabled: modelData.format === "undo" ? commands.canUndo
                                   : modelData.format === "redo" ? commands.canRedo : true
                            Accessible.name: Kit.tr(modelData.title)
                            IslandToolTip {
                                visible: parent.hovered
                                text: Kit.tr(modelData.title)
                                delay: 600
                            }
                            contentItem: Item {
                                Symbol { anchors.centerIn: parent; name: tool.modelData.symbol; size: 11; opacity: tool.enabled ? 1 : 0.4 }
                            }
                            background: Rectangle {
                                radius: height / 2
                                color: UiStyle.white(commands.active.indexOf(tool.modelData.format) >= 0 ? 0.12
                                                     : tool.pressed ? 0.18 : 0)
                            }
                            onClicked: {
                                if (modelData.menu === "style")
                                    root.openMenu("styleMenu", styleMenuComponent, toolbar, tool)
                                else if (modelData.menu === "insert")
                                    root.openMenu("insertMenu", insertMenuComponent, toolbar, tool)
                                else
                                    commands.apply(modelData.format)
                            }
                        }
                    }
                    Item {
                        visible: !workspace.showDeleted
                        width: Math.max(6, parent.width - 7 * 36 - 2 * 36 - 6)
                        height: 1
                    }
                    NativeIslandAction {
                        objectName: "reminderButton"
                        visible: !workspace.showDeleted
                        anchors.verticalCenter: parent.verticalCenter
                        width: 30
                        contentItem: Item {
                            Symbol { anchors.centerIn: parent; name: workspace.selectedHasReminder ? "bell.fill" : "bell.badge"; size: 11 }
                        }
                        Accessible.name: Kit.tr("Note reminder")
                        onClicked: workspace.openReminder()
                    }
                    NativeIslandAction {
                        objectName: "deleteButton"
                        visible: !workspace.showDeleted
                        anchors.verticalCenter: parent.verticalCenter
                        width: 30
                        contentItem: Item {
                            Symbol { anchors.centerIn: parent; name: "trash"; size: 11 }
                        }
                        Accessible.name: Kit.tr("Delete note")
                        onClicked: workspace.openDeletion()
                    }
                    Component {
                        id: styleMenuComponent
                        NoteMenu {
                            NoteMenuItem { text: Kit.tr("Text"); onTriggered: commands.apply("paragraph") }
                            NoteMenuItem { text: Kit.tr("Heading 1"); onTriggered: commands.apply("heading1") }
                            NoteMenuItem { text: Kit.tr("Heading 2"); onTriggered: commands.apply("heading") }
                            NoteMenuItem { text: Kit.tr("Heading 3"); onTriggered: commands.apply("heading3") }
                            NoteMenuSeparator {}
                            NoteMenuItem { text: Kit.tr("Quote"); onTriggered: commands.apply("quote") }
                            NoteMenuItem { text: Kit.tr("Code block"); onTriggered: commands.apply("codeBlock") }
                        }
                    }
                    Component {
                        id: insertMenuComponent
                        NoteMenu {
                            NoteMenuItem { text: Kit.tr("Strikethrough"); onTriggered: commands.apply("strike") }
                            NoteMenuItem { text: Kit.tr("Highlight"); onTriggered: commands.apply("highlight") }
                            NoteMenuItem { text: Kit.tr("Inline code"); onTriggered: commands.apply("code") }
                            NoteMenuSeparator {}
                            NoteMenuItem { text: Kit.tr("Bulleted list"); onTriggered: commands.apply("bullet") }
                            NoteMenuItem { text: Kit.tr("Numbered list"); onTriggered: commands.apply("ordered") }
                            NoteMenuItem { text: Kit.tr("Checklist"); onTriggered: commands.apply("checklist") }
                            NoteMenuSeparator {}
                            NoteMenuItem { text: Kit.tr("Link"); onTriggered: workspace.openLink(commands.link) }
                            NoteMenuItem { text: Kit.tr("Divider"); onTriggered: commands.apply("divider") }
                            NoteMenuItem { text: Kit.tr("Find in note"); onTriggered: commands.apply("find") }
                        }
                    }
                }

                Rectangle {
                    id: editorFrame
                    width: parent.width
                    height: parent.height - toolbar.height - 8 - (reminderLine.visible ? reminderLine.height + 8 : 0)
                            - (editorError.visible ? editorError.height + 8 : 0)
                    radius: 11
                    color: UiStyle.white(0.025)
                    clip: true
                    // The Trash, or no web editor: the note as plain text.
                    // Made only there: beside the editor page it was made
                    // (and laid a large note out) unseen, before the page.
                    Loader {
                        anchors.fill: parent
                        anchors.margins: 12
                        active: workspace.showDeleted || !root.richEditor
                        sourceComponent: Flickable {
                            clip: true
                            contentHeight: trashText.implicitHeight
                            TextEdit {
                                id: trashText
                                objectName: "readOnlyText"
                                width: parent.width
                                readOnly: true
                                selectByMouse: true
                                text: workspace.selectedText
                                color: "white"
                                font: Kit.font(13)
                                wrapMode: TextEdit.Wrap
                                textFormat: TextEdit.PlainText
                            }
                        }
                    }
                    // One page per note: a new note gets a new bridge and web view.
                    Loader {
                        id: pageLoader
                        anchors.fill: parent
                        active: root.richEditor && !workspace.showDeleted && workspace.selectedID.length > 0
                        sourceComponent: pageComponent
                        property string noteID: workspace.selectedID
                        // The first selection may make the page before this hears of it:
                        // only a page made for another note is made again.
                        onNoteIDChanged: if (active && item && item.madeFor !== noteID) { active = false; active = Qt.binding(() => root.richEditor && !workspace.showDeleted && workspace.selectedID.length > 0) }
                    }
                }
                Text {
                    id: editorError
                    objectName: "editorError"
                    visible: commands.error.length > 0 && !workspace.showDeleted
                    width: parent.width
                    text: Kit.tr(commands.error)
                    color: "orange"; font: Kit.font(10); elide: Text.ElideRight; textFormat: Text.PlainText
                }

                Row {
                    id: reminderLine
                    visible: workspace.selectedHasReminder
                    spacing: 5
                    height: 14
                    Symbol { name: "bell"; size: 9; color: UiStyle.white(0.55) }
                    Text {
                        text: workspace.selectedHasReminder ? workspace.reminderLine(workspace.selectedReminderAt) : ""
                        color: UiStyle.white(0.55); font: Kit.font(9); textFormat: Text.PlainText
                    }
                    Symbol { visible: workspace.selectedDelivered; name: "checkmark"; size: 9; color: UiStyle.white(0.55) }
                }
            }
        }
    }

    // The dialog layer.
    Item {
        id: dialogLayer
        objectName: "dialogLayer"
        anchors.fill: parent
        visible: workspace.dialog.length > 0
        // The card is made when the first dialog opens, then kept: most
        // opens of the tab show none.
        property bool used: false
        onVisibleChanged: if (visible) used = true
        Rectangle {
            objectName: "backdrop"
            anchors.fill: parent
            color: Qt.rgba(0, 0, 0, 0.35)
            MouseArea { anchors.fill: parent; onClicked: workspace.dismissDialog() }
        }
        Loader {
            anchors.centerIn: parent
            active: dialogLayer.used
            sourceComponent: Component {
                NoteDialogCard {
                    objectName: "dialogCard"
                    width: Math.min(root.width - 8, 350)

                    // Reminder editor.
                    Column {
                        visible: workspace.dialog === "reminder"
                        width: parent.width
                        spacing: 12
                        Row {
                            spacing: 6
                            Symbol { name: "bell"; size: 13 }
                            Text { text: Kit.tr("Note reminder"); color: "white"; font: Kit.font(13, Font.DemiBold); textFormat: Text.PlainText }
                        }
                        Row {
                            spacing: 8
                            NativeIslandAction { text: Kit.tr("In 5 minutes"); onClicked: workspace.presetMinutes(5) }
                            NativeIslandAction { text: Kit.tr("In 1 hour"); onClicked: workspace.presetMinutes(60) }
                            NativeIslandAction { text: Kit.tr("Tomorrow"); onClicked: workspace.presetTomorrow() }
                        }
                        Row {
                            spacing: 8
                            Text {
                                anchors.verticalCenter: parent.verticalCenter
                                text: Kit.tr("Remind me at"); color: "white"; font: Kit.font(11); textFormat: Text.PlainText
                            }
                            IslandTextField {
                                id: dateField
                                objectName: "reminderDateField"
                                width: 150
                                // Set, not bound: putting a refused date back would end a binding.
                                function show() { text = Qt.formatDateTime(workspace.reminderDate, "yyyy-MM-dd HH:mm") }
                                Component.onCompleted: show()
                                Connections {
                                    target: workspace
                                    function onReminderDateChanged() { dateField.show() }
                                }
                                onVisibleChanged: if (visible) show()
                                onEditingFinished: {
                                    const d = Date.fromLocaleString(Qt.locale(), text, "yyyy-MM-dd HH:mm")
                                    if (!isNaN(d.getTime()) && d > new Date())
                                        workspace.reminderDate = d
                                    show()
                                }
                            }
                        }
                        Text {
                            visible: NoteReminders ? !NoteReminders.authorized : true
                            width: parent.width
                            text: Kit.tr("Allow notifications to receive reminders when Tarvio is closed.")
                            color: UiStyle.white(0.55); font: Kit.font(10); wrapMode: Text.Wrap; textFormat: Text.PlainText
                        }
                        Text {
                            visible: NoteReminders ? NoteReminders.error.length > 0 && !NoteReminders.denied : false
                            text: Kit.tr("Could not schedule the reminder.")
                            color: "orange"; font: Kit.font(10); textFormat: Text.PlainText
                        }
                        NativeIslandAction {
                            visible: workspace.selectedHasReminder
                            text: Kit.tr("Remove reminder")
                            onClicked: workspace.removeReminder()
                        }
                        Row {
                            spacing: 10
                            width: parent.width
                            NativeIslandAction {
                                width: (parent.width - 10) / 2
                                prominent: true; tint: Qt.rgba(0.28, 0.28, 0.28, 1)
                                text: Kit.tr("Cancel")
                                onClicked: workspace.dismissDialog()
                            }
                            NativeIslandAction {
                                objectName: "saveReminder"
                                width: (parent.width - 10) / 2
                                prominent: true; tint: "white"
                                text: Kit.tr("Save")
                                onClicked: workspace.saveReminder()
                            }
                        }
                    }

                    // Link editor.
                    Column {
                        visible: workspace.dialog === "link"
                        width: parent.width
                        spacing: 14
                        Row {
                            spacing: 6
                            Symbol { name: "link"; size: 13 }
                            Text { text: Kit.tr("Link"); color: "white"; font: Kit.font(13, Font.DemiBold); textFormat: Text.PlainText }
                        }
                        Rectangle {
                            width: parent.width
                            height: linkField.implicitHeight + 20
                            radius: 9
                            color: UiStyle.white(0.06)
                            TextInput {
                                id: linkField
                                objectName: "linkField"
                                x: 10; y: 10
                                width: parent.width - 20
                                color: "white"
                                font: Kit.font(12)
                                clip: true
                                text: workspace.linkAddress
                                onTextEdited: workspace.linkAddress = text
                                onAccepted: saveLink()
                                Text {
                                    visible: linkField.text.length === 0
                                    text: Kit.tr("Web address"); color: UiStyle.white(0.38); font: linkField.font
                                    textFormat: Text.PlainText
                                }
                            }
                        }
                        Text {
                            visible: workspace.invalidLink
                            text: Kit.tr("Enter an http, https or mailto link.")
                            color: "orange"; font: Kit.font(10); textFormat: Text.PlainText
                        }
                        Item {
                            width: parent.width
                            height: linkSave.implicitHeight
                            Row {
                                spacing: 8
                                NativeIslandAction { objectName: "cancelLink"; text: Kit.tr("Cancel"); onClicked: workspace.dismissDialog() }
                                NativeIslandAction {
                                    visible: commands.link.length > 0
                                    text: Kit.tr("Remove link")
                                    onClicked: { commands.apply("link", ""); workspace.dismissDialog() }
                                }
                            }
                            NativeIslandAction {
                                id: linkSave
                                objectName: "saveLink"
                                anchors.right: parent.right
                                prominent: true; tint: "white"
                                text: Kit.tr("Save")
                                onClicked: saveLink()
                            }
                        }
                        // The address is typed at once, also after a link request from the page.
                        onVisibleChanged: if (visible) linkField.forceActiveFocus()
                        Component.onCompleted: if (visible) linkField.forceActiveFocus()
                    }

                    // Deletion confirmation.
                    Column {
                        visible: workspace.dialog === "deletion"
                        width: parent.width
                        spacing: 14
                        Row {
                            spacing: 6
                            Symbol { name: "trash"; size: 13 }
                            Text { text: Kit.tr("Delete this note?"); color: "white"; font: Kit.font(13, Font.DemiBold); textFormat: Text.PlainText }
                        }
                        Text {
                            width: parent.width
                            text: workspace.pendingDeletionTitle.length > 0 ? workspace.pendingDeletionTitle : Kit.tr("New note")
                            color: "white"; font: Kit.font(11, Font.Medium); maximumLineCount: 2; wrapMode: Text.Wrap
                            elide: Text.ElideRight; textFormat: Text.PlainText
                        }
                        Text {
                            width: parent.width
                            text: Kit.tr("You can restore it from Trash.")
                            color: UiStyle.white(0.55); font: Kit.font(10); wrapMode: Text.Wrap; textFormat: Text.PlainText
                        }
                        Row {
                            spacing: 10
                            width: parent.width
                            NativeIslandAction {
                                width: (parent.width - 10) / 2
                                prominent: true; tint: Qt.rgba(0.28, 0.28, 0.28, 1)
                                text: Kit.tr("Cancel")
                                onClicked: workspace.dismissDialog()
                            }
                            NativeIslandAction {
                                objectName: "confirmDelete"
                                width: (parent.width - 10) / 2
                                prominent: true; tint: "#ff453a"
                                text: Kit.tr("Delete")
                                onClicked: workspace.confirmDeletion()
                            }
                        }
                    }
                }
            }
        }
    }
}

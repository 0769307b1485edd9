import QtQuick
import QtQuick.Window
import QtWebEngine
import QtWebChannel
import Tarvio.NoteEditor

// The editor page in a web view that keeps to the page's folder: nothing is
// stored, no window opens, every navigation outside the folder is refused.
Item {
    id: root
    property QtObject bridge
    property alias view: web

    // The pages share one off-the-record profile; each admits its folder.
    NoteEditorGuard {
        host: NoteEditorProfile
        folder: root.bridge ? root.bridge.pageFolder : ""
    }
    WebChannel { id: channel }
    // The bridge may be set after creation; the page connects once it loads.
    function register() {
        if (!root.bridge)
            return
        channel.registerObject("tarvioNote", root.bridge.messages)
        channel.registerObject("tarvioCalls", root.bridge.calls)
        if (root.bridge.pageUrl.toString() === "")
            root.bridge.loadFailed()
    }
    onBridgeChanged: register()
    Timer {
        id: reload
        interval: 100
        onTriggered: web.reload()
    }

    WebEngineView {
        id: web
        objectName: "noteEditorView"
        anchors.fill: parent
        profile: NoteEditorProfile.profile
        webChannel: channel
        // The web channel's script and the page's opening of it go in as the
        // document is created: no fetches, and the channel's first round trip
        // runs while the editor's bundle compiles. They are in place before
        // the first navigation.
        property bool scriptsSet: false
        Component.onCompleted: {
            userScripts.collection = [
                { sourceUrl: "qrc:///qtwebchannel/qwebchannel.js",
                  injectionPoint: WebEngineScript.DocumentCreation, worldId: WebEngineScript.MainWorld },
                { sourceUrl: Qt.resolvedUrl("channel.js"),
                  injectionPoint: WebEngineScript.DocumentCreation, worldId: WebEngineScript.MainWorld }
            ]
            scriptsSet = true
        }
        backgroundColor: "transparent"
        settings.localContentCanAccessRemoteUrls: false
        settings.localContentCanAccessFileUrls: true
        settings.javascriptCanOpenWindows: false
        settings.javascriptCanAccessClipboard: false
        settings.pluginsEnabled: false
        settings.errorPageEnabled: false
        settings.focusOnNavigationEnabled: false
        settings.autoLoadIconsForPage: false
        url: root.bridge && scriptsSet ? root.bridge.pageUrl : ""

        onNavigationRequested: request => {
            if (!root.bridge || !root.bridge.allowNavigation(request.url, request.isMainFrame))
                request.reject()
        }
        onNewWindowRequested: request => {}
        onContextMenuRequested: request => { request.accepted = true }
        onLoadingChanged: info => {
            if (info.status === WebEngineView.LoadFailedStatus && root.bridge)
                root.bridge.loadFailed()
        }
        onRenderProcessTerminated: (status, code) => {
            if (root.bridge)
                root.bridge.pageCrashed()
            reload.start()
        }
    }

    Connections {
        target: root.bridge
        function onRunScript(script, callID) {
            web.runJavaScript(script, result => {
                if (root.bridge)
                    root.bridge.scriptStarted(callID, result === true)
            })
        }
        function onFocusRequested() {
            if (root.Window.window)
                root.Window.window.requestActivate()
            web.forceActiveFocus()
        }
        function onKeyboardWanted() { web.forceActiveFocus() }
    }
    Component.onCompleted: register()
}

pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic as C
import QtQuick.Templates as T
import Tarvio.Ui

// One clip of the history: kind icon, text or picture, and either the
// status marks or, under the pointer, the action buttons. The row only
// reports what the user asked for; the tab's view-model acts.
Item {
    id: row
    required property int index
    required property string clipId
    required property string clipText
    required property bool isImage
    required property string imageTitle
    required property bool textBadge
    required property bool pinned
    required property bool copied
    required property string number
    required property string kindSymbol
    required property string sourceIcon
    required property string thumbnail
    required property var hoverActions
    required property var menuEntries
    required property bool glass
    required property string accessibleName

    property bool recognizing: false
    readonly property bool hovered: hover.hovered
    readonly property color purple: "#bf5af2"

    signal selected()
    signal triggered(string action)

    width: ListView.view ? ListView.view.width : implicitWidth
    implicitHeight: Math.max(isImage ? 38 : 26, content.implicitHeight) + (isImage ? 16 : 15)

    Accessible.role: Accessible.Button
    Accessible.name: accessibleName
    Accessible.onPressAction: row.selected()

    ClipboardRowSurface {
        anchors.fill: parent
        glass: row.glass
        hovered: row.hovered
    }
    HoverHandler {
        id: hover
        cursorShape: Qt.PointingHandCursor
    }
    TapHandler {
        acceptedButtons: Qt.LeftButton
        onTapped: row.selected()
    }
    // Taken on press, so the island's own menu under the panel stays shut.
    TapHandler {
        acceptedButtons: Qt.RightButton
        gesturePolicy: TapHandler.WithinBounds
        onTapped: (point) => {
            if (!row.menu)
                row.menu = menuComponent.createObject(row)
            row.menu.entries = row.menuEntries
            row.menu.popup(row, point.position.x, point.position.y)
        }
    }
    // Made at the row's first right click: a long history holds no menus.
    property ClipboardMenu menu: null
    Component {
        id: menuComponent
        ClipboardMenu {
            objectName: "rowMenu"
            onChosen: action => row.triggered(action)
        }
    }

    Row {
        id: content
        x: 9
        anchors.verticalCenter: parent.verticalCenter
        width: parent.width - 18
        spacing: 10

        // Kind icon.
        Rectangle {
            width: 28
            height: 28
            radius: 14
            anchors.verticalCenter: parent.verticalCenter
            color: row.isImage ? Qt.rgba(0.749, 0.353, 0.949, 0.16) : UiStyle.white(0.065)
            Symbol {
                anchors.centerIn: parent
                name: row.kindSymbol
                size: 13
                color: row.isImage ? row.purple : UiStyle.white(0.45)
            }
        }

        // Picture and caption, or the text.
        Row {
            id: body
            visible: row.isImage
            spacing: 10
            anchors.verticalCenter: parent.verticalCenter
            Rectangle {
                width: 38
                height: 38
                radius: 6
                color: Qt.rgba(0, 0, 0, 0.4)
                clip: true
                Image {
                    id: picture
                    anchors.fill: parent
                    fillMode: Image.PreserveAspectFit
                    asynchronous: true
                    source: row.thumbnail
                    visible: status === Image.Ready
                }
                Symbol {
                    anchors.centerIn: parent
                    visible: picture.status !== Image.Ready
                    name: "photo"
                    size: 13
                    color: UiStyle.white(0.25)
                }
                Rectangle {
                    anchors.fill: parent
                    radius: 6
                    color: "transparent"
                    border.width: 0.7
                    border.color: UiStyle.white(0.1)
                }
            }
            Column {
                spacing: 3
                anchors.verticalCenter: parent.verticalCenter
                Row {
                    spacing: 4
                    Symbol { name: "photo"; size: 11; anchors.verticalCenter: parent.verticalCenter }
                    Text {
                        text: row.imageTitle
                        font: Kit.font(11, Font.DemiBold)
                        color: "white"
                        textFormat: Text.PlainText
                        elide: Text.ElideRight
                        maximumLineCount: 1
                    }
                }
                Row {
                    spacing: 5
                    Text {
                        text: Kit.tr("Image")
                        font: Kit.font(10)
                        color: UiStyle.white(0.4)
                        textFormat: Text.PlainText
                        anchors.verticalCenter: parent.verticalCenter
                    }
                    Rectangle {
                        visible: row.textBadge
                        objectName: "textBadge"
                        width: badgeText.implicitWidth + 10
                        height: badgeText.implicitHeight + 2
                        radius: height / 2
                        color: Qt.rgba(0.392, 0.824, 1, 0.12)
                        anchors.verticalCenter: parent.verticalCenter
                        Text {
                            id: badgeText
                            anchors.centerIn: parent
                            text: "TEXT"
                            font: Kit.font(9, Font.Bold)
                            color: Qt.rgba(0.392, 0.824, 1, 0.8)
                            textFormat: Text.PlainText
                        }
                    }
                }
            }
        }
        Text {
            id: clipLabel
            visible: !row.isImage
            width: content.width - 46 - trailing.width
            anchors.verticalCenter: parent.verticalCenter
            text: row.clipText
            font: Kit.font(12)
            color: UiStyle.white(0.88)
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            maximumLineCount: 2
            elide: Text.ElideRight
        }
    }

    // Status marks or hover actions, at the trailing edge.
    Item {
        id: trailing
        anchors.right: parent.right
        anchors.rightMargin: 9
        anchors.verticalCenter: parent.verticalCenter
        width: row.hovered ? actions.implicitWidth : marks.implicitWidth
        height: Math.max(actions.implicitHeight, marks.implicitHeight)

        Row {
            id: marks
            visible: !row.hovered
            spacing: 7
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            Symbol {
                visible: row.pinned
                name: "pin.fill"
                size: 9
                color: "#ff9f0a"
                anchors.verticalCenter: parent.verticalCenter
            }
            Image {
                visible: row.sourceIcon.length > 0
                source: row.sourceIcon
                width: 10
                height: 10
                sourceSize: Qt.size(20, 20)
                asynchronous: true
                anchors.verticalCenter: parent.verticalCenter
            }
            Rectangle {
                visible: row.number.length > 0
                width: 16
                height: 16
                radius: 5
                color: UiStyle.white(0.05)
                anchors.verticalCenter: parent.verticalCenter
                Text {
                    anchors.centerIn: parent
                    text: row.number
                    font: Kit.font(10, Font.DemiBold)
                    color: UiStyle.white(0.4)
                    textFormat: Text.PlainText
                }
            }
        }
        Row {
            id: actions
            visible: row.hovered
            spacing: 8
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            Repeater {
                model: row.hovered ? row.hoverActions : []
                delegate: FullHitButton {
                    id: action
                    required property var modelData
                    objectName: "action_" + modelData.action
                    Accessible.name: modelData.title
                    hoverEnabled: true
                    onClicked: {
                        if (modelData.action === "recognize") {
                            if (row.recognizing)
                                return
                            row.recognizing = true
                        }
                        row.triggered(modelData.action)
                    }
                    contentItem: Item {
                        implicitWidth: 24
                        implicitHeight: 24
                        Rectangle {
                            anchors.fill: parent
                            radius: 12
                            color: UiStyle.white(0.075)
                            border.width: 0.7
                            border.color: UiStyle.white(0.12)
                        }
                        Symbol {
                            anchors.centerIn: parent
                            name: action.modelData.symbol
                            size: 12
                            color: UiStyle.alpha(action.modelData.tint, 0.85)
                        }
                        C.BusyIndicator {
                            anchors.centerIn: parent
                            width: 16
                            height: 16
                            running: visible
                            visible: action.modelData.action === "recognize" && row.recognizing
                        }
                    }
                    T.ToolTip.visible: hovered
                    T.ToolTip.text: modelData.title
                    T.ToolTip.delay: 600
                }
            }
        }
    }
}

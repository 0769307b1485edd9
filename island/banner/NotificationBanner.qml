import QtQuick
import QtQuick.Layouts
import Tarvio.Ui
import Tarvio.Island

// The banner on screen as a face of the closed island: caps lock, the
// greeting, a desktop change, the installer or the standard banner. A click
// outside the buttons opens the island; a drag upwards dismisses.
Item {
    id: root
    objectName: "notificationBanner"
    readonly property string face: BannerFace.face

    // The surface is the click target behind everything.
    FullHitButton {
        id: background
        anchors.fill: parent
        Accessible.name: BannerFace.openLabel
        Accessible.description: BannerFace.dismissHint
        onClicked: BannerFace.openIsland()
        contentItem: IslandSurface {
            radius: BannerFace.surfaceRadius
            shoulder: BannerFace.surfaceShoulder
            continuousCorners: BannerFace.continuousCorners
            attached: BannerFace.attached
        }
    }
    NamedAction {
        objectName: "dismissAction"
        name: BannerFace.dismissActionName
        onPerformed: BannerFace.dismiss()
    }

    // Caps lock: the glyph alone.
    Item {
        anchors.fill: parent
        visible: root.face === "capsLock"
        Symbol {
            objectName: "capsLockGlyph"
            anchors.centerIn: parent
            anchors.horizontalCenterOffset: BannerFace.capsGlyphOffset
            name: BannerFace.symbol
            size: 18
            color: BannerFace.capsGlyphColor
            Accessible.name: BannerFace.title
        }
    }

    Loader {
        id: content
        anchors.fill: parent
        anchors.topMargin: BannerFace.topSpacer
        active: root.face !== "capsLock" && root.face !== ""
        sourceComponent: root.face === "greeting" ? greeting
                       : root.face === "spaceChange" ? spaceChange
                       : root.face === "installer" ? installer
                       : standard
    }

    Component {
        id: greeting
        Item {
            HandwrittenGreeting {
                anchors.centerIn: parent
                anchors.verticalCenterOffset: -8
            }
        }
    }

    Component {
        id: spaceChange
        Item {
            RowLayout {
                anchors.centerIn: parent
                anchors.verticalCenterOffset: 3.25
                spacing: 8
                Symbol {
                    Layout.preferredWidth: BannerFace.textScale * 14
                    Layout.preferredHeight: BannerFace.textScale * 13
                    Layout.leftMargin: 0.5
                    name: BannerFace.symbol
                    size: 12
                    color: Qt.rgba(1, 1, 1, 0.525)
                }
                Text {
                    Layout.topMargin: -1
                    text: BannerFace.title
                    font: Kit.font(12, Font.DemiBold)
                    color: Qt.rgba(1, 1, 1, 0.88)
                    textFormat: Text.PlainText
                    maximumLineCount: 1
                    elide: Text.ElideRight
                }
            }
        }
    }

    component Actions: Row {
        property bool installerStyle: false
        spacing: installerStyle ? 6 : 10
        Repeater {
            model: BannerFace.actions
            delegate: Loader {
                id: slot
                // Not "action": inside the buttons that names their own property.
                required property var modelData
                sourceComponent: parent.installerStyle ? installerButton : nativeButton
                Component {
                    id: nativeButton
                    NativeIslandAction {
                        objectName: "bannerAction_" + slot.modelData.title
                        text: slot.modelData.title
                        prominent: slot.modelData.prominent
                        tint: slot.modelData.tint
                        onClicked: BannerFace.trigger(slot.modelData.which)
                    }
                }
                Component {
                    id: installerButton
                    InstallerActionButton {
                        text: slot.modelData.title
                        prominent: slot.modelData.prominent
                        onClicked: BannerFace.trigger(slot.modelData.which)
                    }
                }
            }
        }
    }

    Component {
        id: installer
        ColumnLayout {
            spacing: 8
            RowLayout {
                Layout.fillWidth: true
                Layout.leftMargin: 14
                Layout.rightMargin: 14
                Layout.topMargin: 16
                spacing: 12
                Item {
                    Layout.preferredWidth: 44
                    Layout.preferredHeight: 44
                    opacity: 0.88
                    Artwork {
                        anchors.fill: parent
                        placeholderSize: 21
                    }
                    Symbol {
                        anchors.centerIn: parent
                        visible: BannerFace.artworkSource === ""
                        name: BannerFace.symbol
                        size: 30
                        color: Qt.rgba(1, 1, 1, 0.6)
                    }
                }
                ColumnLayout {
                    Layout.fillWidth: true
                    spacing: 4
                    Text {
                        Layout.fillWidth: true
                        text: BannerFace.title
                        font: Kit.font(14, Font.Bold)
                        color: Qt.rgba(1, 1, 1, 0.88)
                        textFormat: Text.PlainText
                        elide: Text.ElideRight
                        maximumLineCount: 1
                    }
                    Text {
                        Layout.fillWidth: true
                        text: BannerFace.secondLine
                        font: Kit.font(11, Font.DemiBold)
                        color: Qt.rgba(1, 1, 1, 0.525)
                        textFormat: Text.PlainText
                        elide: Text.ElideRight
                        maximumLineCount: 1
                    }
                }
                Actions {
                    installerStyle: true
                    visible: !BannerFace.actionsOwnRow
                }
            }
            Actions {
                Layout.alignment: Qt.AlignRight
                Layout.rightMargin: 14
                installerStyle: true
                visible: BannerFace.actionsOwnRow
            }
            Item { Layout.fillHeight: true }
        }
    }

    component Artwork: Item {
        property real placeholderSize: 21
        visible: BannerFace.artworkSource !== ""
        Image {
            id: art
            anchors.fill: parent
            source: BannerFace.artworkSource
            asynchronous: true
            fillMode: Image.PreserveAspectCrop
            sourceSize: Qt.size(width * 2, height * 2)
            cache: false
        }
        Symbol {
            anchors.centerIn: parent
            visible: art.status !== Image.Ready
            name: BannerFace.artworkPlaceholder
            size: parent.placeholderSize
            color: Qt.rgba(1, 1, 1, 0.7)
        }
    }

    Component {
        id: standard
        ColumnLayout {
            spacing: 8
            RowLayout {
                Layout.fillWidth: true
                Layout.leftMargin: 16
                Layout.rightMargin: 16
                Layout.topMargin: 2
                spacing: 12
                // The icon: artwork in a rounded tile, or the symbol on a disc.
                Item {
                    Layout.preferredWidth: 46
                    Layout.preferredHeight: 46
                    Rectangle {
                        anchors.fill: parent
                        visible: BannerFace.artworkSource !== ""
                        radius: 11
                        color: Qt.rgba(1, 1, 1, 0.08)
                        clip: true
                        Artwork { anchors.fill: parent }
                    }
                    Rectangle {
                        anchors.fill: parent
                        visible: BannerFace.artworkSource === ""
                        radius: width / 2
                        color: BannerFace.discColor
                        border.width: BannerFace.ring === "neutral" ? 0.8 : BannerFace.ring === "quota" ? 0.6 : 0
                        property color tint: BannerFace.tint
                        border.color: BannerFace.ring === "neutral" ? Qt.rgba(1, 1, 1, 0.12)
                                    : Qt.rgba(tint.r, tint.g, tint.b, 0.5)
                        Symbol {
                            anchors.centerIn: parent
                            name: BannerFace.symbol
                            size: 23
                            color: BannerFace.inkColor
                        }
                    }
                }
                ColumnLayout {
                    Layout.fillWidth: true
                    spacing: 4
                    Text {
                        objectName: "bannerTitle"
                        Layout.fillWidth: true
                        text: BannerFace.title
                        font: Kit.font(14, Font.Bold)
                        color: "white"
                        textFormat: Text.PlainText
                        elide: Text.ElideRight
                        maximumLineCount: 1
                    }
                    Text {
                        Layout.fillWidth: true
                        visible: text.length > 0
                        text: BannerFace.secondLine
                        font: BannerFace.secondLineIsLevels ? Kit.font(10, Font.DemiBold) : Kit.font(11, Font.Medium)
                        color: Qt.rgba(1, 1, 1, BannerFace.secondLineIsLevels ? 0.65 : 0.5)
                        textFormat: Text.PlainText
                        wrapMode: Text.Wrap
                        elide: Text.ElideRight
                        maximumLineCount: 2
                    }
                }
                Symbol {
                    visible: BannerFace.showChevron
                    name: "chevron.right"
                    size: 12
                    color: Qt.rgba(1, 1, 1, 0.4)
                }
                Actions { visible: !BannerFace.showChevron && !BannerFace.actionsOwnRow }
            }
            Actions {
                Layout.alignment: Qt.AlignRight
                Layout.rightMargin: 16
                visible: BannerFace.actionsOwnRow
            }
            Item { Layout.fillHeight: true }
        }
    }

    // A drag upwards throws the banner away; decided when it ends.
    BannerDismissDrag {}
    Accessible.role: Accessible.Notification
    Accessible.name: BannerFace.title
}

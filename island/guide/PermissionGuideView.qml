pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Templates as T
import Tarvio.Ui
import Tarvio.Island

// The one-step permission setup card inside the island: the shield and
// progress, the Accessibility step and the ways on, on the black outline.
Item {
    id: root
    objectName: "permissionGuide"
    readonly property color blue: PermissionGuide.blue

    NotchSilhouette {
        anchors.fill: parent
        radius: 28
        attached: PermissionGuide.attached
        shoulder: 18
        continuousCorners: false
        fillColor: "black"
    }

    Column {
        id: stack
        x: 33
        width: Math.max(0, root.width - 66)
        spacing: 0

        Item {
            objectName: "guideTopSpacer"
            width: 1
            height: PermissionGuide.topSpacer
        }

        Item {
            id: header
            objectName: "guideHeader"
            width: stack.width
            height: Math.max(24, titles.implicitHeight, headerLater.implicitHeight)

            Item {
                id: shield
                width: 24
                height: 24
                anchors.verticalCenter: parent.verticalCenter
                Symbol {
                    anchors.centerIn: parent
                    name: "checkmark.shield.fill"
                    size: 16
                    color: PermissionGuide.shieldColor
                }
            }
            Column {
                id: titles
                anchors.left: shield.right
                anchors.leftMargin: 12
                anchors.right: headerLater.left
                anchors.rightMargin: 8
                anchors.verticalCenter: parent.verticalCenter
                spacing: 2
                Text {
                    objectName: "guideTitle"
                    width: parent.width
                    text: PermissionGuide.title
                    color: "white"
                    font: Kit.font(17, Font.Bold)
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                }
                Text {
                    objectName: "guideProgressText"
                    width: parent.width
                    text: PermissionGuide.progress
                    color: UiStyle.white(0.48)
                    font: Kit.font(11, Font.DemiBold)
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                }
            }
            GlassPill {
                id: headerLater
                objectName: "guideHeaderLater"
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                accent: "white"
                prominent: false
                text: PermissionGuide.laterTitle
                onClicked: PermissionGuide.later()
            }
        }

        Item { width: 1; height: 15 }

        Item {
            width: stack.width
            height: 4
            Rectangle {
                anchors.fill: parent
                radius: height / 2
                color: UiStyle.white(0.25)
            }
            Rectangle {
                objectName: "guideProgressFill"
                width: PermissionGuide.accessibilityGranted ? parent.width : 0
                height: parent.height
                radius: height / 2
                color: root.blue
            }
        }

        Item { width: 1; height: 14 }

        Rectangle {
            id: card
            objectName: "guideStep"
            width: stack.width
            height: step.height + 26
            radius: 15
            color: UiStyle.white(0.085)
            border.color: UiStyle.white(0.12)
            border.width: 0.7

            Item {
                id: step
                x: 14
                y: 13
                width: card.width - 28
                height: Math.max(icon.height, texts.implicitHeight)

                Rectangle {
                    id: icon
                    width: 104
                    height: 104
                    radius: width / 2
                    anchors.verticalCenter: parent.verticalCenter
                    color: UiStyle.alpha(root.blue, 0.13)
                    border.color: UiStyle.alpha(root.blue, 0.22)
                    border.width: 1
                    Symbol {
                        anchors.centerIn: parent
                        name: "accessibility"
                        size: 30
                        color: root.blue
                    }
                }
                Column {
                    id: texts
                    anchors.left: icon.right
                    anchors.leftMargin: 17
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: 6
                    Row {
                        spacing: 9
                        Text {
                            anchors.verticalCenter: parent.verticalCenter
                            text: PermissionGuide.stepTitle
                            color: "white"
                            font: Kit.font(17, Font.Bold)
                            textFormat: Text.PlainText
                        }
                        Rectangle {
                            objectName: "guideBadge"
                            anchors.verticalCenter: parent.verticalCenter
                            width: badgeText.implicitWidth + 14
                            height: badgeText.implicitHeight + 6
                            radius: height / 2
                            color: UiStyle.white(0.08)
                            Text {
                                id: badgeText
                                anchors.centerIn: parent
                                text: PermissionGuide.badge
                                color: PermissionGuide.badgeColor
                                font: Kit.font(9, Font.Bold)
                                textFormat: Text.PlainText
                            }
                        }
                    }
                    Text {
                        width: parent.width
                        text: PermissionGuide.detail
                        color: UiStyle.white(0.56)
                        font: Kit.font(11, Font.Medium)
                        textFormat: Text.PlainText
                        wrapMode: Text.WordWrap
                    }
                    Text {
                        width: parent.width
                        text: PermissionGuide.note
                        color: UiStyle.white(0.4)
                        font: Kit.font(10, Font.Medium)
                        textFormat: Text.PlainText
                        wrapMode: Text.WordWrap
                    }
                }
            }
        }

        Item { width: 1; height: 13 }

        Item {
            width: stack.width
            height: Math.max(buttons.height, rowLater.height)
            Row {
                id: buttons
                anchors.verticalCenter: parent.verticalCenter
                spacing: 8
                GuideButton {
                    objectName: "guidePrimary"
                    primary: true
                    text: PermissionGuide.primaryTitle
                    onClicked: PermissionGuide.primary()
                }
                GuideButton {
                    objectName: "guideSkip"
                    visible: PermissionGuide.showsSkip
                    text: PermissionGuide.skipTitle
                    onClicked: PermissionGuide.skip()
                }
            }
            T.AbstractButton {
                id: rowLater
                objectName: "guideRowLater"
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                text: PermissionGuide.laterTitle
                implicitWidth: laterText.implicitWidth + leftPadding + rightPadding
                implicitHeight: 31
                leftPadding: 9
                rightPadding: 9
                topPadding: 0
                bottomPadding: 0
                contentItem: Text {
                    id: laterText
                    text: rowLater.text
                    color: root.blue
                    font: Kit.font(11, Font.DemiBold)
                    textFormat: Text.PlainText
                    verticalAlignment: Text.AlignVCenter
                }
                onClicked: PermissionGuide.later()
            }
        }
    }
}

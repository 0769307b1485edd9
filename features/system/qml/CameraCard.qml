import QtQuick
import QtQuick.Controls.Basic
import Tarvio.Ui
import Tarvio.System

// The quick camera mirror: a button at rest; open, the picture (or the
// no-access layer) with its four round controls and the photo message.
// Not ComponentBehavior: Bound: the Loaders build their inline components in a
// context of their own, which Qt refuses for a bound component.
IslandCard {
    id: root
    objectName: "cameraCard"
    readonly property bool open: SystemCards.cameraOpen
    clipContent: true

    IslandPressButton {
        objectName: "cameraOpen"
        anchors.fill: parent
        visible: !root.open
        Accessible.name: SystemCards.translate("Quick camera mirror")
        onClicked: SystemCards.openCameraMirror()
        contentItem: Item {
            Column {
                anchors.centerIn: parent
                spacing: 6
                opacity: 0.47
                Symbol { anchors.horizontalCenter: parent.horizontalCenter; name: "web.camera.fill"; size: 23 }
                Text {
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: SystemCards.translate("Camera").toUpperCase()
                    color: "white"
                    readonly property font base: Kit.font(11, Font.DemiBold)
                    font.family: base.family
                    font.pointSize: base.pointSize
                    font.weight: base.weight
                    font.letterSpacing: 1.2
                    textFormat: Text.PlainText
                }
            }
        }
    }

    // The live picture's layer. Its coming on screen and leaving it (the
    // mirror closing, or the home tab giving way) tell the model that the
    // island itself holds the camera.
    Loader {
        objectName: "cameraPreview"
        anchors.fill: parent
        active: root.open && SystemCards.cameraAuthorized
        sourceComponent: Rectangle {
            id: layer
            color: "black"
            // Shutter presses before the picture came count as handled: the
            // picture sees the presses since it came, from 0.
            property int pressesBefore: 0
            Component.onCompleted: {
                SystemCards.cameraPreviewShown(true)
                pressesBefore = SystemCards.cameraPhotoRequest
                mirror.active = true
            }
            Component.onDestruction: SystemCards.cameraPreviewShown(false)
            // The picture is the information area's view, reached by its
            // address: an area imports no other area's module.
            Loader {
                id: mirror
                anchors.fill: parent
                active: false
                source: "qrc:/qt/qml/Tarvio/Info/CameraMirrorPreview.qml"
                onLoaded: {
                    item.mirrored = Qt.binding(() => SystemCards.cameraMirrored)
                    item.captureRequest = Qt.binding(() => SystemCards.cameraPhotoRequest - layer.pressesBefore)
                }
            }
            Connections {
                target: mirror.item
                ignoreUnknownSignals: true
                function onPhotoCaptured(ok, jpeg) { SystemCards.cameraPhotoTaken(ok, jpeg) }
            }
        }
    }

    // The layers below are made only while they show: hidden, their nodes
    // would still be walked at every frame the panel moves.

    // Without camera access (on Linux: no capture device that opens): the
    // slashed camera and the button that asks again, say after a plug-in.
    Loader {
        anchors.centerIn: parent
        active: root.open && !SystemCards.cameraAuthorized
        sourceComponent: Column {
            objectName: "cameraNoAccess"
            spacing: 9
            Symbol {
                anchors.horizontalCenter: parent.horizontalCenter
                name: "video.slash.fill"
                size: 23
                color: Qt.rgba(1, 1, 1, 0.45)
            }
            IslandPillButton {
                objectName: "cameraAllow"
                anchors.horizontalCenter: parent.horizontalCenter
                text: SystemCards.translate("Allow camera")
                color: "#30d158"
                filled: true
                onClicked: SystemCards.requestCameraAccess()
            }
        }
    }

    Loader {
        anchors.top: parent.top
        anchors.right: parent.right
        anchors.margins: 6
        active: root.open
        sourceComponent: Row {
            objectName: "cameraControls"
            spacing: 7
            Repeater {
                model: [
                    { symbol: "photo.on.rectangle", fill: Qt.rgba(0, 0, 0, 0.32), tip: "Camera photos", action: "gallery" },
                    { symbol: "camera.shutter.button", fill: Qt.rgba(1, 1, 1, 0.15), tip: "Take photo", action: "photo" },
                    { symbol: "arrow.left.arrow.right", fill: Qt.rgba(1, 1, 1, 0.15), tip: "Mirror camera", action: "mirror" },
                    { symbol: "xmark", fill: Qt.rgba(1, 1, 1, 0.15), tip: "Close", action: "close" }
                ]
                IslandPressButton {
                    id: control
                    required property var modelData
                    objectName: "camera_" + modelData.action
                    hoverEnabled: true
                    IslandToolTip {
                        visible: parent.hovered
                        text: SystemCards.translate(modelData.tip)
                        delay: 600
                    }
                    onClicked: SystemCards.cameraControlClicked(modelData.action)
                    contentItem: Rectangle {
                        implicitWidth: 31
                        implicitHeight: 31
                        radius: 15.5
                        color: control.modelData.fill
                        Symbol { anchors.centerIn: parent; name: control.modelData.symbol; size: 12 }
                    }
                }
            }
        }
    }

    Loader {
        anchors.left: parent.left
        anchors.bottom: parent.bottom
        anchors.margins: 8
        active: SystemCards.cameraPhotoFeedback.length > 0
        sourceComponent: Rectangle {
            objectName: "cameraMessage"
            readonly property string message: SystemCards.cameraPhotoFeedback
            height: 28
            width: messageRow.implicitWidth + 20
            radius: 14
            color: Qt.rgba(0, 0, 0, 0.72)
            border.width: 0.7
            border.color: Qt.rgba(1, 1, 1, 0.12)
            Row {
                id: messageRow
                anchors.centerIn: parent
                spacing: 5
                Symbol {
                    anchors.verticalCenter: parent.verticalCenter
                    name: SystemCards.cameraPhotoFeedbackIsError ? "exclamationmark.circle.fill" : "checkmark.circle.fill"
                    size: 10
                }
                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    text: SystemCards.translate(parent.parent.message)
                    color: "white"
                    font: Kit.font(10, Font.DemiBold)
                    textFormat: Text.PlainText
                }
            }
        }
    }
}

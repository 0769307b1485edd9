pragma ComponentBehavior: Bound
import QtQuick
import QtMultimedia
import Tarvio.Info

// The camera's live picture for the Camera card: it fills the card, mirrored
// while `mirrored` is on; raising `captureRequest` takes one photo. The
// camera runs exactly as long as this item exists.
Item {
    id: root
    objectName: "cameraMirrorPreview"
    property bool mirrored: true
    property int captureRequest: 0
    // `ok` false when no photo could be taken.
    signal photoCaptured(bool ok, var jpeg)
    readonly property bool hasCamera: mirror.hasCamera

    CameraMirror {
        id: mirror
        videoOutput: output
        captureRequest: root.captureRequest
        onPhotoCaptured: (ok, jpeg) => root.photoCaptured(ok, jpeg)
    }
    Rectangle { anchors.fill: parent; color: "black" }
    VideoOutput {
        id: output
        objectName: "cameraVideo"
        anchors.fill: parent
        fillMode: VideoOutput.PreserveAspectCrop
        transform: Scale { origin.x: output.width / 2; xScale: root.mirrored ? -1 : 1 }
    }
}

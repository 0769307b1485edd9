import QtQuick
import Tarvio.Ui

// The pointing hand over a clickable control, only while it is enabled. It
// takes no clicks, so the control underneath gets them all.
HoverHandler {
    enabled: parent ? parent.enabled : false
    cursorShape: Qt.PointingHandCursor
}

pragma ComponentBehavior: Bound
import QtQuick
import Tarvio.Ui
import Tarvio.Island

// The island's card frame: the control surface at radius 14 with a clear
// tint, glass as the panel's Liquid Touch says.
NotchControlSurface {
    radius: 14
    tint: "transparent"
    glass: PanelView.glass
}

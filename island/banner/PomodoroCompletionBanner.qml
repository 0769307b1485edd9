pragma ComponentBehavior: Bound
import QtQuick
import Tarvio.Ui
import Tarvio.Island
import Tarvio.Timer

// The card that asks what comes after a finished Pomodoro phase: the
// island's banner surface around the timer's content.
Item {
    id: root
    objectName: "pomodoroCompletionBanner"
    property color accent: BannerFace.pomodoroAccent

    FullHitButton {
        anchors.fill: parent
        Accessible.name: BannerFace.openLabel
        Accessible.description: BannerFace.dismissHint
        onClicked: BannerFace.openIsland()
        contentItem: IslandSurface {
            radius: 28
            shoulder: 0
            attached: BannerFace.attached
        }
    }
    NamedAction {
        objectName: "dismissAction"
        name: BannerFace.dismissActionName
        onPerformed: BannerFace.dismiss()
    }

    PomodoroCompletionContent {
        anchors.fill: parent
        anchors.leftMargin: 16
        anchors.rightMargin: 16
        anchors.topMargin: 5
        anchors.bottomMargin: 16
        accent: root.accent
        symbol: BannerFace.symbol
        title: BannerFace.title
        secondLine: BannerFace.secondLine
        actions: BannerFace.actions
        topSpacer: BannerFace.topSpacer
        onTriggered: which => BannerFace.trigger(which)
    }

    BannerDismissDrag {}
    Accessible.role: Accessible.Notification
    Accessible.name: BannerFace.title
}

import QtQuick
import Tarvio.Island

// The banner on screen in the closed island, until the root chooses its
// faces itself: the Pomodoro card or the notification banner.
Loader {
    active: AppModel.hasBanner && !AppModel.isExpanded && !FirstStart.shown
    source: AppModel.banner.isPomodoroCompletion ? "PomodoroCompletionBanner.qml" : "NotificationBanner.qml"
}

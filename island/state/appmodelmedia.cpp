// The island's reaction to what is playing: previews that close when the
// source goes and the layout that moves with the music activity.
#include "island/state/appmodel.h"

namespace tarvio {

bool AppModel::musicInputsChanged(const LiveActivityInputs& old, bool liveBefore,
                                  const QList<MiniActivity>& activitiesBefore)
{
    const LiveActivityInputs& in = m_liveInputs;
    const auto music = [](const LiveActivityInputs& i) {
        return std::tie(i.musicHasSource, i.mediaBundleID, i.musicIsPlaying, i.pausedMediaExpired);
    };
    if (music(in) == music(old))
        return false;
    if (in.pausedMediaExpired && !old.pausedMediaExpired) {
        // Only the wait running out sets it: the preview closes, the layout moves.
        setMediaHoverOpen(false);
        return true;
    }
    if (!in.musicHasSource && mediaHoverOpen()) {
        setMediaHoverOpen(false);
        setMediaPreviewMixerOpen(false);
    }
    return hasLiveActivity() != liveBefore || miniActivities() != activitiesBefore;
}

} // namespace tarvio

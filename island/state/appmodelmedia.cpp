// The island's reaction to what is playing: previews that close when the
// source goes and the layout that moves with the music activity.
#include "island/state/appmodel.h"

#include "features/media/mediastate.h"

namespace tarvio {

void AppModel::applyMedia(const MediaSnapshot& snapshot)
{
    const bool liveBefore = hasLiveActivity();
    const QList<MiniActivity> activitiesBefore = miniActivities();

    media().applyMedia(snapshot);

    if (!media().musicSource() && mediaHoverOpen()) {
        setMediaHoverOpen(false);
        setMediaPreviewMixerOpen(false);
    }

    refreshIslandLayout();
    if ((hasLiveActivity() != liveBefore || miniActivities() != activitiesBefore) && onLayoutChange)
        onLayoutChange();
}

} // namespace tarvio

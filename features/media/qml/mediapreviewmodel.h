#pragma once

// The closed island's media views: the drop-down preview and the music
// activity that morphs from the pill into the card, with the mixer they
// share and the clicks that open the panel or the playing application.
#include "features/media/qml/mediaviewmodel.h"

#include <functional>

namespace tarvio {

class MediaPreviewModel : public MediaViewModel {
    Q_OBJECT
    Q_PROPERTY(bool mixerOpen READ mixerOpen NOTIFY changed)
    Q_PROPERTY(bool attached READ attached NOTIFY changed)

public:
    // What the previews ask of the island beyond its context; each is
    // skipped (or reads false) while unset.
    struct Host {
        std::function<bool()> mixerOpen;
        std::function<void(bool)> setMixerOpen;
        // The island hangs from the top edge over the notch.
        std::function<bool()> attached;
        // A click on the music activity: the hover preview, or the panel
        // once it is open.
        std::function<void()> activityClicked;
        // Runs `changed` whenever the mixer or the placement may have moved.
        std::function<void(std::function<void()> changed)> watch;
    };

    MediaPreviewModel(MediaState& media, IslandContext& island, Host host, QObject* parent = nullptr);
    ~MediaPreviewModel() override;

    bool mixerOpen() const;
    bool attached() const;

    // The drop-down preview's notch strip: the notch's height when attached.
    Q_INVOKABLE double stripHeight(double notchHeight) const;
    // The morph at a height: {progress, artworkSide, artworkCenterX,
    // artworkCenterY, artworkRadius, controlsOpacity, controlsOffset,
    // decorationsOpacity, expanded, equalizerCenterY, controlsTop}.
    Q_INVOKABLE QVariantMap morph(double height, double closedHeight) const;
    Q_INVOKABLE double equalizerBar(int index, double seconds) const;
    // The mixer opens or closes, and the island takes the new height.
    Q_INVOKABLE void toggleMixer();
    Q_INVOKABLE void openMusicTab();
    Q_INVOKABLE void openHomeTab();
    Q_INVOKABLE void activityClicked();
    // The morph's artwork: the playing application once the card shows,
    // the music tab from the pill.
    Q_INVOKABLE void artworkClicked(bool expanded);
    Q_INVOKABLE QString artworkLabel(bool expanded) const;

private:
    Host m_host;
};

} // namespace tarvio

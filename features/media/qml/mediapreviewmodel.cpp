#include "features/media/qml/mediapreviewmodel.h"

#include "features/media/mediastate.h"
#include "features/media/mediaviews.h"
#include "ui/qmlinstance.h"

namespace tarvio {

MediaPreviewModel::MediaPreviewModel(MediaState& media, IslandContext& island, Host host, QObject* parent)
    : MediaViewModel(media, island, parent), m_host(std::move(host))
{
    if (m_host.watch)
        m_host.watch([this] { Q_EMIT changed(); });
}

MediaPreviewModel::~MediaPreviewModel()
{
    if (QmlInstance<MediaPreviewModel>::get() == this)
        QmlInstance<MediaPreviewModel>::set(nullptr);
}

bool MediaPreviewModel::mixerOpen() const { return m_host.mixerOpen && m_host.mixerOpen(); }
bool MediaPreviewModel::attached() const { return m_host.attached && m_host.attached(); }

double MediaPreviewModel::stripHeight(double notchHeight) const { return attached() ? notchHeight : 12; }

QVariantMap MediaPreviewModel::morph(double height, double closedHeight) const
{
    const auto m = mediaviews::mediaMorph(height, closedHeight, attached());
    return {{QStringLiteral("progress"), m.progress},
            {QStringLiteral("artworkSide"), m.artworkSide},
            {QStringLiteral("artworkCenterX"), m.artworkCenterX},
            {QStringLiteral("artworkCenterY"), m.artworkCenterY},
            {QStringLiteral("artworkRadius"), m.artworkRadius},
            {QStringLiteral("controlsOpacity"), m.controlsOpacity},
            {QStringLiteral("controlsOffset"), m.controlsOffset},
            {QStringLiteral("decorationsOpacity"), m.decorationsOpacity},
            {QStringLiteral("expanded"), m.expanded},
            {QStringLiteral("equalizerCenterY"), m.equalizerCenterY},
            {QStringLiteral("controlsTop"), m.controlsTop}};
}

double MediaPreviewModel::equalizerBar(int index, double seconds) const
{
    return mediaviews::equalizerBar(index, seconds, m_media.musicIsPlaying());
}

void MediaPreviewModel::toggleMixer()
{
    if (!m_host.setMixerOpen)
        return;
    m_host.setMixerOpen(!mixerOpen());
    m_island.layoutChanged();
    Q_EMIT changed();
}

void MediaPreviewModel::openMusicTab() { m_island.toggleExpanded(IslandTab::music); }
void MediaPreviewModel::openHomeTab() { m_island.toggleExpanded(IslandTab::home); }

void MediaPreviewModel::activityClicked()
{
    if (m_host.activityClicked)
        m_host.activityClicked();
}

void MediaPreviewModel::artworkClicked(bool expanded)
{
    if (expanded)
        openSource();
    else
        openMusicTab();
}

QString MediaPreviewModel::artworkLabel(bool expanded) const
{
    return translate(expanded ? QStringLiteral("Open media app") : QStringLiteral("Now playing"));
}

} // namespace tarvio

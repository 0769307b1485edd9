// The banner queue: showing, queueing, presenting and dismissing banners.
#include "island/state/appmodel.h"


#include <cmath>

namespace tarvio {

namespace {
constexpr double kBannerAnimation = 0.24;

// A banner that must not silently vanish when another one takes its place.
bool mustComeBack(const IslandBanner& banner)
{
    return !banner.isGreeting && (banner.persistent || banner.isPomodoroCompletion);
}
} // namespace

void AppModel::setBanner(std::optional<IslandBanner> banner)
{
    if (!m_banner && !banner)
        return;
    m_banner = std::move(banner);
    Q_EMIT bannerChanged();
}

void AppModel::clearBanner()
{
    m_bannerTask.cancel();
    setBanner(std::nullopt);
}

void AppModel::clearBanners()
{
    m_bannerTask.cancel();
    m_pendingBanners.clear();
    setBanner(std::nullopt);
    Q_EMIT bannerChanged();
}

double AppModel::bannerAnimationSeconds() const { return m_settings.reduceMotion ? 0.0 : kBannerAnimation; }

void AppModel::showBanner(IslandBanner banner, bool forceCompact)
{
    if (screenIsLocked())
        return;

    // The auto-dismiss is cancelled only where the banner on screen is
    // replaced or put back in the queue: a banner that merely joins the
    // queue leaves the running one its timer, so the queue still advances.
    if (forceCompact) {
        m_bannerTask.cancel();
        if (m_banner && !m_banner->isGreeting)
            m_pendingBanners.prepend(*m_banner);
        if (m_isExpanded) {
            m_expandedCollapseTask.cancel();
            setCollapsingExpanded(false);
            setExpanded(false);
            setCommandPaletteOpen(false);
            layoutChanged();
            resetPreviews();
            setTransientInteraction(false);
        }
    }

    if (m_isExpanded && banner.isCameraBanner()) {
        m_pendingBanners.append(std::move(banner));
        Q_EMIT bannerChanged();
        toggleExpanded(std::nullopt);
        return;
    }

    if (!m_isExpanded || banner.isGreeting) {
        if (!m_pendingBanners.isEmpty() && !forceCompact && !banner.isGreeting) {
            m_pendingBanners.append(std::move(banner));
            Q_EMIT bannerChanged();
            return;
        }
        // A persistent banner (or a Pomodoro completion still awaiting its
        // choice) that gets replaced waits at the front instead of being lost.
        if (!forceCompact && m_banner && mustComeBack(*m_banner))
            m_pendingBanners.prepend(*m_banner);
        presentBanner(std::move(banner));
        return;
    }

    m_bannerTask.cancel();
    if (m_banner && !m_banner->isGreeting)
        m_pendingBanners.prepend(*m_banner);
    m_pendingBanners.append(std::move(banner));
    setBanner(std::nullopt);
    Q_EMIT bannerChanged();
}

void AppModel::presentBanner(IslandBanner banner)
{
    m_hoverTask.cancel();
    m_pendingHoverClose.reset();
    setNotchApproach(false);
    m_bannerTask.cancel();
    if (!banner.replacingActivityWidth) {
        banner.replacingActivityWidth = hasLiveActivity() ? collapsedIslandWidth() : 0.0;
    }
    const bool timed = !banner.persistent && !banner.isGreeting;
    m_banner = std::move(banner);
    Q_EMIT bannerChanged();
    layoutChanged();
    if (timed) {
        m_bannerTask.start(m_clock, m_settings.bannerDuration, [this] { dismissBanner(); });
    }
}

void AppModel::presentNextPendingBanner()
{
    if (m_isExpanded || m_banner || m_pendingBanners.isEmpty())
        return;
    IslandBanner next = m_pendingBanners.takeFirst();
    presentBanner(std::move(next));
}

void AppModel::dismissBanner()
{
    const bool pomodoroDone = m_banner && m_banner->isPomodoroCompletion && m_pomodoroCompletion;
    m_bannerTask.cancel();
    setBanner(std::nullopt);
    if (pomodoroDone) {
        setPomodoroCompletion(std::nullopt);
        updateLiveActivityInputs([](LiveActivityInputs& in) {
            in.timerIsBreak = false;
            in.focusAlreadyCounted = false;
        });
        if (onPomodoroCompletionDismissed)
            onPomodoroCompletionDismissed();
    }
    layoutChanged();
    presentNextPendingBanner();
}

void AppModel::removeBanner(const QUuid& id)
{
    const auto removed = m_pendingBanners.removeIf([&id](const IslandBanner& b) { return b.id == id; });
    if (removed > 0)
        Q_EMIT bannerChanged();
    if (m_banner && m_banner->id == id)
        dismissBanner();
}

void AppModel::openIslandFromBanner()
{
    const IslandTab tab = m_banner && m_banner->destinationTab ? *m_banner->destinationTab : m_activeTab;
    toggleExpanded(tab);
    dismissBanner();
}

void AppModel::triggerBannerAction(int which)
{
    if (!m_banner)
        return;
    // Copied first: the action may dismiss or replace the banner.
    const std::function<void()> action = which == 0 ? m_banner->primaryAction : m_banner->secondaryAction;
    if (action)
        action();
}

} // namespace tarvio

// Opening, closing and hovering of the island.
#include "island/state/appmodel.h"
#include "island/state/onboarding.h"

#include <QPointer>
#include <algorithm>
#include <cmath>

namespace tarvio {

namespace {
constexpr double kMinimumGrace = 0.25;
constexpr double kIslandToolGrace = 4;
// The start-up greeting stays at least this long, whatever the banner time.
constexpr double kGreetingTime = 3.35;
} // namespace

// ---- Small setters: publish only real changes ----------------------------

void AppModel::layoutChanged()
{
    refreshIslandLayout();
    if (onLayoutChange)
        onLayoutChange();
}

IslandContext::ExpansionWatch AppModel::watchExpansion(std::function<void()> opened)
{
    auto watch = std::make_shared<std::function<void()>>(std::move(opened));
    m_expansionWatches.push_back(watch);
    return watch;
}

void AppModel::setExpanded(bool expanded)
{
    if (m_isExpanded == expanded)
        return;
    if (expanded) {
        // A watcher may add or drop watches while it runs: walk a copy.
        const auto watches = m_expansionWatches;
        for (const auto& weak : watches)
            if (auto watch = weak.lock(); watch && *watch)
                (*watch)();
        std::erase_if(m_expansionWatches, [](const auto& weak) { return weak.expired(); });
    }
    m_isExpanded = expanded;
    Q_EMIT expandedChanged();
}

void AppModel::setCollapsingExpanded(bool on)
{
    if (m_collapsingExpanded == on)
        return;
    m_collapsingExpanded = on;
    Q_EMIT expandedChanged();
}

void AppModel::setIslandHidden(bool hidden)
{
    if (m_islandHidden == hidden)
        return;
    m_islandHidden = hidden;
    Q_EMIT islandHiddenChanged();
}

void AppModel::setActiveTab(IslandTab tab)
{
    if (m_activeTab == tab)
        return;
    m_activeTab = tab;
    Q_EMIT activeTabChanged();
    refreshIslandLayout();
}

void AppModel::setCommandPaletteOpen(bool open)
{
    if (m_commandPaletteOpen == open)
        return;
    m_commandPaletteOpen = open;
    Q_EMIT commandPaletteChanged();
}

void AppModel::setCommandQuery(const QString& query)
{
    if (m_commandQuery == query)
        return;
    m_commandQuery = query;
    Q_EMIT commandPaletteChanged();
}

void AppModel::setMediaHoverOpen(bool open)
{
    if (m_mediaHoverOpen == open)
        return;
    m_mediaHoverOpen = open;
    Q_EMIT previewsChanged();
}

void AppModel::setCollapsingMediaPreview(bool on)
{
    if (m_collapsingMediaPreview == on)
        return;
    m_collapsingMediaPreview = on;
    Q_EMIT previewsChanged();
}

void AppModel::setMediaPreviewMixerOpen(bool open)
{
    if (m_mediaPreviewMixerOpen == open)
        return;
    m_mediaPreviewMixerOpen = open;
    Q_EMIT previewsChanged();
}

void AppModel::setKeyboardUnlockOpen(bool open)
{
    if (m_keyboardUnlockOpen == open)
        return;
    m_keyboardUnlockOpen = open;
    Q_EMIT previewsChanged();
}

void AppModel::setOtherActivityHover(std::optional<MiniActivity> activity)
{
    if (m_otherActivityHover == activity)
        return;
    m_otherActivityHover = activity;
    Q_EMIT previewsChanged();
}

void AppModel::closeActivityPreview(MiniActivity activity)
{
    if (m_otherActivityHover == activity)
        setOtherActivityHover(std::nullopt);
}

void AppModel::stopCollapse()
{
    m_expandedCollapseTask.cancel();
    setCollapsingExpanded(false);
}

void AppModel::openSettings()
{
    if (onOpenSettings)
        onOpenSettings();
}

void AppModel::setPinned(bool pinned)
{
    if (m_isPinned == pinned)
        return;
    m_isPinned = pinned;
    Q_EMIT holdChanged();
}

void AppModel::setTransientInteraction(bool on)
{
    if (m_transientInteraction == on)
        return;
    m_transientInteraction = on;
    Q_EMIT holdChanged();
}

void AppModel::closeForScreenLock()
{
    m_expandedCollapseTask.cancel();
    setCollapsingExpanded(false);
    setExpanded(false);
    setCommandPaletteOpen(false);
    layoutChanged();
    setMediaHoverOpen(false);
    setMediaPreviewMixerOpen(false);
    setKeyboardUnlockOpen(false);
    setOtherActivityHover(std::nullopt);
    setTransientInteraction(false);
}

bool AppModel::screenIsLocked() const { return m_systemHooks.screenIsLocked && m_systemHooks.screenIsLocked(); }

void AppModel::setPointerInsidePanel(bool inside)
{
    if (m_pointerInsidePanel == inside)
        return;
    m_pointerInsidePanel = inside;
    Q_EMIT hoveringChanged();
}

void AppModel::setHoveringMiniBadge(bool on)
{
    // A hover-open or hover-close pending when the pointer reaches a badge does not run.
    if (on)
        m_hoverTask.cancel();
    if (m_hoveringMiniBadge == on)
        return;
    m_hoveringMiniBadge = on;
    Q_EMIT hoveringChanged();
}

void AppModel::setOnboardingOpen(bool open)
{
    if (m_onboardingOpen == open)
        return;
    m_onboardingOpen = open;
    Q_EMIT islandFlagsChanged();
}

void AppModel::setNotchApproach(bool on)
{
    if (m_notchApproach == on)
        return;
    m_notchApproach = on;
    Q_EMIT islandFlagsChanged();
}

void AppModel::setNotchGeometry(const NotchGeometry& geometry)
{
    if (m_notchGeometry == geometry)
        return;
    m_notchGeometry = geometry;
    refreshIslandLayout();
}

QString AppModel::pomodoroCompletionRaw() const
{
    if (!m_pomodoroCompletion)
        return {};
    return *m_pomodoroCompletion == PomodoroCompletion::focus ? QStringLiteral("focus") : QStringLiteral("rest");
}

void AppModel::setPomodoroCompletion(std::optional<PomodoroCompletion> completion)
{
    if (m_pomodoroCompletion == completion)
        return;
    m_pomodoroCompletion = completion;
    Q_EMIT pomodoroCompletionChanged();
}

void AppModel::resetPreviews()
{
    setMediaHoverOpen(false);
    setMediaPreviewMixerOpen(false);
    setKeyboardUnlockOpen(false);
    setOtherActivityHover(std::nullopt);
}

double AppModel::settleTime(IslandMotionPhase phase) const { return islandMotion(m_settings, phase).duration(); }

double AppModel::previewGrace() const
{
    return std::max({kMinimumGrace, settleTime(IslandMotionPhase::hover), settleTime(IslandMotionPhase::morph)});
}

double AppModel::monotonicNow() const { return m_clock.monotonicSeconds(); }

// ---- Geometry ------------------------------------------------------------

bool AppModel::isAttachedToEdge() const
{
    if (m_settings.placement == QLatin1String("edge"))
        return true;
    return m_settings.placement == QLatin1String("auto") && m_notchGeometry.hasNotch;
}

ScreenRect AppModel::closedHoverZone(bool includeActivity) const
{
    if (includeActivity && activeMiniActivity())
        return m_notchGeometry.closedActivityZone(isAttachedToEdge(), IslandSizing::from(m_settings));
    return m_notchGeometry.notchRect();
}

// ---- Opening and closing -------------------------------------------------

void AppModel::toggleExpanded(const QString& tabRaw)
{
    if (tabRaw.isEmpty()) {
        toggleExpanded(std::nullopt);
        return;
    }
    // An unknown name is refused like a hidden tab, after showing the island.
    if (auto tab = islandTabFromRawValue(tabRaw)) {
        toggleExpanded(*tab);
        return;
    }
    setIslandHidden(false);
}

void AppModel::toggleExpanded(std::optional<IslandTab> tab)
{
    setIslandHidden(false);
    if (tab) {
        if (visibleTabs().contains(*tab)) {
            if (*tab == IslandTab::settings) {
                if (onOpenSettings)
                    onOpenSettings();
                return;
            }
        } else if (!(*tab == IslandTab::usage && m_banner && m_banner->isAIQuota)) {
            return;
        }
    }

    if (!m_isExpanded) {
        m_hoverTask.cancel();
        m_pendingHoverClose.reset();
        m_hoverCloseGraceUntil = monotonicNow() + std::max(kMinimumGrace, settleTime(IslandMotionPhase::open));
        m_lastPointerActivity = monotonicNow();
    }

    if (m_systemHooks.cancelLevelDisplayDismiss)
        m_systemHooks.cancelLevelDisplayDismiss();
    m_expandedCollapseTask.cancel();
    m_mediaCollapseTask.cancel();
    setCollapsingMediaPreview(false);

    const bool animateCollapse = !tab && m_isExpanded && m_pendingBanners.isEmpty() && !m_settings.reduceMotion;
    setCollapsingExpanded(animateCollapse);
    if (animateCollapse) {
        m_expandedCollapseTask.start(m_clock, settleTime(IslandMotionPhase::close),
                                     [this] { setCollapsingExpanded(false); });
        setCommandPaletteOpen(false);
        layoutChanged();
    }

    resetPreviews();
    if (m_systemHooks.resetLevelDisplays)
        m_systemHooks.resetLevelDisplays();

    bool open;
    if (!tab) {
        if (!m_isExpanded) {
            const auto wanted = islandTabFromRawValue(m_settings.defaultTab);
            if (wanted && visibleTabs().contains(*wanted))
                setActiveTab(*wanted);
        }
        open = !m_isExpanded;
    } else {
        setActiveTab(*tab);
        open = true;
    }
    setExpanded(open);

    if (!open && !animateCollapse) {
        setCommandPaletteOpen(false);
        layoutChanged();
    }
    if (!open && !m_pendingBanners.isEmpty()) {
        presentNextPendingBanner();
        return;
    }
    layoutChanged();
}

void AppModel::openIslandTool(IslandTab tab)
{
    if (m_islandHooks.closeSettingsWindow)
        m_islandHooks.closeSettingsWindow();
    toggleExpanded(tab);
    m_hoverCloseGraceUntil = monotonicNow() + kIslandToolGrace;
}

void AppModel::openPalette()
{
    setIslandHidden(false);
    setExpanded(true);
    setCommandPaletteOpen(true);
    layoutChanged();
    setCommandQuery(QString());
    layoutChanged();
}

void AppModel::hideIsland()
{
    setIslandHidden(true);
    setExpanded(false);
    setCommandPaletteOpen(false);
    layoutChanged();
    // A cancelled close would clear its own mark; nothing runs it now.
    m_hoverTask.cancel();
    m_pendingHoverClose.reset();
    layoutChanged();
    // Banners queued while the panel was open would otherwise wait for the
    // next dismissal that never comes.
    presentNextPendingBanner();
}

// ---- Hover ---------------------------------------------------------------

void AppModel::pointerChanged(bool inside, bool fromTopEdge, std::optional<ScreenPoint> location)
{
    bool effectiveInside = inside;
    bool topEdge = fromTopEdge;
    const bool idle = isAttachedToEdge() && m_notchGeometry.hasNotch && !m_isExpanded && !anyPreviewOpen()
        && !m_onboardingOpen && !m_banner && !levelDisplayShowing();
    if (idle && inside && location) {
        if (closedHoverZone(true).contains(location->x, location->y)) {
            setHoveringMiniBadge(false);
            topEdge = fromTopEdge || m_notchGeometry.notchRect().contains(location->x, location->y);
        } else {
            effectiveInside = false;
        }
    }
    setPointerInsidePanel(effectiveInside);
    if (effectiveInside && m_isExpanded)
        m_lastPointerActivity = monotonicNow();

    if (m_banner) {
        m_hoverTask.cancel();
        m_pendingHoverClose.reset();
        return;
    }
    if (m_onboardingOpen || levelDisplayShowing())
        return;
    m_hoverTask.cancel();
    m_pendingHoverClose.reset();

    if (effectiveInside) {
        if (m_hoveringMiniBadge || m_isExpanded || anyPreviewOpen())
            return;
        const std::optional<MiniActivity> starting = activeMiniActivity();
        std::optional<MiniActivity> hoverActivity = starting;
        if (hoverActivity == MiniActivity::music && !m_settings.mediaPreviewOnHover)
            hoverActivity.reset();
        if (topEdge ? !m_settings.openOnTopEdgeHover : !m_settings.openOnHover)
            return;
        startHoverOpen(topEdge, hoverActivity, starting);
        return;
    }

    if (!m_settings.closeOnMouseExit)
        return;
    if (!m_isExpanded && !anyPreviewOpen())
        return;
    if (m_isPinned || m_transientInteraction || m_pomodoroCompletion)
        return;
    const double grace = std::max(m_hoverCloseGraceUntil - monotonicNow(), 0.0);
    startHoverClose(std::max(m_settings.hoverCloseDelay, grace));
}

void AppModel::startHoverOpen(bool topEdge, std::optional<MiniActivity> hoverActivity,
                              std::optional<MiniActivity> startingActivity)
{
    double wait = 0;
    if (!topEdge && !hoverActivity && m_settings.hoverOpenDelay > 0)
        wait = m_settings.hoverOpenDelay;
    m_hoverTask.start(m_clock, wait, [this, hoverActivity, startingActivity] {
        if (m_isExpanded || m_hoveringMiniBadge)
            return;
        if (m_banner || m_onboardingOpen || levelDisplayShowing())
            return;
        if (activeMiniActivity() != startingActivity)
            return;
        m_hoverCloseGraceUntil = monotonicNow() + previewGrace();
        if (!hoverActivity) {
            toggleExpanded(std::nullopt);
            return;
        }
        switch (*hoverActivity) {
        case MiniActivity::music:
            m_mediaCollapseTask.cancel();
            setCollapsingMediaPreview(false);
            setMediaHoverOpen(true);
            break;
        case MiniActivity::keyboard:
            setKeyboardUnlockOpen(true);
            break;
        default:
            setOtherActivityHover(*hoverActivity);
            break;
        }
        layoutChanged();
    });
}

void AppModel::startHoverClose(double delay)
{
    const QUuid id = QUuid::createUuid();
    m_pendingHoverClose = id;
    m_hoverTask.start(m_clock, delay, [this, id] {
        const auto finish = [this, id] {
            if (m_pendingHoverClose == id)
                m_pendingHoverClose.reset();
        };
        if (m_pointerInsidePanel || m_isPinned || m_transientInteraction) {
            finish();
            return;
        }
        if (m_isExpanded) {
            toggleExpanded(std::nullopt);
        } else {
            if (m_mediaHoverOpen && !m_settings.reduceMotion) {
                setCollapsingMediaPreview(true);
                m_mediaCollapseTask.start(m_clock, settleTime(IslandMotionPhase::close),
                                          [this] { setCollapsingMediaPreview(false); });
            }
            resetPreviews();
            layoutChanged();
        }
        finish();
    });
}

void AppModel::pointerMoved(bool insidePanel, std::optional<ScreenPoint> location, bool recordActivity)
{
    if (insidePanel != m_pointerInsidePanel) {
        pointerChanged(insidePanel, false, location);
        if (!insidePanel)
            return;
    } else if (!insidePanel) {
        if (!m_pendingHoverClose && m_settings.closeOnMouseExit && (m_isExpanded || anyPreviewOpen()) && !m_isPinned
            && !m_transientInteraction && !m_banner && !m_pomodoroCompletion)
            pointerChanged(false, false, location);
        return;
    }
    if (recordActivity && m_isExpanded)
        m_lastPointerActivity = monotonicNow();
}

bool AppModel::collapseIfIdle()
{
    const double timeout = m_settings.idleTimeoutSeconds;
    if (!m_isExpanded || !m_pointerInsidePanel || m_isPinned || m_transientInteraction || !(timeout > 0))
        return false;
    if (monotonicNow() - m_lastPointerActivity < timeout)
        return false;
    toggleExpanded(std::nullopt);
    return true;
}

void AppModel::armIdleCollapse()
{
    const double timeout = m_settings.idleTimeoutSeconds;
    if (!m_isExpanded || !m_pointerInsidePanel || m_isPinned || m_transientInteraction || !(timeout > 0)) {
        m_idleCollapseTask.cancel();
        return;
    }
    // Activity only moves the end later: the armed wait looks again when it ends.
    if (m_idleCollapseTask.isActive())
        return;
    const double wait = std::max(m_lastPointerActivity + timeout - monotonicNow(), 0.0);
    m_idleCollapseTask.start(m_clock, wait, [this] {
        if (!collapseIfIdle())
            armIdleCollapse();
    });
}

// ---- After the greeting -------------------------------------------------

void AppModel::decideOnboarding(bool accessibilityTrusted)
{
    const bool greeting = m_settings.greeting;
    const double wait = std::max(m_settings.bannerDuration, kGreetingTime);
    QPointer<AppModel> self(this);
    if (accessibilityTrusted || onboarding().answeredPermissionGuideVersion() != 0) {
        if (!greeting) {
            showWhatsNewIfNeeded();
            return;
        }
        m_clock.after(wait, [self] {
            if (!self)
                return;
            // Only the greeting goes: a banner that has since taken its
            // place (a ringing call, a download) stays.
            if (self->m_banner && self->m_banner->isGreeting)
                self->dismissBanner();
            self->showWhatsNewIfNeeded();
        });
        return;
    }
    if (!greeting) {
        showPermissionGuideAfterGreeting();
        return;
    }
    m_clock.after(wait, [self] {
        if (self)
            self->showPermissionGuideAfterGreeting();
    });
}

} // namespace tarvio

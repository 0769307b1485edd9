// Live activities, island widths, the panel's content height and the home
// grid values.
#include "island/state/appmodel.h"
#include "model/localizer.h"

namespace tarvio {

namespace {

QStringList raw(const QList<MiniActivity>& list)
{
    QStringList out;
    for (MiniActivity a : list)
        out.append(rawValue(a));
    return out;
}

} // namespace

void AppModel::updateLiveActivityInputs(const std::function<void(LiveActivityInputs&)>& change)
{
    LiveActivityInputs next = m_liveInputs;
    if (change)
        change(next);
    if (next == m_liveInputs)
        return;
    const bool liveBefore = hasLiveActivity();
    const QList<MiniActivity> activitiesBefore = miniActivities();
    const LiveActivityInputs old = std::exchange(m_liveInputs, std::move(next));
    Q_EMIT liveActivityInputsChanged();
    const bool musicMoved = musicInputsChanged(old, liveBefore, activitiesBefore);
    // Any activity coming or going changes the pill's width, not only music's.
    const bool layoutMoved = refreshIslandLayout();
    if ((musicMoved || layoutMoved) && onLayoutChange)
        onLayoutChange();
}

AppModel::IslandLayoutSnapshot AppModel::islandLayoutSnapshot() const
{
    IslandLayoutSnapshot s;
    s.live = miniActivities();
    s.active = activeMiniActivity();
    s.extras = extraMiniActivities();
    s.displayed = displayedMiniActivities();
    s.musicVisible = musicActivityVisible();
    s.attached = isAttachedToEdge();
    s.badgeWidth = extraMiniBadgeWidth();
    s.widths = {compactActivitySurfaceWidth(), collapsedIslandWidth(), compactActivityPreviewWidth()};
    s.contentHeight = expandedContentHeight();
    s.home = homeWidgets();
    s.columns = homeColumnCount();
    s.direction = contentDirection();
    s.font = interfaceFont();
    s.accent = accent();
    return s;
}

bool AppModel::refreshIslandLayout()
{
    IslandLayoutSnapshot now = islandLayoutSnapshot();
    if (now == m_publishedLayout)
        return false;
    m_publishedLayout = std::move(now);
    Q_EMIT islandLayoutChanged();
    return true;
}

// ---- Which activities are live -------------------------------------------

bool AppModel::musicActivityVisible() const
{
    const LiveActivityInputs& in = m_liveInputs;
    if (!m_settings.mediaActivity || !in.musicHasSource)
        return false;
    if (m_liveInputs.meetingStarted) {
        const std::optional<QString> owner =
            m_islandHooks.callingAppOwner ? m_islandHooks.callingAppOwner(in.mediaBundleID) : std::nullopt;
        // Two absent values count as equal: during a meeting of unknown
        // origin, media from no calling app is hidden as well.
        if (owner == m_liveInputs.meetingBundleID)
            return false;
    }
    if (!m_settings.hidePausedMedia)
        return true;
    return in.musicIsPlaying || !in.pausedMediaExpired;
}

bool AppModel::miniActivityLive(MiniActivity activity) const
{
    const LiveActivityInputs& in = m_liveInputs;
    switch (activity) {
    case MiniActivity::music:
        return musicActivityVisible();
    case MiniActivity::keyboard:
        return in.keyboardCleaning;
    case MiniActivity::timer:
        return in.timerStarted;
    case MiniActivity::stopwatch:
        return in.stopwatchStarted.has_value() || in.stopwatchElapsed > 0;
    case MiniActivity::recording:
        return in.screenRecordingActive;
    case MiniActivity::recognition:
        return in.recognitionVisible || in.recognitionListening;
    case MiniActivity::awake:
        return in.isAwake;
    case MiniActivity::meeting:
        return in.meetingStarted.has_value();
    }
    return false;
}

QList<MiniActivity> AppModel::miniActivities() const
{
    QList<MiniActivity> live;
    for (MiniActivity a : liveMiniActivityOrder())
        if (miniActivityLive(a))
            live.append(a);
    return live;
}

bool AppModel::hasLiveActivity() const
{
    for (MiniActivity a : {MiniActivity::timer, MiniActivity::stopwatch, MiniActivity::recording,
                           MiniActivity::keyboard, MiniActivity::recognition, MiniActivity::awake,
                           MiniActivity::music, MiniActivity::meeting})
        if (miniActivityLive(a))
            return true;
    return false;
}

std::optional<MiniActivity> AppModel::activeMiniActivity() const
{
    const QList<MiniActivity> live = miniActivities();
    if (live.contains(m_selectedMiniActivity))
        return m_selectedMiniActivity;
    if (live.isEmpty())
        return std::nullopt;
    return live.first();
}

QList<MiniActivity> AppModel::extraMiniActivities() const
{
    QList<MiniActivity> others = miniActivities();
    if (const auto active = activeMiniActivity())
        others.removeAll(*active);
    QList<MiniActivity> result;
    for (MiniActivity a : m_extraMiniOrder)
        if (others.contains(a))
            result.append(a);
    for (MiniActivity a : others)
        if (!result.contains(a))
            result.append(a);
    return result;
}

QList<MiniActivity> AppModel::displayedMiniActivities() const
{
    const QList<MiniActivity> extras = extraMiniActivities();
    if (m_miniOverflowExpanded || extras.size() <= IslandMetrics::visibleExtras)
        return extras;
    return extras.mid(0, IslandMetrics::visibleExtras);
}

QStringList AppModel::miniActivitiesRaw() const { return raw(miniActivities()); }
QStringList AppModel::extraMiniActivitiesRaw() const { return raw(extraMiniActivities()); }
QStringList AppModel::displayedMiniActivitiesRaw() const { return raw(displayedMiniActivities()); }

QString AppModel::activeMiniActivityRaw() const
{
    const auto active = activeMiniActivity();
    return active ? rawValue(*active) : QString();
}

// ---- Widths and heights --------------------------------------------------

double AppModel::extraMiniBadgeWidth() const
{
    return IslandMetrics::extraMiniBadgeWidth(miniActivities().size(), m_miniOverflowExpanded);
}

double AppModel::compactActivitySurfaceWidth() const
{
    return IslandMetrics::widths(m_notchGeometry, isAttachedToEdge(), hasLiveActivity(), extraMiniBadgeWidth())
        .compactSurface;
}

double AppModel::collapsedIslandWidth() const
{
    return IslandMetrics::widths(m_notchGeometry, isAttachedToEdge(), hasLiveActivity(), extraMiniBadgeWidth())
        .collapsed;
}

double AppModel::compactActivityPreviewWidth() const
{
    return IslandMetrics::widths(m_notchGeometry, isAttachedToEdge(), hasLiveActivity(), extraMiniBadgeWidth())
        .preview;
}

double AppModel::expandedContentHeight() const
{
    IslandMetrics::TabContent content;
    content.tab = m_activeTab;
    content.textScale = m_settings.textScale;
    if (m_activeTab == IslandTab::home)
        content.homeGridHeight = IslandMetrics::homeGridHeight(m_settings, homeColumnCount());
    if (m_activeTab == IslandTab::clipboard && m_islandHooks.clipCounts) {
        const auto [text, image] = m_islandHooks.clipCounts();
        content.textClips = text;
        content.imageClips = image;
    }
    return IslandMetrics::expandedContentHeight(m_settings.panelHeight, m_settings.dynamicHeight, content);
}

// ---- Selection and previews ----------------------------------------------

void AppModel::setSelectedMiniActivity(MiniActivity activity)
{
    if (m_selectedMiniActivity == activity)
        return;
    m_selectedMiniActivity = activity;
    Q_EMIT miniSelectionChanged();
}

void AppModel::setMiniOverflowExpanded(bool expanded)
{
    if (m_miniOverflowExpanded == expanded)
        return;
    m_miniOverflowExpanded = expanded;
    Q_EMIT miniSelectionChanged();
}

void AppModel::selectMiniActivity(const QString& rawName)
{
    if (auto a = miniActivityFromRawValue(rawName))
        selectMiniActivity(*a);
}

void AppModel::selectMiniActivity(MiniActivity activity)
{
    if (!miniActivities().contains(activity))
        return;
    const auto current = activeMiniActivity();
    if (current && *current != activity) {
        QList<MiniActivity> extras = extraMiniActivities();
        const qsizetype i = extras.indexOf(activity);
        if (i >= 0) {
            extras[i] = *current;
            if (m_extraMiniOrder != extras) {
                m_extraMiniOrder = extras;
                Q_EMIT miniSelectionChanged();
            }
        }
    }
    setSelectedMiniActivity(activity);
    setMiniOverflowExpanded(false);
    const bool previewOpen = m_mediaHoverOpen || m_otherActivityHover;
    if (previewOpen) {
        setMediaHoverOpen(activity == MiniActivity::music);
        setKeyboardUnlockOpen(activity == MiniActivity::keyboard);
        setOtherActivityHover(activity == MiniActivity::music || activity == MiniActivity::keyboard
                                  ? std::nullopt
                                  : std::optional<MiniActivity>(activity));
    } else {
        setMediaHoverOpen(false);
        setKeyboardUnlockOpen(false);
        setOtherActivityHover(std::nullopt);
    }
    setMediaPreviewMixerOpen(false);
    layoutChanged();
}

void AppModel::toggleMiniOverflow()
{
    setMiniOverflowExpanded(!m_miniOverflowExpanded);
    layoutChanged();
}

void AppModel::showMiniActivityControls(const QString& rawName)
{
    if (auto a = miniActivityFromRawValue(rawName))
        showMiniActivityControls(*a);
}

void AppModel::showMiniActivityControls(MiniActivity activity)
{
    if (!miniActivities().contains(activity))
        return;
    m_hoverTask.cancel();
    m_pendingHoverClose.reset();
    m_expandedCollapseTask.cancel();
    m_mediaCollapseTask.cancel();
    setCollapsingExpanded(false);
    setCollapsingMediaPreview(false);
    setIslandHidden(false);
    setCommandPaletteOpen(false);
    layoutChanged();
    setExpanded(false);
    setNotchApproach(false);
    if (m_systemHooks.hideLevelDisplays)
        m_systemHooks.hideLevelDisplays();
    selectMiniActivity(activity);
    setMediaHoverOpen(activity == MiniActivity::music);
    setMediaPreviewMixerOpen(false);
    setKeyboardUnlockOpen(activity == MiniActivity::keyboard);
    setOtherActivityHover(activity == MiniActivity::music || activity == MiniActivity::keyboard
                              ? std::nullopt
                              : std::optional<MiniActivity>(activity));
    m_hoverCloseGraceUntil = monotonicNow() + previewGrace();
    layoutChanged();
}

void AppModel::clearInactiveMiniActivityControls()
{
    if (m_otherActivityHover && !miniActivities().contains(*m_otherActivityHover))
        setOtherActivityHover(std::nullopt);
    if (m_keyboardUnlockOpen && !m_liveInputs.keyboardCleaning)
        setKeyboardUnlockOpen(false);
    if (m_mediaHoverOpen && !musicActivityVisible()) {
        setMediaHoverOpen(false);
        setMediaPreviewMixerOpen(false);
    }
}

void AppModel::compactActivityClicked(const QString& rawName)
{
    if (auto a = miniActivityFromRawValue(rawName))
        compactActivityClicked(*a);
}

void AppModel::compactActivityClicked(MiniActivity activity)
{
    switch (activity) {
    case MiniActivity::music:
        if (m_mediaHoverOpen)
            toggleExpanded(IslandTab::music);
        else
            showMiniActivityControls(MiniActivity::music);
        return;
    case MiniActivity::keyboard:
        if (m_keyboardUnlockOpen)
            toggleExpanded(IslandTab::home);
        else
            showMiniActivityControls(MiniActivity::keyboard);
        return;
    default:
        if (m_otherActivityHover == activity)
            toggleExpanded(activity == MiniActivity::timer ? IslandTab::focus : IslandTab::home);
        else
            showMiniActivityControls(activity);
        return;
    }
}

// ---- Home grid and appearance --------------------------------------------

QList<HomeWidget> AppModel::homeWidgets() const { return IslandMetrics::homeWidgets(m_settings.homeWidgetOrder); }

QStringList AppModel::homeWidgetsRaw() const
{
    QStringList out;
    for (HomeWidget w : homeWidgets())
        out.append(rawValue(w));
    return out;
}

HomeWidgetSize AppModel::widgetSize(HomeWidget widget) const
{
    return IslandMetrics::widgetSize(m_settings, widget, homeColumnCount());
}

QVariantMap AppModel::widgetSize(const QString& rawName) const
{
    const auto widget = homeWidgetFromRawValue(rawName);
    if (!widget)
        return {};
    const HomeWidgetSize size = widgetSize(*widget);
    return {{QStringLiteral("columns"), qint64(size.columns)}, {QStringLiteral("rows"), qint64(size.rows)}};
}

qint64 AppModel::homeColumnCount() const
{
    return IslandMetrics::homeColumnCount(m_settings, m_notchGeometry, isAttachedToEdge());
}

void AppModel::setWidget(const QString& rawName, bool enabled)
{
    if (auto w = homeWidgetFromRawValue(rawName))
        setWidget(*w, enabled);
}

void AppModel::setWidget(HomeWidget widget, bool enabled)
{
    updateSettings([&](TarvioSettings& s) { s.homeWidgetOrder = IslandMetrics::withWidget(s.homeWidgetOrder, widget, enabled); });
}

void AppModel::moveWidget(const QString& source, const QString& target)
{
    const auto moved = IslandMetrics::movedWidget(m_settings.homeWidgetOrder, source, target);
    if (!moved)
        return;
    updateSettings([&](TarvioSettings& s) { s.homeWidgetOrder = *moved; });
}

void AppModel::resizeWidget(HomeWidget widget, int columnStep, int rowStep)
{
    const qint64 columns = homeColumnCount();
    updateSettings([&](TarvioSettings& s) {
        const QString key = rawValue(widget);
        const auto it = s.homeWidgetSizes.find(key);
        const std::optional<HomeWidgetSize> stored =
            it == s.homeWidgetSizes.end() ? std::nullopt : std::optional(it->second);
        s.homeWidgetSizes[key] = steppedWidgetSize(widget, stored, columnStep, rowStep, columns);
    });
}

Qt::LayoutDirection AppModel::contentDirection() const
{
    return tarvio::contentDirection(Localizer::resolvedLanguage(m_settings.language));
}

FontDesign AppModel::interfaceFont() const { return interfaceFontDesign(m_settings.fontStyle); }

SrgbColor AppModel::accent() const { return accentColor(m_settings); }

double AppModel::bannerActivityWidth() const
{
    const double base = isAttachedToEdge() ? m_notchGeometry.notchWidth : NotchGeometry::floatingWidth;
    return base + (hasLiveActivity() ? NotchGeometry::liveActivityExtension : 0.0) + extraMiniBadgeWidth();
}

} // namespace tarvio

#include "app/gui/appmodelisland.h"

#include "model/appmodel.h"
#include "features/notes/quicknotes.h"

#include <QUuid>

namespace tarvio {

namespace {

std::optional<PlacementActivity> placementActivity(std::optional<MiniActivity> a)
{
    if (!a)
        return std::nullopt;
    return static_cast<PlacementActivity>(static_cast<int>(*a));
}

} // namespace

AppModelIsland::AppModelIsland(AppModel& model)
    : m_model(model)
{
}

IslandModel::Flags AppModelIsland::flags() const
{
    Flags f;
    f.isExpanded = m_model.isExpanded();
    f.collapsingExpanded = m_model.collapsingExpanded();
    f.collapsingMediaPreview = m_model.collapsingMediaPreview();
    f.onboardingOpen = m_model.onboardingOpen();
    f.banner = m_model.banner().has_value();
    f.hud = m_model.hudShowing();
    f.mediaHoverOpen = m_model.mediaHoverOpen();
    f.keyboardUnlockOpen = m_model.keyboardUnlockOpen();
    f.otherActivityHover = m_model.otherActivityHover().has_value();
    f.transientInteraction = m_model.transientInteraction();
    f.notchApproach = m_model.notchApproach();
    f.hasLiveActivity = m_model.hasLiveActivity();
    f.attached = m_model.isAttachedToEdge();
    f.screenIsLocked = m_model.screenIsLocked();
    f.islandHidden = m_model.islandHidden();
    f.commandPaletteOpen = m_model.commandPaletteOpen();
    f.isPinned = m_model.isPinned();
    f.whatsNewOpen = m_model.whatsNewOpen();
    if (m_model.activeMiniActivity())
        f.activityZone = m_model.closedHoverZone(true);
    return f;
}

PlacementState AppModelIsland::placementState() const
{
    PlacementState s;
    s.isExpanded = m_model.isExpanded();
    s.onboardingOpen = m_model.onboardingOpen();
    if (const auto& banner = m_model.banner()) {
        PlacementState::Banner b;
        // The banner layout of the island views decides these once it exists.
        b.width = banner->preferredWidth.value_or(360);
        b.heightBelowNotch = 44;
        b.isSpaceChange = banner->isSpaceChange;
        b.hasCapsLockState = banner->capsLockState.has_value();
        s.banner = b;
    }
    s.volumeHUD = m_model.volumeHUD().has_value();
    s.brightnessHUD = m_model.brightnessHUD().has_value();
    s.mediaHoverOpen = m_model.mediaHoverOpen();
    s.keyboardUnlockOpen = m_model.keyboardUnlockOpen();
    s.otherActivityHover = placementActivity(m_model.otherActivityHover());
    s.activeMiniActivity = placementActivity(m_model.activeMiniActivity());
    s.hasExtraMiniActivities = !m_model.extraMiniActivities().isEmpty();
    s.hasLiveActivity = m_model.hasLiveActivity();
    s.compactActivitySurfaceWidth = m_model.compactActivitySurfaceWidth();
    s.compactActivityPreviewWidth = m_model.compactActivityPreviewWidth();
    s.extraMiniBadgeWidth = m_model.extraMiniBadgeWidth();
    s.expandedContentHeight = m_model.expandedContentHeight();
    s.attached = m_model.isAttachedToEdge();
    s.notchApproach = m_model.notchApproach();
    return s;
}

void AppModelIsland::setNotchGeometry(const NotchGeometry& g)
{
    const NotchFrame& frame = g;
    if (!(m_model.notchGeometry() == frame))
        m_model.setNotchGeometry(frame);
}

void AppModelIsland::setNotchApproach(bool approach) { m_model.setNotchApproach(approach); }
void AppModelIsland::clearInactiveMiniActivityControls() { m_model.clearInactiveMiniActivityControls(); }

void AppModelIsland::collapse()
{
    // The model has no direct collapse yet; closing through the toggle is
    // the nearest public step.
    if (m_model.isExpanded())
        m_model.toggleExpanded(std::optional<IslandTab>());
    m_model.setTransientInteraction(false);
}

void AppModelIsland::toggleExpanded(std::optional<IslandTab> tab) { m_model.toggleExpanded(tab); }
void AppModelIsland::openPalette() { m_model.openPalette(); }
void AppModelIsland::hideIsland() { m_model.hideIsland(); }

void AppModelIsland::setIslandHidden(bool hidden) { m_model.setIslandHidden(hidden); }

void AppModelIsland::startOrOpenPomodoro() { m_model.startOrOpenPomodoro(); }

void AppModelIsland::pointerMoved(bool insidePanel, ScreenPoint at, bool recordActivity)
{
    m_model.pointerMoved(insidePanel, at, recordActivity);
}

void AppModelIsland::pointerChanged(bool inside, bool fromTopEdge, std::optional<ScreenPoint> at)
{
    m_model.pointerChanged(inside, fromTopEdge, at);
}

void AppModelIsland::hudPointerChanged(bool inside) { m_model.hudPointerChanged(inside); }
void AppModelIsland::showCapsLockHUD(bool on) { m_model.showCapsLockHUD(on); }
void AppModelIsland::setGlobalShortcutFailures(const QStringList& failures) { m_model.setGlobalShortcutFailures(failures); }

void AppModelIsland::showFeatureUnavailable(const QString& title, const QString& detailKey, const QString& symbol)
{
    IslandBanner banner;
    banner.id = QUuid::createUuid();
    banner.title = title;
    banner.detail = detailKey; // the model translates it
    banner.symbol = symbol;
    banner.isWarning = true;
    m_model.showBanner(banner, false);
}

void AppModelIsland::save()
{
    // The pending note edit goes into the one full save.
    m_model.quickNotes().flushPendingSave();
    m_model.save();
}

} // namespace tarvio

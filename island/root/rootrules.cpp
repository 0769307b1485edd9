#include "island/root/rootrules.h"

#include "island/morph/morphvalues.h"
#include "model/geometry/notchgeometry.h"
#include "platform/base/saturating.h"

#include <algorithm>
#include <cmath>

namespace tarvio::islandroot {

namespace {

bool isTime(std::optional<MiniActivity> a) { return a == MiniActivity::timer || a == MiniActivity::stopwatch; }

bool isGeneric(std::optional<MiniActivity> a)
{
    return a == MiniActivity::recording || a == MiniActivity::recognition || a == MiniActivity::meeting;
}

struct ActivityLabel {
    const char* title;
    const char* symbol;
};

ActivityLabel label(MiniActivity a)
{
    switch (a) {
    case MiniActivity::music: return {"Now Playing", "music.note"};
    case MiniActivity::keyboard: return {"Keyboard locked", "keyboard"};
    case MiniActivity::timer: return {"Timer", "timer"};
    case MiniActivity::stopwatch: return {"Stopwatch", "stopwatch"};
    case MiniActivity::recording: return {"Screen recording", "record.circle"};
    case MiniActivity::recognition: return {"Song recognition", "shazam.logo.fill"};
    case MiniActivity::awake: return {"Keep awake", "cup.and.saucer"};
    case MiniActivity::meeting: return {"Meeting", "video"};
    }
    return {"", ""};
}

FaceFile activityFace(FaceLayout layout, const char* file, std::optional<MiniActivity> a)
{
    FaceFile f;
    f.layout = layout;
    f.file = QString::fromLatin1(file);
    if (a) {
        f.activity = rawValue(*a);
        const ActivityLabel l = label(*a);
        f.leastTitle = QString::fromLatin1(l.title);
        f.leastSymbol = QString::fromLatin1(l.symbol);
    }
    return f;
}

SrgbColor rgb(double r, double g, double b) { return {r, g, b, 1}; }

} // namespace

IslandFace islandFace(const RootState& s)
{
    if (s.onboardingOpen)
        return IslandFace::permissionGuide;
    if (s.banner && s.bannerIsPomodoroCompletion)
        return IslandFace::pomodoroCompletion;
    if (s.isExpanded || s.collapsingExpanded)
        return IslandFace::openPanel;
    return IslandFace::compact;
}

CompactFace compactFace(const RootState& s)
{
    if (s.brightnessHUD)
        return CompactFace::brightnessHud;
    if (s.volumeHUD)
        return CompactFace::volumeHud;
    if (s.banner)
        return CompactFace::banner;
    if (s.keyboardCleaning && s.active == MiniActivity::keyboard)
        return CompactFace::keyboardPreview;
    if (s.active == MiniActivity::music && s.musicSource && !s.hovered)
        return CompactFace::mediaPreview;
    if ((s.mediaHoverOpen || s.collapsingMediaPreview) && s.musicSource)
        return CompactFace::mediaPreviewRow;
    if (isTime(s.active) && s.hoverFree())
        return CompactFace::timePreview;
    if (s.active == MiniActivity::awake && s.hoverFree())
        return CompactFace::awakePreview;
    if (isGeneric(s.active) && s.hoverFree())
        return CompactFace::activityPreview;
    if (!s.hovered)
        return CompactFace::pill;
    return CompactFace::activityRow;
}

QString faceName(IslandFace face)
{
    switch (face) {
    case IslandFace::permissionGuide: return QStringLiteral("permissionGuide");
    case IslandFace::pomodoroCompletion: return QStringLiteral("pomodoroCompletion");
    case IslandFace::openPanel: return QStringLiteral("openPanel");
    case IslandFace::compact: return QStringLiteral("compact");
    }
    return {};
}

QString faceName(CompactFace face)
{
    switch (face) {
    case CompactFace::brightnessHud: return QStringLiteral("brightnessHud");
    case CompactFace::volumeHud: return QStringLiteral("volumeHud");
    case CompactFace::banner: return QStringLiteral("banner");
    case CompactFace::keyboardPreview: return QStringLiteral("keyboardPreview");
    case CompactFace::mediaPreview: return QStringLiteral("mediaPreview");
    case CompactFace::mediaPreviewRow: return QStringLiteral("mediaPreviewRow");
    case CompactFace::timePreview: return QStringLiteral("timePreview");
    case CompactFace::awakePreview: return QStringLiteral("awakePreview");
    case CompactFace::activityPreview: return QStringLiteral("activityPreview");
    case CompactFace::pill: return QStringLiteral("pill");
    case CompactFace::activityRow: return QStringLiteral("activityRow");
    }
    return {};
}

FaceFile faceFile(CompactFace face, const RootState& s)
{
    switch (face) {
    case CompactFace::brightnessHud:
    case CompactFace::volumeHud: {
        const bool brightness = face == CompactFace::brightnessHud;
        FaceFile f;
        f.file = QStringLiteral("qrc:/qt/qml/Tarvio/System/LevelHud.qml");
        f.kind = brightness ? QStringLiteral("brightness") : QStringLiteral("volume");
        f.leastTitle = brightness ? QStringLiteral("Brightness") : QStringLiteral("Volume");
        f.leastSymbol = brightness ? QStringLiteral("sun.max.fill") : QStringLiteral("speaker.wave.2.fill");
        return f;
    }
    case CompactFace::banner: {
        // The least form shows the banner's own title and symbol.
        FaceFile f;
        f.file = QStringLiteral("NotificationBanner.qml");
        return f;
    }
    case CompactFace::keyboardPreview:
        return activityFace(FaceLayout::withBadges, "MorphingKeyboardPreview.qml", MiniActivity::keyboard);
    case CompactFace::mediaPreview:
        return activityFace(FaceLayout::withBadges, "qrc:/qt/qml/Tarvio/Media/MorphingMediaPreview.qml", MiniActivity::music);
    case CompactFace::mediaPreviewRow:
        return activityFace(FaceLayout::row, "qrc:/qt/qml/Tarvio/Media/MediaPreview.qml", MiniActivity::music);
    case CompactFace::timePreview:
        return activityFace(FaceLayout::withBadges, "MorphingTimePreview.qml", s.active);
    case CompactFace::awakePreview:
        return activityFace(FaceLayout::withBadges, "MorphingAwakePreview.qml", MiniActivity::awake);
    case CompactFace::activityPreview:
        if (s.active == MiniActivity::meeting)
            return activityFace(FaceLayout::withBadges, "qrc:/qt/qml/Tarvio/Calls/MeetingPreview.qml", s.active);
        return activityFace(FaceLayout::withBadges, "MorphingActivityPreview.qml", s.active);
    case CompactFace::pill:
        // The idle pill is plain black over the notch; with an activity its
        // least form names it.
        return activityFace(FaceLayout::single, "CollapsedPill.qml", s.active);
    case CompactFace::activityRow:
        return activityFace(FaceLayout::row, "ActivityPreview.qml", s.hovered);
    }
    return {};
}

FaceFile faceFile(IslandFace face)
{
    FaceFile f;
    switch (face) {
    case IslandFace::permissionGuide:
        f.file = QStringLiteral("PermissionGuideView.qml");
        f.leastTitle = QStringLiteral("Permission setup");
        f.leastSymbol = QStringLiteral("checkmark.shield.fill");
        break;
    case IslandFace::pomodoroCompletion:
        f.file = QStringLiteral("PomodoroCompletionBanner.qml");
        break;
    case IslandFace::openPanel:
        f.file = QStringLiteral("ExpandedPanel.qml");
        break;
    case IslandFace::compact:
        break;
    }
    return f;
}

double faceTransitionSeconds(bool reduceMotion) { return reduceMotion ? 0 : 0.22; }

double closedHeight(const RootState& s) { return s.attached ? s.notchHeight : 34; }

double morphGain(std::optional<MiniActivity> activity)
{
    // The preview's own height gain, so the root's progress matches it.
    return morph::heightGain(activity);
}

double morphProgress(const RootState& s, double height)
{
    return clampFinite((height - closedHeight(s) - 5) / morphGain(s.active), 0, 1, 0);
}

QSizeF expandedSize(const ExpandedSizeInput& in)
{
    const bool a = in.attached;
    const double bw = a ? in.notchWidth : NotchGeometry::floatingWidth;
    const double bh = a ? in.notchHeight : NotchGeometry::floatingHeight;
    const double panelWidth = std::isfinite(in.panelWidth) ? in.panelWidth : 0;
    const double limit = a ? std::max(942.0, panelWidth) + 25 : std::max(panelWidth, bw + 184);
    const double scale = in.minimalInterface ? clampFinite(in.minimalScale, 0.65, 1, 1) : 1;
    const double top = a ? 0 : std::max(in.notchHeight + 8, 10.0) + clampFinite(in.verticalOffset, -20, 20, 0);
    const double extra = a ? 6 : 0;
    const double content = std::isfinite(in.contentHeight) ? in.contentHeight : 0;
    const double W = in.screenWidth;
    const double H = in.screenHeight;
    const double width = std::min(std::max(bw + 120, std::min(W - 32, limit) * scale), std::max(W - 32, 1.0));
    const double height = std::min(std::max(H - top - 16, 1.0), std::max(content * scale + bh + extra, 1.0));
    return {width, height};
}

CrossFade openPanelCrossFade(const RootState& s, QSizeF current, double expandedHeight)
{
    const double c = closedHeight(s);
    CrossFade f;
    f.reveal = s.reduceMotion ? 1 : ExpandedPanelReveal::opacity(current.height(), expandedHeight, c);
    f.showClosed = f.reveal < 1;
    f.closedOpacity = 1 - f.reveal;
    f.closedWidth = s.compactActivityPreviewWidth;
    f.closedHeight = c;
    const double badges = s.extraMiniBadgeWidth;
    f.closedX = (current.width() - (s.compactActivityPreviewWidth - badges)) * 0.5 - badges * (1 - f.reveal) * 0.5;
    f.panelOpacity = f.reveal;
    f.panelTakesClicks = f.reveal > 0.85 && s.isExpanded;
    return f;
}

Backing backing(const RootState& s, QSizeF current, double expandedHeight)
{
    const bool open = s.open();
    const bool hud = s.hud();
    const bool banner = s.banner;
    const bool previewOpen = ((s.mediaHoverOpen || s.collapsingMediaPreview) && s.musicSource)
        || (s.keyboardUnlockOpen && s.keyboardCleaning) || s.hovered.has_value();
    const double c = closedHeight(s);
    const bool free = !open && !hud && !banner;
    const bool morph = free
        && ((isTime(s.active) && !s.mediaHoverOpen && s.hoverFree())
            || (s.active == MiniActivity::awake && s.hoverFree()) || (isGeneric(s.active) && s.hoverFree())
            || (s.keyboardCleaning && s.active == MiniActivity::keyboard)
            || (s.active == MiniActivity::music && s.musicSource && !s.hovered));
    const double p = morphProgress(s, current.height());

    Backing b;
    b.panel = open;
    double r = 1;
    if (open) {
        r = s.onboardingOpen ? 1 : ExpandedPanelReveal::opacity(current.height(), expandedHeight, c);
        b.radius = 12 + (openPanelRadius - 12) * r;
        b.widthReduction = (1 - r) * s.extraMiniBadgeWidth;
    } else if (banner) {
        b.radius = s.bannerIsCapsLock ? 12 : s.bannerIsSpaceChange ? 14.75 : 28;
        b.widthReduction = 0;
    } else {
        b.radius = morph ? 12 + 15 * p : previewOpen ? 27 : hud ? 26 : 12;
        b.widthReduction = hud ? 0 : s.extraMiniBadgeWidth;
    }

    if (banner && s.bannerIsCapsLock && s.attached)
        b.shoulder = 18;
    else if (banner && s.bannerIsSpaceChange)
        b.shoulder = 7.5;
    else if (s.hasLiveActivity || previewOpen)
        b.shoulder = 0;
    else if (!banner)
        b.shoulder = 18;
    else
        b.shoulder = 0;
    if (open)
        b.shoulder += r * (openPanelShoulder - b.shoulder);

    b.continuousCorners = banner && s.bannerIsSpaceChange;
    b.width = std::max(current.width() - b.widthReduction, 1.0);
    b.x = open ? (current.width() - b.width) / 2 : 0;
    return b;
}

OpenPanelPlace openPanelPlace(const RootState& s, const Backing& b, QSizeF current, QSizeF expanded)
{
    OpenPanelPlace p;
    p.width = std::min(expanded.width(), current.width());
    p.height = std::min(expanded.height(), current.height());
    p.x = std::floor((current.width() - p.width) / 2 + 0.5);
    if (!b.panel || b.continuousCorners || b.radius > openPanelRadius)
        return p;
    const auto body = [&](double width, double shoulder) {
        return s.attached ? std::min(width * 0.25, std::max(0.0, shoulder)) : 0;
    };
    const double offset = b.x - p.x;
    const double left = offset + body(b.width, b.shoulder);
    const double right = p.width - (offset + b.width - body(b.width, b.shoulder));
    const double inset = std::max(left, right) - body(p.width, openPanelShoulder);
    // The band takes in the backing's corner too.
    p.bands = inset > 0.01 ? std::min(p.width / 2, inset + body(p.width, openPanelShoulder) + b.radius) : 0;
    return p;
}

double collapsedRefreshInterval(bool stopwatchRunning, std::optional<MiniActivity> active, bool pomodoro)
{
    if (stopwatchRunning)
        return 0.25;
    if (active == MiniActivity::timer)
        return pomodoro ? 0.15 : 0.5;
    if (active == MiniActivity::recognition)
        return 0.15;
    if (active == MiniActivity::awake)
        return 0.5;
    return 1;
}

SrgbColor timerTint(bool monochrome, bool pomodoro, bool isBreak)
{
    if (monochrome)
        return rgb(0.78, 0.78, 0.78);
    if (!pomodoro)
        return systemColor(QStringLiteral("orange"));
    return systemColor(isBreak ? QStringLiteral("cyan") : QStringLiteral("yellow"));
}

SrgbColor stopwatchTint(bool monochrome) { return monochrome ? rgb(0.78, 0.78, 0.78) : rgb(0.2, 0.78, 0.37); }

SrgbColor panelStopwatchTint(bool monochrome) { return monochrome ? rgb(0.78, 0.78, 0.78) : rgb(0.3, 0.82, 0.96); }

QList<MenuEntry> contextMenu(bool isExpanded)
{
    using A = MenuEntry::Action;
    return {
        {A::openSettings, QStringLiteral("Settings"), QStringLiteral("gearshape")},
        {A::arrangeHome, QStringLiteral("Arrange Home"), QStringLiteral("square.grid.2x2")},
        {A::divider, {}, {}},
        isExpanded ? MenuEntry{A::toggleIsland, QStringLiteral("Close island"), QStringLiteral("chevron.up")}
                   : MenuEntry{A::toggleIsland, QStringLiteral("Open island"), QStringLiteral("chevron.down")},
    };
}

} // namespace tarvio::islandroot

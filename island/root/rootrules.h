#pragma once

#include "model/islandappearance.h"
#include "model/geometry/notchgeometry.h"
#include "model/miniactivity.h"

#include <QList>
#include <QSizeF>
#include <QString>
#include <optional>

namespace tarvio::islandroot {

// What the root reads of the model to choose and shape its face; the view
// model fills it from AppModel, tests fill it by hand.
struct RootState {
    bool onboardingOpen = false;
    bool isExpanded = false;
    bool collapsingExpanded = false;
    bool banner = false;
    bool bannerIsPomodoroCompletion = false;
    bool bannerIsCapsLock = false;
    bool bannerIsSpaceChange = false;
    std::optional<double> volumeHUD;
    std::optional<double> brightnessHUD;
    bool keyboardCleaning = false;
    std::optional<MiniActivity> active;
    std::optional<MiniActivity> hovered;
    bool musicSource = false;
    bool mediaHoverOpen = false;
    bool collapsingMediaPreview = false;
    bool keyboardUnlockOpen = false;
    bool hasLiveActivity = false;
    bool attached = true;
    double notchHeight = 30;
    double extraMiniBadgeWidth = 0;
    double compactActivityPreviewWidth = 0;
    bool reduceMotion = false;

    bool open() const { return isExpanded || collapsingExpanded || onboardingOpen; }
    bool hud() const { return volumeHUD.has_value() || brightnessHUD.has_value(); }
    // The hovered activity is none or the active one.
    bool hoverFree() const { return !hovered || hovered == active; }
};

// The island's faces. The first four choose between the guide, the
// completion card, the open panel and the closed island; the closed island
// then shows one of the compact faces.
enum class IslandFace { permissionGuide, pomodoroCompletion, openPanel, compact };
enum class CompactFace {
    brightnessHud,
    volumeHud,
    banner,
    keyboardPreview,
    mediaPreview,
    mediaPreviewRow,
    timePreview,
    awakePreview,
    activityPreview,
    pill,
    activityRow,
};

IslandFace islandFace(const RootState& s);
CompactFace compactFace(const RootState& s);
QString faceName(IslandFace face);
QString faceName(CompactFace face);

// How the root draws a compact face: the face file on its own, the face as
// the preview inside the badge builder, or a row of the face and the strip.
enum class FaceLayout { single, withBadges, row };

struct FaceFile {
    FaceLayout layout = FaceLayout::single;
    QString file;        // the face's QML file in the island module
    QString activity;    // the file's `activity` parameter, empty without one
    QString kind;        // LevelHud's "volume" or "brightness"
    // Drawn when the file is not there: the face's English title and symbol.
    QString leastTitle;
    QString leastSymbol;
};
FaceFile faceFile(CompactFace face, const RootState& s);
FaceFile faceFile(IslandFace face);

// Insertion and removal fade of every face; none under reduced motion.
double faceTransitionSeconds(bool reduceMotion);

// Closed height: the notch's while hanging from the edge, else 34.
double closedHeight(const RootState& s);

// The preview's full-open height gain per active activity (165 without one).
double morphGain(std::optional<MiniActivity> activity);
// (height − closed − 5) ÷ gain, kept within 0 … 1.
double morphProgress(const RootState& s, double height);

struct ExpandedSizeInput {
    double screenWidth = 0;
    double screenHeight = 0;
    double notchWidth = NotchGeometry::plainNotchWidth;
    double notchHeight = NotchGeometry::plainNotchHeight;
    bool attached = true;
    double contentHeight = 0;
    double panelWidth = 820;
    bool minimalInterface = false;
    double minimalScale = 1;
    double verticalOffset = 0;
};
QSizeF expandedSize(const ExpandedSizeInput& in);

// The open panel over the closed face while the island grows.
struct CrossFade {
    double reveal = 1;
    bool showClosed = false;  // only while reveal < 1
    double closedOpacity = 0; // 1 − reveal
    double closedX = 0;
    double closedWidth = 0;
    double closedHeight = 0;
    double panelOpacity = 1;
    bool panelTakesClicks = false; // above 85 % and only while open
    bool operator==(const CrossFade&) const = default;
};
CrossFade openPanelCrossFade(const RootState& s, QSizeF current, double expandedHeight);

// The open panel's own outline, which the backing grows into as it opens.
inline constexpr double openPanelRadius = 28;
inline constexpr double openPanelShoulder = 12.5;

// The surface behind every face, following the window frame.
struct Backing {
    double radius = 12;
    double shoulder = 18;
    double widthReduction = 0;
    bool continuousCorners = false;
    bool panel = false;
    double width = 1; // max(current width − reduction, 1)
    // Its left edge in the window: closed, the window is the pill with the
    // badges to its right, so the surface starts at the window's edge; the
    // opening panel's stays centred while the badges' room shrinks away.
    double x = 0;
    bool operator==(const Backing&) const = default;
};
Backing backing(const RootState& s, QSizeF current, double expandedHeight);

// The open panel inside the faces: `expanded` wide and high at most and
// centred on a whole pixel, over a backing that grows into its outline.
struct OpenPanelPlace {
    double x = 0;
    double width = 0;
    double height = 0;
    // How wide a band at each side the backing leaves to the panel's own
    // surface (its shoulders still wider, the badges' room not yet gone);
    // -1 while the two outlines differ in more than such bands.
    double bands = -1;
    bool operator==(const OpenPanelPlace&) const = default;
};
OpenPanelPlace openPanelPlace(const RootState& s, const Backing& b, QSizeF current, QSizeF expanded);

// Period of the closed pill's redraw.
double collapsedRefreshInterval(bool stopwatchRunning, std::optional<MiniActivity> active, bool pomodoro);

// The standard colours (model/islandappearance.h), as the island names them.
using tarvio::systemColor;
SrgbColor timerTint(bool monochrome, bool pomodoro, bool isBreak);
SrgbColor stopwatchTint(bool monochrome);
// The panel's running-stopwatch control.
SrgbColor panelStopwatchTint(bool monochrome);

struct MenuEntry {
    enum class Action { openSettings, arrangeHome, divider, toggleIsland };
    Action action = Action::divider;
    QString title; // English; shown translated
    QString symbol;
};
QList<MenuEntry> contextMenu(bool isExpanded);

} // namespace tarvio::islandroot

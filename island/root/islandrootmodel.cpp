#include "island/root/islandrootmodel.h"

#include "features/system/audio/hudstate.h"
#include "features/system/keepawakestate.h"
#include "features/system/screenlockstate.h"
#include "features/system/qml/systemcards.h"
#include "features/system/systemmodule.h"
#include "island/root/surfacelook.h"
#include "island/state/appmodel.h"
#include "model/geometry/islandmetrics.h"
#include "model/localizer.h"
#include "island/state/onboarding.h"

#include <QFile>
#include <QUrl>
#include <QtQml/qqmlextensionplugin.h>
#include <algorithm>

// The island's views show other areas' views from their own modules; every
// program that shows the island links this file, so the modules come with it.
Q_IMPORT_QML_PLUGIN(Tarvio_SystemPlugin)
Q_IMPORT_QML_PLUGIN(Tarvio_TimerPlugin)
Q_IMPORT_QML_PLUGIN(Tarvio_ToolsPlugin)
Q_IMPORT_QML_PLUGIN(Tarvio_MediaPlugin)
Q_IMPORT_QML_PLUGIN(Tarvio_ShelfPlugin)
Q_IMPORT_QML_PLUGIN(Tarvio_WindowsPlugin)
Q_IMPORT_QML_PLUGIN(Tarvio_InfoPlugin)

namespace tarvio {

namespace {

QColor toColor(const SrgbColor& c) { return QColor::fromRgbF(float(c.red), float(c.green), float(c.blue), float(c.opacity)); }

QString layoutName(islandroot::FaceLayout layout)
{
    switch (layout) {
    case islandroot::FaceLayout::single: return QStringLiteral("single");
    case islandroot::FaceLayout::withBadges: return QStringLiteral("withBadges");
    case islandroot::FaceLayout::row: return QStringLiteral("row");
    }
    return {};
}

QString fillName(SurfaceLook::Fill fill)
{
    switch (fill) {
    case SurfaceLook::Fill::black: return QStringLiteral("black");
    case SurfaceLook::Fill::preset: return QStringLiteral("preset");
    case SurfaceLook::Fill::solid: return QStringLiteral("solid");
    case SurfaceLook::Fill::gradient: return QStringLiteral("gradient");
    case SurfaceLook::Fill::radial: return QStringLiteral("radial");
    }
    return {};
}

} // namespace

// The panel's operations on the model; what the model does not have yet
// (weather) is skipped.
class IslandRootModel::Operations final : public PanelOperations {
public:
    Operations(IslandRootModel& root, AppModel& model, SystemModule& system)
        : m_root(root)
        , m_model(model)
        , m_system(system)
    {
    }

    qint64 homeColumnCount() const override { return m_model.homeColumnCount(); }
    QList<HomeWidget> homeWidgets() const override { return m_model.homeWidgets(); }
    bool isAwake() const override { return m_model.isAwake(); }
    void setHomeColumns(double columns) override
    {
        m_model.updateSettings([columns](TarvioSettings& s) { s.homeColumns = columns; });
    }
    void setWidget(HomeWidget widget, bool enabled) override { m_model.setWidget(widget, enabled); }
    void resizeWidget(HomeWidget widget, int columnStep, int rowStep) override
    {
        m_model.resizeWidget(widget, columnStep, rowStep);
    }
    void toggleMute() override { m_system.hudState().toggleMute(); }
    void lockScreen() override { m_system.screenLockState().lockScreen(); }
    void stopAwake() override { m_system.keepAwakeState().stopAwake(); }
    void setCommandPaletteOpen(bool open) override { m_model.setCommandPaletteOpen(open); }
    void layoutChanged() override
    {
        if (m_model.onLayoutChange)
            m_model.onLayoutChange();
    }
    void openSettings() override
    {
        if (m_model.onOpenSettings)
            m_model.onOpenSettings();
    }
    void setActiveTab(IslandTab tab) override { m_model.setActiveTab(tab); }
    void followFeatureTourTabSelection(IslandTab tab) override
    {
        m_model.onboarding().followFeatureTourTabSelection(tab);
    }

private:
    IslandRootModel& m_root;
    AppModel& m_model;
    SystemModule& m_system;
};

IslandRootModel::IslandRootModel(AppModel& model, SystemModule& system, Clock& clock, Shell shell, QObject* parent)
    : QObject(parent)
    , m_model(model)
    , m_system(system)
    , m_shell(std::move(shell))
    , m_panel(clock)
    , m_ops(std::make_unique<Operations>(*this, model, system))
    , m_actions(std::make_unique<PanelActions>(*m_ops, m_panel))
{
    m_wasExpanded = model.isExpanded();
    m_lastTab = model.activeTabRaw();
    m_wasTransient = model.transientInteraction();
    const auto changedSignal = &IslandRootModel::modelChanged;
    for (auto signal : {&AppModel::expandedChanged, &AppModel::activeTabChanged, &AppModel::bannerChanged,
                        &AppModel::islandFlagsChanged, &AppModel::previewsChanged, &AppModel::islandLayoutChanged,
                        &AppModel::liveActivityInputsChanged, &AppModel::settingsChanged,
                        &AppModel::holdChanged, &AppModel::featuresChanged, &AppModel::homeEditingRequestedChanged,
                        &AppModel::pomodoroCompletionChanged, &AppModel::miniSelectionChanged})
        connect(&model, signal, this, changedSignal);
    connect(&system.hudState(), &HudState::hudChanged, this, changedSignal);
    connect(&m_panel, &PanelState::changed, this, &IslandRootModel::announce);
    m_face = face();
}

IslandRootModel::~IslandRootModel() = default;

bool IslandRootModel::cameraMirrorVisible() const { return m_system.cameraMirrorVisible(); }

void IslandRootModel::modelChanged()
{
    runHooks();
    ++m_revision;
    announce();
}

void IslandRootModel::announce()
{
    Q_EMIT changed();
    const QString now = face();
    if (now != m_face) {
        m_face = now;
        Q_EMIT faceChanged();
    }
}

void IslandRootModel::runHooks()
{
    const bool expanded = m_model.isExpanded();
    if (m_wasExpanded && !expanded) {
        closeMenus();
        m_system.cards().closeCameraMirror();
    }
    m_wasExpanded = expanded;

    const QString tab = m_model.activeTabRaw();
    if (tab != m_lastTab) {
        m_lastTab = tab;
        closeMenus();
        m_ops->layoutChanged();
    }

    const bool transient = m_model.transientInteraction();
    if (m_wasTransient && !transient) {
        m_wasTransient = transient;
        // A hover that changed during a drop or a menu is looked at again.
        const auto frame = m_shell.islandSurfaceFrame ? m_shell.islandSurfaceFrame() : std::nullopt;
        if (frame) {
            const auto p = m_shell.mouseLocation ? m_shell.mouseLocation() : std::nullopt;
            m_model.pointerChanged(p && frame->contains(p->x, p->y), false, p);
        }
    }
    m_wasTransient = transient;

    if (m_model.homeEditingRequested()) {
        m_model.setHomeEditingRequested(false);
        beginHomeEditing();
    }
}

islandroot::RootState IslandRootModel::state() const
{
    const AppModel& m = m_model;
    islandroot::RootState s;
    s.onboardingOpen = m.onboardingOpen();
    s.isExpanded = m.isExpanded();
    s.collapsingExpanded = m.collapsingExpanded();
    if (const auto& banner = m.banner()) {
        s.banner = true;
        s.bannerIsPomodoroCompletion = banner->isPomodoroCompletion;
        s.bannerIsCapsLock = banner->capsLockState.has_value();
        s.bannerIsSpaceChange = banner->isSpaceChange;
    }
    s.volumeHUD = m_system.hudState().volumeHUD();
    s.brightnessHUD = m_system.hudState().brightnessHUD();
    s.keyboardCleaning = m.liveActivityInputs().keyboardCleaning;
    s.active = m.activeMiniActivity();
    s.hovered = m.otherActivityHover();
    s.musicSource = m.liveActivityInputs().musicHasSource;
    s.mediaHoverOpen = m.mediaHoverOpen();
    s.collapsingMediaPreview = m.collapsingMediaPreview();
    s.keyboardUnlockOpen = m.keyboardUnlockOpen();
    s.hasLiveActivity = m.hasLiveActivity();
    s.attached = m.isAttachedToEdge();
    s.notchHeight = m.notchGeometry().notchHeight;
    s.extraMiniBadgeWidth = m.extraMiniBadgeWidth();
    s.compactActivityPreviewWidth = m.compactActivityPreviewWidth();
    s.reduceMotion = m.settings().reduceMotion;
    return s;
}

QString IslandRootModel::translated(const QString& english) const
{
    return Localizer::translate(english, m_model.settings().language);
}

islandroot::IslandFace IslandRootModel::islandFace() const { return islandroot::islandFace(state()); }

islandroot::CompactFace IslandRootModel::compactFaceKind() const { return islandroot::compactFace(state()); }

QString IslandRootModel::face() const { return islandroot::faceName(islandFace()); }

QVariantMap IslandRootModel::faceInfo() const
{
    const islandroot::IslandFace f = islandFace();
    islandroot::FaceFile file = islandroot::faceFile(f);
    QString key = islandroot::faceName(f);
    if (f == islandroot::IslandFace::pomodoroCompletion && m_model.banner()) {
        const IslandBanner& b = *m_model.banner();
        file.leastTitle = b.verbatimTitle ? b.title : translated(b.title);
        file.leastSymbol = b.symbol;
        key += QLatin1Char(':') + b.id.toString(QUuid::WithoutBraces);
    } else if (!file.leastTitle.isEmpty()) {
        file.leastTitle = translated(file.leastTitle);
    }
    return {{QStringLiteral("file"), file.file},
            {QStringLiteral("leastTitle"), file.leastTitle},
            {QStringLiteral("leastSymbol"), file.leastSymbol},
            {QStringLiteral("key"), key}};
}

QString IslandRootModel::compactFace() const { return islandroot::faceName(compactFaceKind()); }

QVariantMap IslandRootModel::compactFaceInfo() const
{
    const islandroot::RootState s = state();
    const islandroot::CompactFace f = islandroot::compactFace(s);
    islandroot::FaceFile file = islandroot::faceFile(f, s);
    QString key = islandroot::faceName(f) + QLatin1Char(':') + file.activity;
    double level = -1;
    if (f == islandroot::CompactFace::banner && m_model.banner()) {
        const IslandBanner& b = *m_model.banner();
        file.leastTitle = b.verbatimTitle ? b.title : translated(b.title);
        file.leastSymbol = b.symbol;
        key += b.id.toString(QUuid::WithoutBraces);
    } else {
        file.leastTitle = file.leastTitle.isEmpty() ? QString() : translated(file.leastTitle);
    }
    if (f == islandroot::CompactFace::brightnessHud)
        level = std::clamp(s.brightnessHUD.value_or(0), 0.0, 1.0);
    else if (f == islandroot::CompactFace::volumeHud)
        level = std::clamp(s.volumeHUD.value_or(0), 0.0, 1.0);
    return {{QStringLiteral("name"), islandroot::faceName(f)},
            {QStringLiteral("layout"), layoutName(file.layout)},
            {QStringLiteral("file"), file.file},
            {QStringLiteral("activity"), file.activity},
            {QStringLiteral("kind"), file.kind},
            {QStringLiteral("level"), level},
            {QStringLiteral("leastTitle"), file.leastTitle},
            {QStringLiteral("leastSymbol"), file.leastSymbol},
            {QStringLiteral("key"), key}};
}

bool IslandRootModel::reduceMotion() const { return m_model.settings().reduceMotion; }

double IslandRootModel::faceFadeSeconds() const { return islandroot::faceTransitionSeconds(reduceMotion()); }

double IslandRootModel::closedHeight() const { return islandroot::closedHeight(state()); }

QSizeF IslandRootModel::expandedSize() const
{
    const NotchGeometry& g = m_model.notchGeometry();
    const TarvioSettings& s = m_model.settings();
    islandroot::ExpandedSizeInput in;
    in.screenWidth = g.screenFrame.width;
    in.screenHeight = g.screenFrame.height;
    in.notchWidth = g.notchWidth;
    in.notchHeight = g.notchHeight;
    in.attached = m_model.isAttachedToEdge();
    in.contentHeight = m_model.expandedContentHeight();
    in.panelWidth = s.panelWidth;
    in.minimalInterface = s.minimalInterface;
    in.minimalScale = s.minimalScale;
    in.verticalOffset = s.verticalOffset;
    return islandroot::expandedSize(in);
}

double IslandRootModel::collapsedRefreshInterval() const
{
    return islandroot::collapsedRefreshInterval(m_model.liveActivityInputs().stopwatchStarted.has_value(),
                                                m_model.activeMiniActivity(), m_model.pomodoro());
}

QColor IslandRootModel::timerTint() const
{
    return toColor(islandroot::timerTint(m_model.settings().monochromeUI, m_model.pomodoro(), m_model.timerIsBreak()));
}

QColor IslandRootModel::stopwatchTint() const { return toColor(islandroot::stopwatchTint(m_model.settings().monochromeUI)); }

QColor IslandRootModel::panelStopwatchTint() const
{
    return toColor(islandroot::panelStopwatchTint(m_model.settings().monochromeUI));
}

QVariantList IslandRootModel::menuEntries() const
{
    QVariantList out;
    for (const islandroot::MenuEntry& e : islandroot::contextMenu(m_model.isExpanded())) {
        QString action;
        switch (e.action) {
        case islandroot::MenuEntry::Action::openSettings: action = QStringLiteral("settings"); break;
        case islandroot::MenuEntry::Action::arrangeHome: action = QStringLiteral("arrangeHome"); break;
        case islandroot::MenuEntry::Action::divider: action = QStringLiteral("divider"); break;
        case islandroot::MenuEntry::Action::toggleIsland: action = QStringLiteral("toggleIsland"); break;
        }
        out.append(QVariantMap{{QStringLiteral("action"), action},
                               {QStringLiteral("title"), e.title.isEmpty() ? QString() : translated(e.title)},
                               {QStringLiteral("symbol"), e.symbol}});
    }
    return out;
}

QString IslandRootModel::activeTabTitle() const { return translated(titleKey(m_model.activeTab())); }

QString IslandRootModel::activeTabSymbol() const { return symbolName(m_model.activeTab()); }

IslandRootModel::FacesGeometry IslandRootModel::facesGeometry(QSizeF extent) const
{
    const islandroot::RootState s = state();
    const QSizeF expanded = expandedSize();
    FacesGeometry g;
    g.backing = islandroot::backing(s, extent, expanded.height());
    g.fade = islandroot::openPanelCrossFade(s, extent, expanded.height());
    g.place = islandroot::openPanelPlace(s, g.backing, extent, expanded);
    g.morphProgress = islandroot::morphProgress(s, extent.height());
    g.face = islandroot::islandFace(s);
    return g;
}

QVariantMap IslandRootModel::surfaceLook(bool panel) const
{
    const SurfaceLook l = tarvio::surfaceLook(m_model.settings(), panel, m_model.accent());
    return {{QStringLiteral("glass"), l.glass},
            {QStringLiteral("glassOpacity"), l.glassOpacity},
            {QStringLiteral("material"), toColor(l.material)},
            {QStringLiteral("glassTinted"), l.glassTint.has_value()},
            {QStringLiteral("glassTint"), toColor(l.glassTint.value_or(SrgbColor{0, 0, 0, 0}))},
            {QStringLiteral("fill"), fillName(l.fill)},
            {QStringLiteral("color1"), toColor(l.color1)},
            {QStringLiteral("color2"), toColor(l.color2)},
            {QStringLiteral("fillOpacity"), l.fillOpacity},
            {QStringLiteral("x1"), l.gradientStart.x()},
            {QStringLiteral("y1"), l.gradientStart.y()},
            {QStringLiteral("x2"), l.gradientEnd.x()},
            {QStringLiteral("y2"), l.gradientEnd.y()},
            {QStringLiteral("radialRadius"), l.radialRadius},
            {QStringLiteral("bottomShade"), l.bottomShade},
            {QStringLiteral("bottomShadeOpacity"), SurfaceLook::bottomShadeOpacity},
            {QStringLiteral("highlight"), l.highlight},
            {QStringLiteral("highlightWidth"), SurfaceLook::highlightWidth},
            {QStringLiteral("highlight0"), l.highlightOpacityAt(0)},
            {QStringLiteral("highlight1"), l.highlightOpacityAt(1)},
            {QStringLiteral("highlight2"), l.highlightOpacityAt(2)},
            {QStringLiteral("highlightShadow"), l.highlightShadowOpacity()}};
}

void IslandRootModel::pointerChanged(bool inside)
{
    const auto p = m_shell.mouseLocation ? m_shell.mouseLocation() : std::nullopt;
    m_model.pointerChanged(inside, false, p);
    m_system.hudState().hudPointerChanged(inside);
}

void IslandRootModel::chooseMenuEntry(const QString& action)
{
    if (action == QLatin1String("settings"))
        m_ops->openSettings();
    else if (action == QLatin1String("arrangeHome"))
        beginHomeEditing();
    else if (action == QLatin1String("toggleIsland"))
        m_model.toggleExpanded(std::optional<IslandTab>());
}

void IslandRootModel::menuShown(bool open) { m_model.setTransientInteraction(open); }

void IslandRootModel::beginHomeEditing()
{
    m_model.setCommandPaletteOpen(false);
    m_ops->layoutChanged();
    m_model.setActiveTab(IslandTab::home);
    m_model.setExpanded(true);
    m_panel.setEditingHome(true);
    m_ops->layoutChanged();
}


bool IslandRootModel::hasFace(const QUrl& file) const
{
    if (file.scheme() == QLatin1String("qrc"))
        return QFile::exists(QLatin1Char(':') + file.path());
    return file.isLocalFile() && QFile::exists(file.toLocalFile());
}

} // namespace tarvio

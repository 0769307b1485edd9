#include "island/panel/panelviewmodel.h"

#include "features/media/mediastate.h"
#include "island/state/onboarding.h"
#include "island/panel/panellayout.h"
#include "island/panel/tabcontent.h"
#include "island/root/islandrootmodel.h"
#include "island/state/appmodel.h"
#include "model/localizer.h"

#include <QQmlEngine>

namespace tarvio {

namespace {

IslandTab activeTab(const AppModel& m) { return m.activeTab(); }

} // namespace

PanelViewModel::PanelViewModel(AppModel& model, IslandRootModel& root, const MediaState* media, QObject* parent)
    : QObject(parent)
    , m_model(model)
    , m_media(media)
    , m_root(root)
{
    for (auto signal : {&AppModel::expandedChanged, &AppModel::activeTabChanged, &AppModel::commandPaletteChanged,
                        &AppModel::islandLayoutChanged, &AppModel::settingsChanged, &AppModel::featuresChanged})
        connect(&model, signal, this, &PanelViewModel::refresh);
    if (media)
        connect(media, &MediaState::lyricsChanged, this, &PanelViewModel::refresh);
    connect(&root, &IslandRootModel::changed, this, &PanelViewModel::refresh);
    connect(root.panel(), &PanelState::anchorsChanged, this, &PanelViewModel::placePopover);
}

void PanelViewModel::refresh()
{
    ++m_revision;
    Q_EMIT changed();
    placePopover();
}

void PanelViewModel::placePopover()
{
    QVariantMap placed = popover();
    if (placed == m_placed)
        return;
    m_placed = std::move(placed);
    Q_EMIT popoverChanged();
}

QString PanelViewModel::tr(const QString& english) const { return Localizer::translate(english, m_model.settings().language); }

double PanelViewModel::notchSpacer() const
{
    return panel::panelInsets(m_model.isAttachedToEdge(), m_model.notchGeometry().notchHeight).notchSpacer;
}

double PanelViewModel::headerPadding() const
{
    return panel::panelInsets(m_model.isAttachedToEdge(), m_model.notchGeometry().notchHeight).headerPadding;
}

double PanelViewModel::contentPadding() const
{
    return panel::panelInsets(m_model.isAttachedToEdge(), m_model.notchGeometry().notchHeight).contentPadding;
}

bool PanelViewModel::contentFills() const { return panel::contentFills(activeTab(m_model), m_model.commandPaletteOpen()); }

QString PanelViewModel::scrollIdentity() const { return panel::scrollIdentity(activeTab(m_model)); }

QString PanelViewModel::tabViewUrl() const { return panel::tabViewUrl(activeTab(m_model)); }

bool PanelViewModel::tabViewAvailable() const
{
    const QString url = tabViewUrl();
    return !url.isEmpty() && m_root.hasFace(QUrl(url));
}

QVariantMap PanelViewModel::leastTabForm() const
{
    const panel::LeastTabForm f = panel::leastTabForm(activeTab(m_model), [this](const QString& s) { return tr(s); });
    return {{QStringLiteral("symbol"), f.symbol}, {QStringLiteral("title"), f.title}, {QStringLiteral("detail"), f.detail}};
}

bool PanelViewModel::musicTab() const { return activeTab(m_model) == IslandTab::music; }

double PanelViewModel::musicTabContentHeight() const
{
    const bool lyrics = m_media && (!m_media->lyrics().isEmpty() || m_media->plainLyrics().has_value());
    return panel::musicTabContentHeight(m_model.isAttachedToEdge(), m_model.notchGeometry().notchHeight,
                                        m_root.expandedHeight(), lyrics);
}

bool PanelViewModel::tourOpen() const
{
    return m_model.onboarding().whatsNewOpen() || m_model.onboarding().releaseNotesOpen();
}

double PanelViewModel::tourContentTop() const
{
    return panel::tourContentTop(m_model.isAttachedToEdge(), m_model.notchGeometry().notchHeight);
}

bool PanelViewModel::glass() const { return m_model.settings().liquidTouch; }
bool PanelViewModel::monochrome() const { return m_model.settings().monochromeUI; }
bool PanelViewModel::minimalInterface() const { return m_model.settings().minimalInterface; }
bool PanelViewModel::reduceMotion() const { return m_model.settings().reduceMotion; }

QVariantList PanelViewModel::primaryTabs() const
{
    QVariantList out;
    const IslandTab active = activeTab(m_model);
    for (IslandTab tab : panel::primaryTabs(m_model.visibleTabs(), active))
        out << QVariantMap{{QStringLiteral("raw"), rawValue(tab)},
                           {QStringLiteral("symbol"), symbolName(tab)},
                           {QStringLiteral("title"), tr(titleKey(tab))},
                           {QStringLiteral("highlighted"), panel::tabHighlighted(tab, active, m_model.commandPaletteOpen())}};
    return out;
}

QVariantList PanelViewModel::moreTabs() const
{
    QVariantList out;
    for (const panel::MoreTabsEntry& e : panel::moreTabsEntries(m_model.visibleTabs(), activeTab(m_model)))
        out << QVariantMap{{QStringLiteral("raw"), rawValue(e.tab)},
                           {QStringLiteral("title"), tr(e.titleKey)},
                           {QStringLiteral("selected"), e.selected}};
    return out;
}

QVariantList PanelViewModel::paletteItems() const
{
    QVariantList out;
    const auto translate = [this](const QString& s) { return tr(s); };
    for (IslandTab tab : panel::paletteTabs(m_model.commandQuery(), translate))
        out << QVariantMap{{QStringLiteral("raw"), rawValue(tab)},
                           {QStringLiteral("title"), tr(rawValue(tab))},
                           {QStringLiteral("symbol"), symbolName(tab)}};
    return out;
}

void PanelViewModel::setPanelSize(double width, double height)
{
    if (width == m_panelWidth && height == m_panelHeight)
        return;
    m_panelWidth = width;
    m_panelHeight = height;
    placePopover();
}

QVariantMap PanelViewModel::popover() const
{
    const PanelState& s = *m_root.panel();
    panel::PopoverFlags flags;
    flags.battery = s.showBattery();
    flags.statistics = s.showStatistics();
    flags.volume = s.showVolume();
    flags.microphones = s.showMicrophones();
    flags.caffeine = s.showCaffeine();
    const auto p = panel::placePopover(flags, s.anchors(), {m_panelWidth, m_panelHeight}, m_model.isAttachedToEdge());
    if (!p)
        return {};
    return {{QStringLiteral("id"), p->id},
            {QStringLiteral("x"), p->x},
            {QStringLiteral("y"), p->y},
            {QStringLiteral("width"), p->width},
            {QStringLiteral("availableHeight"), p->availableHeight}};
}

void PanelViewModel::menuTracking(bool open, bool inside)
{
    m_model.setTransientInteraction(open);
    m_model.pointerChanged(open || inside, false, std::nullopt);
}

PanelViewModel* PanelViewSingleton::create(QQmlEngine* qml, QJSEngine*)
{
    AppModel* model = QmlInstance<AppModel>::get();
    IslandRootModel* root = QmlInstance<IslandRootModel>::get();
    if (!model || !root)
        return nullptr;
    // It goes with the root it reads, never with an engine.
    auto* view = new PanelViewModel(*model, *root, QmlInstance<MediaState>::get(), root);
    QJSEngine::setObjectOwnership(view, QJSEngine::CppOwnership);
    return view;
}

} // namespace tarvio

#include "island/panel/panelviewmodel.h"

#include "features/media/mediastate.h"
#include "features/shelf/fileshelf.h"
#include "island/state/onboarding.h"
#include "island/panel/panellayout.h"
#include "island/panel/shelfrules.h"
#include "island/panel/tabcontent.h"
#include "island/root/islandrootmodel.h"
#include "island/state/appmodel.h"
#include "model/localizer.h"

#include <QFileInfo>
#include <QIcon>
#include <QMimeDatabase>
#include <QQmlEngine>
#include <QQuickImageProvider>

namespace tarvio {

namespace {

// The theme's icon for a MIME icon name ("image://shelficon/<name>"); a
// name the theme lacks gives no image, and the tile shows its symbol.
class ShelfIconProvider final : public QQuickImageProvider {
public:
    ShelfIconProvider() : QQuickImageProvider(QQuickImageProvider::Pixmap) {}
    QPixmap requestPixmap(const QString& id, QSize* size, const QSize& requested) override
    {
        const QIcon icon = QIcon::fromTheme(id);
        const QSize want = requested.isValid() ? requested : QSize(60, 60);
        QPixmap pixmap = icon.isNull() ? QPixmap() : icon.pixmap(want);
        if (size)
            *size = pixmap.size();
        return pixmap;
    }
};

IslandTab activeTab(const AppModel& m) { return m.activeTab(); }

// The theme's name for a type's icon, or empty where the theme has none.
QString themeIcon(const QMimeType& mime)
{
    for (const QString& name : {mime.iconName(), mime.genericIconName()}) {
        if (!name.isEmpty() && QIcon::hasThemeIcon(name))
            return name;
    }
    return {};
}

} // namespace

PanelViewModel::PanelViewModel(AppModel& model, IslandRootModel& root, FileShelf* shelf, const MediaState* media,
                               QObject* parent)
    : QObject(parent)
    , m_model(model)
    , m_shelf(shelf)
    , m_media(media)
    , m_root(root)
{
    for (auto signal : {&AppModel::expandedChanged, &AppModel::activeTabChanged, &AppModel::commandPaletteChanged,
                        &AppModel::islandLayoutChanged, &AppModel::settingsChanged, &AppModel::featuresChanged})
        connect(&model, signal, this, &PanelViewModel::refresh);
    if (media)
        connect(media, &MediaState::lyricsChanged, this, &PanelViewModel::refresh);
    if (shelf) {
        connect(shelf, &FileShelf::shelfChanged, this, &PanelViewModel::refresh);
        connect(shelf, &FileShelf::fileDropTargetedChanged, this, &PanelViewModel::refresh);
    }
    connect(&root, &IslandRootModel::changed, this, &PanelViewModel::refresh);
    connect(root.panel(), &PanelState::anchorsChanged, this, &PanelViewModel::refresh);
}

void PanelViewModel::refresh()
{
    ++m_revision;
    Q_EMIT changed();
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
    refresh();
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

const QList<ShelfItem>& PanelViewModel::shelfList() const
{
    static const QList<ShelfItem> none;
    return m_shelf ? m_shelf->shelf() : none;
}

bool PanelViewModel::shelfTargeted() const { return m_shelf && m_shelf->fileDropTargeted(); }

QString PanelViewModel::shelfState() const
{
    switch (panel::shelfState(shelfTargeted(), int(shelfList().size()))) {
    case panel::ShelfState::drop: return QStringLiteral("drop");
    case panel::ShelfState::list: return QStringLiteral("list");
    case panel::ShelfState::empty: return QStringLiteral("empty");
    }
    return {};
}

QVariantMap PanelViewModel::shelfOutline() const
{
    const panel::ShelfOutline o =
        panel::shelfOutline(shelfTargeted(), m_model.settings().fileDropPreview);
    return {{QStringLiteral("opacity"), o.opacity},
            {QStringLiteral("lineWidth"), o.lineWidth},
            {QStringLiteral("dashOn"), o.dashOn},
            {QStringLiteral("dashOff"), o.dashOff}};
}

double PanelViewModel::shelfFillOpacity() const { return panel::shelfFillOpacity(shelfTargeted()); }

QVariantList PanelViewModel::shelfItems() const
{
    static const QMimeDatabase mimes;
    QVariantList out;
    for (const ShelfItem& item : shelfList()) {
        const QFileInfo info(item.path);
        const bool exists = info.exists();
        // By name only: the shelf never opens a file to look at it.
        const QMimeType mime = exists && info.isDir() ? mimes.mimeTypeForName(QStringLiteral("inode/directory"))
                                                      : mimes.mimeTypeForFile(item.path, QMimeDatabase::MatchExtension);
        out << QVariantMap{{QStringLiteral("id"), item.id.toString(QUuid::WithoutBraces)},
                           {QStringLiteral("path"), item.path},
                           {QStringLiteral("name"), panel::shelfFileName(item.path)},
                           {QStringLiteral("exists"), exists},
                           {QStringLiteral("revealText"), tr(panel::revealLabel(exists))},
                           {QStringLiteral("symbol"), panel::shelfFileSymbol(mime.name())},
                           {QStringLiteral("mimeIcon"), themeIcon(mime)}};
    }
    return out;
}

void PanelViewModel::removeShelfItem(const QString& id)
{
    const QUuid uuid(id);
    for (const ShelfItem& item : shelfList()) {
        if (item.id == uuid) {
            m_shelf->removeFile(item);
            return;
        }
    }
}

void PanelViewModel::revealShelfItem(const QString& id)
{
    const QUuid uuid(id);
    for (const ShelfItem& item : shelfList()) {
        if (item.id == uuid) {
            m_root.actions()->revealShelfFile(item.path, QFileInfo::exists(item.path));
            return;
        }
    }
}

QVariantMap PanelViewModel::shelfDragData(const QString& id) const
{
    const QUuid uuid(id);
    for (const ShelfItem& item : shelfList()) {
        if (item.id != uuid)
            continue;
        QVariantMap data;
        for (const auto& [type, bytes] : panel::shelfDragFormats(item.path))
            data.insert(type, QString::fromUtf8(bytes));
        return data;
    }
    return {};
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
    if (qml && !qml->imageProvider(QStringLiteral("shelficon")))
        qml->addImageProvider(QStringLiteral("shelficon"), new ShelfIconProvider);
    // It goes with the root it reads, never with an engine.
    auto* view = new PanelViewModel(*model, *root, QmlInstance<FileShelf>::get(), QmlInstance<MediaState>::get(), root);
    QJSEngine::setObjectOwnership(view, QJSEngine::CppOwnership);
    return view;
}

} // namespace tarvio

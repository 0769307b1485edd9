#include "features/shelf/qml/shelfviewmodel.h"

#include "features/shelf/qml/shelfrules.h"
#include "model/localizer.h"
#include "platform/filechooser.h"
#include "platform/filemanager.h"

#include <QFileInfo>
#include <QIcon>
#include <QMimeDatabase>
#include <QQmlEngine>
#include <QQuickImageProvider>
#include <QUrl>

namespace tarvio {

namespace {

QString l1(const char* s) { return QString::fromLatin1(s); }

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

ShelfViewModel::ShelfViewModel(IslandContext& island, FileShelf& shelf, FileChooser* chooser,
                               FileManager* fileManager, QObject* parent)
    : QObject(parent), m_island(island), m_shelf(shelf), m_chooser(chooser), m_fileManager(fileManager)
{
    // The texts follow the language, the outline the drop preview setting.
    m_settingsWatch = island.watchSettings([this](const TarvioSettings&) { bump(); });
    connect(&shelf, &FileShelf::shelfChanged, this, &ShelfViewModel::bump);
    connect(&shelf, &FileShelf::fileDropTargetedChanged, this, &ShelfViewModel::bump);
}

ShelfViewModel::~ShelfViewModel()
{
    if (QmlInstance<ShelfViewModel>::get() == this)
        QmlInstance<ShelfViewModel>::set(nullptr);
}

void ShelfViewModel::bump()
{
    ++m_revision;
    Q_EMIT changed();
}

QString ShelfViewModel::translate(const QString& english) const
{
    return Localizer::translate(english, m_island.settings().language);
}

QVariantMap ShelfViewModel::card() const
{
    QStringList paths;
    for (const ShelfItem& item : m_shelf.shelf())
        paths.append(item.path);
    const auto card = shelfview::shelfCard(paths);
    return {{l1("title"), translate(QStringLiteral("File shelf"))},
            {l1("count"), qint64(card.count)},
            {l1("caption"), card.captionIsKey ? translate(card.caption) : card.caption}};
}

QString ShelfViewModel::state() const
{
    switch (shelfview::shelfState(m_shelf.fileDropTargeted(), int(m_shelf.shelf().size()))) {
    case shelfview::ShelfState::drop: return QStringLiteral("drop");
    case shelfview::ShelfState::list: return QStringLiteral("list");
    case shelfview::ShelfState::empty: return QStringLiteral("empty");
    }
    return {};
}

QVariantMap ShelfViewModel::outline() const
{
    const shelfview::ShelfOutline o =
        shelfview::shelfOutline(m_shelf.fileDropTargeted(), m_island.settings().fileDropPreview);
    return {{l1("opacity"), o.opacity}, {l1("lineWidth"), o.lineWidth}, {l1("dashOn"), o.dashOn},
            {l1("dashOff"), o.dashOff}};
}

double ShelfViewModel::fillOpacity() const { return shelfview::shelfFillOpacity(m_shelf.fileDropTargeted()); }

QVariantList ShelfViewModel::items() const
{
    static const QMimeDatabase mimes;
    QVariantList out;
    for (const ShelfItem& item : m_shelf.shelf()) {
        const QFileInfo info(item.path);
        const bool exists = info.exists();
        // By name only: the shelf never opens a file to look at it.
        const QMimeType mime = exists && info.isDir() ? mimes.mimeTypeForName(QStringLiteral("inode/directory"))
                                                      : mimes.mimeTypeForFile(item.path, QMimeDatabase::MatchExtension);
        out << QVariantMap{{l1("id"), item.id.toString(QUuid::WithoutBraces)},
                           {l1("path"), item.path},
                           {l1("name"), shelfview::shelfFileName(item.path)},
                           {l1("exists"), exists},
                           {l1("revealText"), translate(shelfview::revealLabel(exists))},
                           {l1("symbol"), shelfview::shelfFileSymbol(mime.name())},
                           {l1("mimeIcon"), themeIcon(mime)}};
    }
    return out;
}

const ShelfItem* ShelfViewModel::find(const QString& id) const
{
    const QUuid uuid(id);
    for (const ShelfItem& item : m_shelf.shelf())
        if (item.id == uuid)
            return &item;
    return nullptr;
}

void ShelfViewModel::removeItem(const QString& id)
{
    if (const ShelfItem* item = find(id))
        m_shelf.removeFile(*item);
}

void ShelfViewModel::revealItem(const QString& id)
{
    const ShelfItem* item = find(id);
    if (!item || item->path.isEmpty() || !QFileInfo::exists(item->path) || !m_fileManager)
        return;
    m_fileManager->reveal({item->path});
}

QVariantMap ShelfViewModel::dragData(const QString& id) const
{
    const ShelfItem* item = find(id);
    if (!item)
        return {};
    QVariantMap data;
    for (const auto& [type, bytes] : shelfview::shelfDragFormats(item->path))
        data.insert(type, QString::fromUtf8(bytes));
    return data;
}

void ShelfViewModel::chooseFiles()
{
    if (!m_chooser)
        return;
    m_island.setTransientInteraction(true);
    FileChooser::Request request;
    request.title = translate(QStringLiteral("Choose files"));
    std::weak_ptr<bool> alive = m_alive;
    m_chooser->chooseFiles(request, [this, alive](const QStringList& paths) {
        if (!alive.lock())
            return;
        QList<QUrl> urls;
        for (const QString& path : paths)
            urls << QUrl::fromLocalFile(path);
        if (!urls.isEmpty())
            m_shelf.addFiles(urls);
        m_island.setTransientInteraction(false);
    });
}

ShelfViewModel* ShelfViewSingleton::create(QQmlEngine* qml, QJSEngine* js)
{
    if (qml && !qml->imageProvider(QStringLiteral("shelficon")))
        qml->addImageProvider(QStringLiteral("shelficon"), new ShelfIconProvider);
    return QmlInstance<ShelfViewModel>::create(qml, js);
}

} // namespace tarvio

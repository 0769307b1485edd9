#include "features/apps/qml/launcherviewmodel.h"

#include "features/apps/launcher/applauncherstore.h"
#include "model/localizer.h"
#include "model/tarviosettings.h"

#include <QFileInfo>
#include <QIcon>
#include <QImageReader>
#include <QQmlEngine>
#include <QQuickImageProvider>
#include <QUrl>

namespace tarvio {

namespace {

// "image://appicon/<name or path>": the theme's icon for a name, the file
// for an absolute path, the theme's generic program icon otherwise.
class AppIconProvider final : public QQuickImageProvider {
public:
    AppIconProvider() : QQuickImageProvider(QQuickImageProvider::Pixmap) {}
    QPixmap requestPixmap(const QString& id, QSize* size, const QSize& requested) override
    {
        const QSize want = requested.isValid() ? requested : QSize(72, 72);
        const QString name = QUrl::fromPercentEncoding(id.toUtf8());
        QIcon icon;
        if (name.startsWith(QLatin1Char('/'))) {
            if (QFileInfo(name).isFile() && QFileInfo(name).size() < 8 * 1024 * 1024)
                icon = QIcon(name);
        } else if (!name.isEmpty()) {
            icon = QIcon::fromTheme(name);
        }
        if (icon.isNull())
            icon = QIcon::fromTheme(QStringLiteral("application-x-executable"));
        QPixmap pixmap = icon.isNull() ? QPixmap() : icon.pixmap(want);
        if (size)
            *size = pixmap.size();
        return pixmap;
    }
};

QUuid uuidOf(const QString& text) { return QUuid::fromString(text); }

} // namespace

LauncherViewModel::LauncherViewModel(IslandContext& island, AppLauncherStore& store, QObject* parent)
    : QObject(parent)
    , m_island(island)
    , m_store(store)
    , m_tiles([](const LauncherTile& t) { return t.id; },
              {
                  {"id", [](const LauncherTile& t) { return t.id.toString(QUuid::WithoutBraces); }},
                  {"name", [](const LauncherTile& t) { return t.name; }},
                  {"icon", [](const LauncherTile& t) { return t.icon; }},
                  {"resolved", [](const LauncherTile& t) { return t.resolved; }},
                  {"canMoveEarlier", [](const LauncherTile& t) { return t.canMoveEarlier; }},
                  {"canMoveLater", [](const LauncherTile& t) { return t.canMoveLater; }},
                  {"openLabel", [](const LauncherTile& t) { return t.openLabel; }},
                  {"removeLabel", [](const LauncherTile& t) { return t.removeLabel; }},
              })
{
    connect(&m_store, &AppLauncherStore::changed, this, &LauncherViewModel::refresh);
    m_settingsWatch = m_island.watchSettings([this](const TarvioSettings& old) {
        if (old.language != m_island.settings().language)
            refresh();
    });
    refresh();
}

LauncherViewModel::~LauncherViewModel() = default;

QString LauncherViewModel::translate(const QString& english) const
{
    return Localizer::translate(english, m_island.settings().language);
}

QList<LauncherTile> LauncherViewModel::currentTiles() const
{
    QList<LauncherTile> out;
    const auto& apps = m_store.applications();
    for (qsizetype i = 0; i < apps.size(); ++i) {
        const PinnedApplication& app = apps[i];
        LauncherTile tile;
        tile.id = app.id;
        tile.name = m_store.name(app);
        tile.resolved = m_store.resolvedPath(app).has_value();
        tile.icon = QStringLiteral("image://appicon/")
            + QString::fromLatin1(QUrl::toPercentEncoding(m_store.iconName(app)));
        tile.canMoveEarlier = i > 0;
        tile.canMoveLater = i + 1 < apps.size();
        tile.openLabel = translate(QStringLiteral("Open app")) + QStringLiteral(": ") + tile.name;
        tile.removeLabel = translate(QStringLiteral("Remove pinned app")) + QStringLiteral(": ") + tile.name;
        out.append(tile);
    }
    return out;
}

QList<LauncherTile> LauncherViewModel::matching(const QList<LauncherTile>& tiles, const QString& query)
{
    QList<LauncherTile> out;
    for (const LauncherTile& tile : tiles)
        if (query.isEmpty() || tile.name.contains(query, Qt::CaseInsensitive))
            out.append(tile);
    return out;
}

QVariantList LauncherViewModel::paletteApps(const QString& query) const
{
    QVariantList out;
    for (const LauncherTile& tile : matching(currentTiles(), query))
        out.append(QVariantMap{{QStringLiteral("id"), tile.id.toString(QUuid::WithoutBraces)},
                               {QStringLiteral("name"), tile.name},
                               {QStringLiteral("icon"), tile.icon},
                               {QStringLiteral("openLabel"), tile.openLabel}});
    return out;
}

void LauncherViewModel::refresh()
{
    ++m_revision;
    m_tiles.setItems(currentTiles());
    Q_EMIT changed();
}

bool LauncherViewModel::empty() const { return m_store.applications().isEmpty(); }

QString LauncherViewModel::error() const { return m_store.error().isEmpty() ? QString() : translate(m_store.error()); }

bool LauncherViewModel::busy() const { return m_store.openingID().has_value(); }

QString LauncherViewModel::openingId() const
{
    return m_store.openingID() ? m_store.openingID()->toString(QUuid::WithoutBraces) : QString();
}

void LauncherViewModel::open(const QString& id)
{
    for (const PinnedApplication& app : m_store.applications())
        if (app.id == uuidOf(id)) {
            m_store.open(app);
            return;
        }
}

void LauncherViewModel::remove(const QString& id) { m_store.remove(uuidOf(id)); }

void LauncherViewModel::moveBy(const QString& id, int step)
{
    const auto& apps = m_store.applications();
    for (qsizetype i = 0; i < apps.size(); ++i) {
        if (apps[i].id != uuidOf(id))
            continue;
        const qsizetype neighbour = i + step;
        if (neighbour >= 0 && neighbour < apps.size())
            m_store.move(apps[i].id, apps[neighbour].id);
        return;
    }
}

void LauncherViewModel::moveEarlier(const QString& id) { moveBy(id, -1); }
void LauncherViewModel::moveLater(const QString& id) { moveBy(id, 1); }

void LauncherViewModel::move(const QString& id, const QString& target) { m_store.move(uuidOf(id), uuidOf(target)); }

void LauncherViewModel::chooseApplications() { m_store.chooseApplications(); }

LauncherViewModel* LauncherViewSingleton::create(QQmlEngine* qml, QJSEngine* js)
{
    if (qml && !qml->imageProvider(QStringLiteral("appicon")))
        qml->addImageProvider(QStringLiteral("appicon"), new AppIconProvider);
    return QmlInstance<LauncherViewModel>::create(qml, js);
}

} // namespace tarvio

#include "features/apps/launcher/applauncherstore.h"

#include "features/apps/desktopid.h"
#include "model/islandcontext.h"
#include "model/localizer.h"
#include "model/tarviosettings.h"
#include "platform/base/jsontext.h"
#include "platform/defaults.h"
#include "platform/desktopentry.h"
#include "platform/filechooser.h"
#include "platform/storedform.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QSet>
#include <QTextBoundaryFinder>
#include <nlohmann/json.hpp>
#include <fcntl.h>
#include <sys/stat.h>
#if defined(__linux__)
#include <sys/sysmacros.h>
#endif

namespace tarvio {

using nlohmann::json;

namespace {

const QString kSuffix = QStringLiteral(".desktop");

bool hasDesktopSuffix(const QString& path) { return path.endsWith(kSuffix, Qt::CaseInsensitive); }

QString withoutSuffix(const QString& fileName)
{
    return hasDesktopSuffix(fileName) ? fileName.chopped(kSuffix.size()) : fileName;
}

qsizetype graphemeCount(const QString& text)
{
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    qsizetype count = 0;
    while (finder.toNextBoundary() > 0)
        ++count;
    return count;
}

bool hasControlOrFormat(const QString& text)
{
    for (const char32_t c : text.toUcs4()) {
        const auto category = QChar::category(c);
        if (category == QChar::Other_Control || category == QChar::Other_Format)
            return true;
    }
    return false;
}

// Device and inode name a file across renames; the birth time tells a file
// apart from a later one that was given the same, freed inode. 0: unknown.
struct FileIdentity {
    quint64 device = 0;
    quint64 inode = 0;
    quint64 birthNs = 0;

    bool matches(const FileIdentity& other) const
    {
        return device == other.device && inode == other.inode
            && (birthNs == 0 || other.birthNs == 0 || birthNs == other.birthNs);
    }
};

std::optional<FileIdentity> fileIdentity(const QString& path)
{
    const QByteArray name = QFile::encodeName(path);
#if defined(__linux__)
    struct statx st {};
    if (::statx(AT_FDCWD, name.constData(), 0, STATX_INO | STATX_BTIME, &st) != 0)
        return std::nullopt;
    FileIdentity identity{quint64(makedev(st.stx_dev_major, st.stx_dev_minor)), quint64(st.stx_ino), 0};
    if (st.stx_mask & STATX_BTIME)
        identity.birthNs = quint64(st.stx_btime.tv_sec) * 1'000'000'000u + st.stx_btime.tv_nsec;
    return identity;
#else
    struct stat st {};
    if (::stat(name.constData(), &st) != 0)
        return std::nullopt;
    return FileIdentity{quint64(st.st_dev), quint64(st.st_ino), 0};
#endif
}

QString normalised(const QString& path)
{
    const QString clean = QDir::cleanPath(path);
    const QString canonical = QFileInfo(clean).canonicalFilePath();
    return canonical.isEmpty() ? clean : canonical;
}

std::optional<QString> textMember(const json& object, const char* key, bool required)
{
    const auto it = object.find(key);
    if (it == object.end()) {
        if (required)
            throw std::runtime_error(key);
        return std::nullopt;
    }
    if (!it->is_string())
        throw std::runtime_error(key);
    return QString::fromStdString(it->get<std::string>());
}

} // namespace

AppLauncherStore::AppLauncherStore(Defaults& defaults, Host host, QObject* parent)
    : QObject(parent), m_defaults(defaults), m_host(std::move(host))
{
    const auto stored = m_defaults.value(QLatin1String(storageKey));
    if (!stored)
        return;
    const auto bytes = stored->toData();
    const auto list = bytes ? decode(*bytes) : std::nullopt;
    if (list && valid(*list)) {
        m_applications = *list;
        return;
    }
    // Left where it is; the first change keeps a copy before replacing it.
    m_unreadable = bytes ? *bytes : QByteArray::fromStdString(stored->toStored().dump());
}

AppLauncherStore::~AppLauncherStore() { *m_alive = false; }

bool AppLauncherStore::valid(const QList<PinnedApplication>& list)
{
    if (list.size() > maximumEntries)
        return false;
    QSet<QUuid> ids;
    QSet<QString> paths;
    for (const PinnedApplication& app : list) {
        if (ids.contains(app.id))
            return false;
        ids.insert(app.id);
    }
    for (const PinnedApplication& app : list) {
        if (paths.contains(app.path))
            return false;
        paths.insert(app.path);
    }
    for (const PinnedApplication& app : list) {
        if (!app.path.startsWith(QLatin1Char('/')) || graphemeCount(app.path) > maximumPathLength
            || hasControlOrFormat(app.path))
            return false;
        const QString last = app.path.section(QLatin1Char('/'), -1);
        const qsizetype dot = last.lastIndexOf(QLatin1Char('.'));
        if (dot < 0 || last.mid(dot + 1).compare(QLatin1String("desktop"), Qt::CaseInsensitive) != 0)
            return false;
        if (app.bookmark && app.bookmark->size() > maximumBookmarkBytes)
            return false;
        if (app.bundleIdentifier && graphemeCount(*app.bundleIdentifier) > maximumIdentifierLength)
            return false;
    }
    return true;
}

QByteArray AppLauncherStore::encode(const QList<PinnedApplication>& list)
{
    json out = json::array();
    for (const PinnedApplication& app : list) {
        json entry = {{"id", storedform::uuidString(app.id).toStdString()}, {"path", app.path.toStdString()}};
        if (app.bundleIdentifier)
            entry["bundleIdentifier"] = app.bundleIdentifier->toStdString();
        if (app.bookmark)
            entry["bookmark"] = storedform::base64(*app.bookmark).toStdString();
        out.push_back(std::move(entry));
    }
    return QByteArray::fromStdString(out.dump());
}

std::optional<QList<PinnedApplication>> AppLauncherStore::decode(const QByteArray& bytes)
{
    try {
        const auto parsed = jsontext::parse(std::string_view(bytes.constData(), size_t(bytes.size())));
        if (!parsed || !parsed->is_array())
            return std::nullopt;
        QList<PinnedApplication> list;
        for (const json& entry : *parsed) {
            if (!entry.is_object())
                return std::nullopt;
            PinnedApplication app;
            const auto id = storedform::parseUuid(*textMember(entry, "id", true));
            if (!id)
                return std::nullopt;
            app.id = *id;
            app.path = *textMember(entry, "path", true);
            app.bundleIdentifier = textMember(entry, "bundleIdentifier", false);
            if (const auto bookmark = textMember(entry, "bookmark", false)) {
                app.bookmark = storedform::fromBase64(*bookmark);
                if (!app.bookmark)
                    return std::nullopt;
            }
            list.append(std::move(app));
        }
        return list;
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

bool AppLauncherStore::isApplication(const QString& path) const
{
    if (!path.startsWith(QLatin1Char('/')) || !hasDesktopSuffix(path))
        return false;
    const auto entry = readDesktopEntryFile(path);
    if (!entry || entry->type != QLatin1String("Application") || entry->hidden)
        return false;
    const QString program = entry->tryExec.isEmpty() ? desktopExecProgram(entry->exec) : entry->tryExec;
    return isExecutableProgram(program, m_host.searchPath);
}

QString AppLauncherStore::desktopId(const QString& path) const
{
    for (const QString& folder : m_host.dataFolders) {
        const QString base = QDir::cleanPath(folder) + QStringLiteral("/applications/");
        if (path.startsWith(base))
            return withoutSuffix(path.mid(base.size())).replace(QLatin1Char('/'), QLatin1Char('-'));
    }
    return withoutSuffix(path.section(QLatin1Char('/'), -1));
}

std::optional<QByteArray> AppLauncherStore::bookmarkFor(const QString& path) const
{
    const auto identity = fileIdentity(path);
    if (!identity)
        return std::nullopt;
    QString text = desktopId(path) + QLatin1Char('\n') + QString::number(identity->device) + QLatin1Char(':')
        + QString::number(identity->inode);
    if (identity->birthNs != 0)
        text += QLatin1Char(':') + QString::number(identity->birthNs);
    return text.toUtf8();
}

std::optional<QString> AppLauncherStore::pathForDesktopId(const QString& id) const
{
    if (!isPlainDesktopId(id))
        return std::nullopt;
    for (const QString& folder : m_host.dataFolders) {
        const QString path = QDir::cleanPath(folder) + QStringLiteral("/applications/") + id + kSuffix;
        if (QFileInfo(path).isFile())
            return path;
    }
    return std::nullopt;
}

std::optional<QString> AppLauncherStore::resolveBookmark(const QByteArray& bookmark) const
{
    const QString text = QString::fromUtf8(bookmark);
    const qsizetype newline = text.indexOf(QLatin1Char('\n'));
    if (newline < 0)
        return std::nullopt;
    const QString id = text.left(newline);
    const QStringList parts = text.mid(newline + 1).split(QLatin1Char(':'));
    // Older bookmarks carry no birth time.
    if (parts.size() != 2 && parts.size() != 3)
        return std::nullopt;
    FileIdentity wanted;
    bool ok[3] = {false, false, true};
    wanted.device = parts[0].toULongLong(&ok[0]);
    wanted.inode = parts[1].toULongLong(&ok[1]);
    if (parts.size() == 3)
        wanted.birthNs = parts[2].toULongLong(&ok[2]);
    if (!ok[0] || !ok[1] || !ok[2])
        return std::nullopt;
    const auto same = [&wanted](const QString& path) {
        const auto identity = fileIdentity(path);
        return identity && identity->matches(wanted);
    };
    // The entry by its id first, then the same file under another name.
    if (const auto byId = pathForDesktopId(id); byId && same(*byId))
        return byId;
    for (const QString& folder : m_host.dataFolders) {
        QDirIterator it(QDir::cleanPath(folder) + QStringLiteral("/applications"), {QStringLiteral("*")}, QDir::Files,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            if (hasDesktopSuffix(path) && same(path))
                return path;
        }
    }
    return std::nullopt;
}

std::optional<QString> AppLauncherStore::resolvedPath(const PinnedApplication& app) const
{
    if (app.bookmark)
        if (const auto path = resolveBookmark(*app.bookmark); path && isApplication(*path))
            return path;
    if (isApplication(app.path))
        return app.path;
    if (app.bundleIdentifier)
        if (const auto path = pathForDesktopId(*app.bundleIdentifier); path && isApplication(*path))
            return path;
    return std::nullopt;
}

QString AppLauncherStore::name(const PinnedApplication& app) const
{
    const QString path = resolvedPath(app).value_or(app.path);
    if (const auto entry = readDesktopEntryFile(path, m_host.locales); entry && !entry->name.isEmpty())
        return entry->name;
    return withoutSuffix(path.section(QLatin1Char('/'), -1));
}

QString AppLauncherStore::iconName(const PinnedApplication& app) const
{
    const auto path = resolvedPath(app);
    const auto entry = path ? readDesktopEntryFile(*path) : std::nullopt;
    return entry ? entry->icon : QString();
}

void AppLauncherStore::setError(const QString& message)
{
    if (m_error == message)
        return;
    m_error = message;
    Q_EMIT changed();
}

bool AppLauncherStore::add(const QStringList& paths)
{
    setError({});
    if (paths.isEmpty() || !std::all_of(paths.begin(), paths.end(), [this](const QString& p) { return isApplication(p); })) {
        setError(QStringLiteral("Choose a macOS application."));
        return false;
    }
    QList<PinnedApplication> working = m_applications;
    for (const QString& path : paths) {
        const QString candidate = normalised(path);
        const bool duplicate = std::any_of(working.begin(), working.end(), [&](const PinnedApplication& app) {
            const auto resolved = resolvedPath(app);
            return resolved && normalised(*resolved) == candidate;
        });
        if (duplicate)
            continue;
        working.append({QUuid::createUuid(), candidate, desktopId(candidate), bookmarkFor(candidate)});
    }
    return restore(working);
}

bool AppLauncherStore::restore(const QList<PinnedApplication>& list)
{
    if (!valid(list)) {
        setError(QStringLiteral("The pinned apps could not be saved."));
        return false;
    }
    if (m_unreadable) {
        m_defaults.setData(QLatin1String(unreadableKey), *m_unreadable);
        m_unreadable.reset();
    }
    m_defaults.setData(QLatin1String(storageKey), encode(list));
    if (m_applications != list) {
        m_applications = list;
        Q_EMIT changed();
    }
    return true;
}

void AppLauncherStore::remove(const QUuid& id)
{
    QList<PinnedApplication> list;
    for (const PinnedApplication& app : m_applications)
        if (app.id != id)
            list.append(app);
    restore(list);
}

void AppLauncherStore::move(const QUuid& id, const QUuid& target)
{
    if (id == target)
        return;
    const auto indexOf = [this](const QUuid& wanted) -> qsizetype {
        for (qsizetype i = 0; i < m_applications.size(); ++i)
            if (m_applications[i].id == wanted)
                return i;
        return -1;
    };
    const qsizetype from = indexOf(id);
    const qsizetype to = indexOf(target);
    if (from < 0 || to < 0)
        return;
    QList<PinnedApplication> list = m_applications;
    const PinnedApplication moved = list.takeAt(from);
    list.insert(to, moved);
    restore(list);
}

void AppLauncherStore::chooseApplications()
{
    if (!m_host.chooser)
        return;
    IslandContext& island = m_host.island;
    island.setTransientInteraction(true);
    const QString language = island.settings().language;
    FileChooser::Request request;
    request.title = Localizer::translate(QStringLiteral("Add apps"), language);
    request.mimeTypes = {QStringLiteral("application/x-desktop")};
    request.startFolder = QStringLiteral("/usr/share/applications");
    m_host.chooser->chooseFiles(request, [this, alive = m_alive](QStringList paths) {
        if (!*alive)
            return;
        if (!paths.isEmpty())
            add(paths);
        m_host.island.setTransientInteraction(false);
    });
}

void AppLauncherStore::open(const PinnedApplication& app)
{
    if (m_openingID)
        return;
    const auto path = resolvedPath(app);
    if (!path) {
        setError(QStringLiteral("This app is no longer installed."));
        return;
    }
    m_error.clear();
    m_openingID = app.id;
    Q_EMIT changed();
    m_host.launch(*path, [this, alive = m_alive](bool launched) {
        if (!*alive)
            return;
        m_openingID.reset();
        if (!launched)
            m_error = QStringLiteral("The app could not be opened.");
        Q_EMIT changed();
        if (launched && m_host.island.isExpanded())
            m_host.island.toggleExpanded(std::nullopt);
    });
}

} // namespace tarvio

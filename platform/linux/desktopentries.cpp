#include "platform/linux/desktopentries.h"
#include "platform/desktopentry.h"

#include <QDirIterator>
#include <QRegularExpression>

namespace tarvio {

namespace {

struct Entry {
    QString id;
    QString name;
    QString wmClass;
};

std::optional<Entry> parse(const QString& path, const QString& id)
{
    static const QStringList locales = desktopEntryLocalesFromEnvironment();
    const auto entry = readDesktopEntryFile(path, locales);
    if (!entry || entry->hidden || entry->name.isEmpty())
        return std::nullopt;
    return Entry{id, entry->name, entry->startupWMClass};
}

// Every entry, earlier folders first; an id seen once hides later ones.
std::vector<std::pair<QString, QString>> allEntries(const QStringList& dirs)
{
    std::vector<std::pair<QString, QString>> out; // id, path
    QStringList seen;
    for (const QString& dir : dirs) {
        QDirIterator it(dir, {"*.desktop"}, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            QString id = path.mid(dir.size() + 1);
            id.chop(8);
            id.replace('/', '-');
            if (seen.contains(id))
                continue;
            seen << id;
            out.push_back({id, path});
        }
    }
    return out;
}

} // namespace

std::optional<DesktopEntryMatch> findDesktopEntry(const QStringList& candidates, const QStringList& applicationDirs)
{
    static const QRegularExpression plain(QStringLiteral("^[A-Za-z0-9][A-Za-z0-9._+-]*$"));
    QStringList names;
    for (const QString& c : candidates)
        if (!c.isEmpty() && c.size() < 256 && plain.match(c).hasMatch() && !c.contains(QLatin1String("..")) &&
            !names.contains(c))
            names << c;
    if (names.isEmpty())
        return std::nullopt;

    const auto entries = allEntries(applicationDirs);
    auto match = [&](auto pred) -> std::optional<DesktopEntryMatch> {
        for (const QString& n : names)
            for (const auto& [id, path] : entries)
                if (pred(n, id))
                    if (auto e = parse(path, id))
                        return DesktopEntryMatch{e->id, e->name};
        return std::nullopt;
    };
    if (auto m = match([](const QString& n, const QString& id) { return id == n; }))
        return m;
    if (auto m = match([](const QString& n, const QString& id) { return id.compare(n, Qt::CaseInsensitive) == 0; }))
        return m;
    for (const QString& n : names)
        for (const auto& [id, path] : entries)
            if (auto e = parse(path, id); e && !e->wmClass.isEmpty() && e->wmClass.compare(n, Qt::CaseInsensitive) == 0)
                return DesktopEntryMatch{e->id, e->name};
    return std::nullopt;
}

} // namespace tarvio

#include "features/apps/shortcutstool/shortcutsfolder.h"

#include <QDir>
#include <QFileInfo>

namespace tarvio {

QString shortcutsFolder()
{
    QString data = qEnvironmentVariable("XDG_DATA_HOME");
    if (data.isEmpty() || !QDir::isAbsolutePath(data))
        data = QDir::homePath() + QStringLiteral("/.local/share");
    return data + QStringLiteral("/Tarvio/Shortcuts");
}

QUuid shortcutID(const QString& name)
{
    // Fixed, so a script keeps its identifier (and its place in the
    // selection) for as long as it keeps its name.
    static const QUuid space(QStringLiteral("{6c1d2f0e-5a3b-4e8f-9b7a-2d4c6e8f0a1b}"));
    return QUuid::createUuidV5(space, name);
}

QList<ShortcutScript> listShortcutScripts(const QString& folder)
{
    QList<ShortcutScript> out;
    const QFileInfoList files = QDir(folder).entryInfoList(QDir::Files | QDir::Executable, QDir::Name);
    for (const QFileInfo& f : files) {
        if (f.fileName().startsWith(QLatin1Char('.')))
            continue;
        const QString name = f.completeBaseName().isEmpty() ? f.fileName() : f.completeBaseName();
        out.append({name, shortcutID(name), f.absoluteFilePath()});
    }
    return out;
}

} // namespace tarvio

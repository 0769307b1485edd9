// tarvio-shortcuts: the island's shortcuts are the executable scripts in
// $XDG_DATA_HOME/Tarvio/Shortcuts. "list --show-identifiers" prints each as
// "name (UUID)", the UUID derived from the name; "run UUID" runs that one.
#include "features/apps/shortcutstool/shortcutsfolder.h"

#include <QCoreApplication>
#include <cstdio>
#include <unistd.h>

using namespace tarvio;

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    const QString folder = shortcutsFolder();
    if (args == QStringList{QStringLiteral("list"), QStringLiteral("--show-identifiers")}) {
        for (const ShortcutScript& s : listShortcutScripts(folder))
            std::printf("%s (%s)\n", s.name.toUtf8().constData(),
                        s.id.toString(QUuid::WithoutBraces).toUpper().toUtf8().constData());
        return 0;
    }
    if (args.size() == 2 && args[0] == QLatin1String("run")) {
        const QUuid id(args[1]);
        for (const ShortcutScript& s : listShortcutScripts(folder)) {
            if (s.id != id || id.isNull())
                continue;
            const QByteArray path = s.path.toLocal8Bit();
            std::fflush(nullptr);
            char* child[] = {const_cast<char*>(path.constData()), nullptr};
            ::execv(path.constData(), child);
            std::fprintf(stderr, "%s could not be started.\n", s.name.toUtf8().constData());
            return 1;
        }
        std::fprintf(stderr, "No shortcut has this identifier.\n");
        return 1;
    }
    std::fprintf(stderr, "Usage: tarvio-shortcuts list --show-identifiers | run UUID\n");
    return 2;
}

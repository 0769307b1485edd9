#pragma once

#include <QList>
#include <QString>
#include <QUuid>

namespace tarvio {

struct ShortcutScript {
    QString name; // the file name without its last extension
    QUuid id;     // UUID v5 of the name
    QString path;
};

// $XDG_DATA_HOME/Tarvio/Shortcuts, else ~/.local/share/Tarvio/Shortcuts.
QString shortcutsFolder();
QUuid shortcutID(const QString& name);
// The executable regular files of the folder by name, hidden ones left out.
QList<ShortcutScript> listShortcutScripts(const QString& folder);

} // namespace tarvio

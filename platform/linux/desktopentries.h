#pragma once

#include <QString>
#include <QStringList>
#include <optional>

namespace tarvio {

struct DesktopEntryMatch {
    QString id;   // without ".desktop"
    QString name; // the entry's Name
    bool operator==(const DesktopEntryMatch&) const = default;
};

// The desktop entry of a window's application. `candidates` are names the
// window gives (application id, class, instance), best first; they are
// outside text, so only plain names are looked up. Exact file names win,
// then a case-insensitive file name, then an entry's StartupWMClass.
std::optional<DesktopEntryMatch> findDesktopEntry(const QStringList& candidates, const QStringList& applicationDirs);

} // namespace tarvio

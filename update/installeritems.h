#pragma once

#include <QByteArray>
#include <QString>
#include <optional>
#include <variant>

namespace tarvio {

// What a mounted volume or a download offers to install, and the copy into
// ~/Applications.
namespace InstallerItems {

// The first bytes of a file: an ELF program carrying the AppImage type-2
// mark ("AI" and 2 at offset 8).
bool isAppImageHeader(const QByteArray& head);
// A Debian package: an ar archive whose first member is "debian-binary".
bool isDebHeader(const QByteArray& head);
// Top-level regular ".AppImage" files with the type-2 header, in listing
// order; else the first top-level ".deb". Links are never offered.
std::optional<QString> installCandidate(const QString& volume);
// Packages, and items whose name says installer or setup, open in their
// own installer instead of being copied.
bool opensInstead(const QString& path);
// ~/Applications/<name> (made when missing).
QString applicationsFolder(const QString& home = {});

enum class CopyOutcome { copied, alreadyInstalled };
// Copies `source` to `destination` through a hidden ".tarvio-install-<UUID>"
// beside it, then makes it executable. A destination that exists before or
// appears during the copy is left alone. The error text on failure; the
// hidden copy never stays.
std::variant<CopyOutcome, QString> copy(const QString& source, const QString& destination);

} // namespace InstallerItems

} // namespace tarvio

#pragma once

#include <QString>
#include <QStringList>
#include <optional>

namespace tarvio {

// The settings guide's walk: the pages it visits, where it stands and where
// Back and Next lead. It keeps nothing; every answer comes from the listed
// pages and the selected page.
namespace settingsguide {

// The listed pages without "Features", "Permissions" and "About", in order.
QStringList pages(const QStringList& sidebarPages);
// Index of the page among the guide pages; 0 outside them.
int position(const QStringList& guide, const QString& page);
// "3 / 12": position plus one, of the count; never translated.
QString counter(int position, int count);
bool showsBack(int position);
bool onLastPage(int position, int count);
// The page Back selects; nullopt when there is no Back.
std::optional<QString> back(const QStringList& guide, const QString& page);
// The page Next selects; nullopt on the last page, where the button is
// Done and closes the guide.
std::optional<QString> next(const QStringList& guide, const QString& page);

} // namespace settingsguide

} // namespace tarvio

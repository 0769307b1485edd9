#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

namespace tarvio::shelfview {

struct ShelfCard {
    qsizetype count = 0;
    QString caption;         // the newest file's name (data), or "Drop files here"
    bool captionIsKey = true;
    bool operator==(const ShelfCard&) const = default;
};
// `paths` newest first, as the shelf keeps them.
ShelfCard shelfCard(const QStringList& paths);

// The type every drag out of the shelf carries, by which the island window
// knows its own drags and does not take the file again.
inline constexpr auto shelfItemType = "com.orbiquellanta.tarvio.shelf-item";

enum class ShelfState { drop, list, empty };
// A file drag over the island wins over both the list and the empty state.
ShelfState shelfState(bool fileDropTargeted, int itemCount);

struct ShelfOutline {
    double opacity = 0.06;
    double lineWidth = 0.7;
    double dashOn = 0; // 0: solid
    double dashOff = 0;
};
ShelfOutline shelfOutline(bool fileDropTargeted, bool fileDropPreview);
double shelfFillOpacity(bool fileDropTargeted);

// The tile's name: the path's last component, as it stands.
QString shelfFileName(const QString& path);
// English; the reveal button is disabled for a file that is gone.
QString revealLabel(bool fileExists);

// A drag's formats, in order: the file address as text/uri-list (for other
// programs) and the shelf's own type with no data.
QList<QPair<QString, QByteArray>> shelfDragFormats(const QString& path);

// A symbol for a tile whose file has no icon of its own, by MIME type name.
QString shelfFileSymbol(const QString& mimeType);

} // namespace tarvio::shelfview

#include "features/shelf/qml/shelfrules.h"

#include <QFileInfo>
#include <QUrl>

namespace tarvio::shelfview {

ShelfCard shelfCard(const QStringList& paths)
{
    ShelfCard card;
    card.count = paths.size();
    if (paths.isEmpty()) {
        card.caption = QStringLiteral("Drop files here");
        return card;
    }
    card.caption = QFileInfo(paths.first()).fileName();
    card.captionIsKey = false;
    return card;
}

ShelfState shelfState(bool fileDropTargeted, int itemCount)
{
    if (fileDropTargeted)
        return ShelfState::drop;
    return itemCount > 0 ? ShelfState::list : ShelfState::empty;
}

ShelfOutline shelfOutline(bool fileDropTargeted, bool fileDropPreview)
{
    if (fileDropTargeted && fileDropPreview)
        return {0.40, 1.5, 6, 5};
    return {};
}

double shelfFillOpacity(bool fileDropTargeted) { return fileDropTargeted ? 0.055 : 0.02; }

QString shelfFileName(const QString& path)
{
    QString p = path;
    while (p.size() > 1 && p.endsWith(QLatin1Char('/')))
        p.chop(1);
    const qsizetype slash = p.lastIndexOf(QLatin1Char('/'));
    return slash < 0 || p.size() == 1 ? p : p.mid(slash + 1);
}

QString revealLabel(bool fileExists)
{
    return fileExists ? QStringLiteral("Reveal in Finder") : QStringLiteral("File no longer exists");
}

QList<QPair<QString, QByteArray>> shelfDragFormats(const QString& path)
{
    return {{QStringLiteral("text/uri-list"), QUrl::fromLocalFile(path).toEncoded() + "\r\n"},
            {QString::fromLatin1(shelfItemType), QByteArray()}};
}

QString shelfFileSymbol(const QString& mimeType)
{
    if (mimeType == QLatin1String("inode/directory"))
        return QStringLiteral("folder");
    if (mimeType.startsWith(QLatin1String("image/")))
        return QStringLiteral("photo");
    if (mimeType.startsWith(QLatin1String("audio/")))
        return QStringLiteral("music.note");
    if (mimeType.startsWith(QLatin1String("video/")))
        return QStringLiteral("video");
    if (mimeType.startsWith(QLatin1String("text/")))
        return QStringLiteral("note.text");
    if (mimeType.contains(QLatin1String("zip")) || mimeType.contains(QLatin1String("tar"))
        || mimeType.contains(QLatin1String("compressed")))
        return QStringLiteral("shippingbox");
    return QStringLiteral("doc.on.doc");
}

} // namespace tarvio::shelfview

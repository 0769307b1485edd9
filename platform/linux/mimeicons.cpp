#include "platform/linux/mimeicons.h"

#include <QBuffer>
#include <QIcon>
#include <QMimeDatabase>
#include <QPixmap>

namespace tarvio {

QByteArray mimeIconPng(const QString& path, int pixels)
{
    static const QMimeDatabase mimes;
    const QMimeType type = mimes.mimeTypeForFile(path, QMimeDatabase::MatchExtension);
    QIcon icon = QIcon::fromTheme(type.iconName());
    if (icon.isNull())
        icon = QIcon::fromTheme(type.genericIconName());
    if (icon.isNull())
        return {};
    const QPixmap pixmap = icon.pixmap(QSize(pixels, pixels));
    QByteArray png;
    QBuffer buffer(&png);
    if (pixmap.isNull() || !buffer.open(QIODevice::WriteOnly) || !pixmap.save(&buffer, "PNG"))
        return {};
    return png;
}

} // namespace tarvio

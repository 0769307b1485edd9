#include "settings/controls/settingsguide.h"

namespace tarvio::settingsguide {

QStringList pages(const QStringList& sidebarPages)
{
    QStringList out;
    for (const QString& p : sidebarPages)
        if (p != QLatin1String("Features") && p != QLatin1String("Permissions") && p != QLatin1String("About"))
            out << p;
    return out;
}

int position(const QStringList& guide, const QString& page)
{
    const qsizetype i = guide.indexOf(page);
    return i < 0 ? 0 : int(i);
}

QString counter(int position, int count)
{
    return QString::number(position + 1) + QStringLiteral(" / ") + QString::number(count);
}

bool showsBack(int position) { return position >= 1; }
bool onLastPage(int position, int count) { return position + 1 == count; }

std::optional<QString> back(const QStringList& guide, const QString& page)
{
    const int p = position(guide, page);
    if (!showsBack(p) || p - 1 >= guide.size())
        return std::nullopt;
    return guide[p - 1];
}

std::optional<QString> next(const QStringList& guide, const QString& page)
{
    const int p = position(guide, page);
    if (guide.isEmpty() || onLastPage(p, int(guide.size())))
        return std::nullopt;
    return guide[p + 1];
}

} // namespace tarvio::settingsguide

#include "island/panel/panellayout.h"

#include <algorithm>

namespace tarvio::panel {

PanelInsets panelInsets(bool attached, double notchHeight)
{
    PanelInsets in;
    in.notchSpacer = attached ? notchHeight + 19 : 0;
    in.headerPadding = attached ? 28.5 : 16;
    in.contentPadding = attached ? 30.5 : 18;
    return in;
}

bool tabFillsAvailableHeight(IslandTab tab) { return tab != IslandTab::settings && tab != IslandTab::music; }

bool contentFills(IslandTab tab, bool commandPaletteOpen) { return tabFillsAvailableHeight(tab) && !commandPaletteOpen; }

QString scrollIdentity(IslandTab tab) { return QStringLiteral("tab-") + rawValue(tab); }

double musicTabContentHeight(bool attached, double notchHeight, double expandedHeight, bool hasLyrics)
{
    const double top = attached ? notchHeight + 18 : 0;
    const double h = std::max(expandedHeight - top - 54, 120.0);
    return hasLyrics ? h : std::min(h, 220.0);
}

double tourContentTop(bool attached, double notchHeight) { return attached ? notchHeight + 18 + 30 + 12 : 42; }

QString chosenPopover(const PopoverFlags& f)
{
    if (f.battery)
        return QStringLiteral("battery");
    if (f.statistics)
        return QStringLiteral("statistics");
    if (f.volume)
        return QStringLiteral("volume");
    if (f.microphones)
        return QStringLiteral("microphones");
    if (f.caffeine)
        return QStringLiteral("caffeine");
    return {};
}

double popoverWidth(const QString& id)
{
    static const QHash<QString, double> widths{{QStringLiteral("battery"), 320},
                                               {QStringLiteral("statistics"), 250},
                                               {QStringLiteral("volume"), 240},
                                               {QStringLiteral("microphones"), 300},
                                               {QStringLiteral("caffeine"), 230}};
    return widths.value(id, 0);
}

std::optional<PopoverPlacement> placePopover(const PopoverFlags& flags, const QHash<QString, QRectF>& anchors,
                                             QSizeF panel, bool attached)
{
    const QString id = chosenPopover(flags);
    const auto anchor = anchors.find(id);
    if (id.isEmpty() || anchor == anchors.end())
        return std::nullopt;
    const double w = popoverWidth(id);
    const double inset = attached ? 30.5 : 18;
    PopoverPlacement p;
    p.id = id;
    p.width = w;
    // The right edge follows the action's; the left side inset wins when
    // the panel is too narrow for both.
    p.x = std::max(inset, std::min(anchor->right() - w, panel.width() - inset - w));
    p.y = anchor->bottom() + 6;
    p.availableHeight = std::max(panel.height() - p.y - 18, 1.0);
    return p;
}

} // namespace tarvio::panel

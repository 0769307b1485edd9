#include "model/geometry/islandmetrics.h"

#include "model/homewidgetgrid.h"
#include "model/tarviosettings.h"
#include "platform/base/saturating.h"

#include <algorithm>
#include <cmath>

namespace tarvio {

namespace IslandMetrics {

double extraMiniBadgeWidth(qsizetype liveCount, bool overflowExpanded)
{
    const qsizetype extras = std::max<qsizetype>(liveCount - 1, 0);
    const qsizetype shown = overflowExpanded ? extras : std::min<qsizetype>(extras, visibleExtras);
    const qsizetype badges = extras > visibleExtras ? shown + 1 : shown;
    return double(badges) * extraBadgeWidth;
}

Widths widths(const NotchGeometry& notch, bool attached, bool hasLiveActivity, double badgeWidth)
{
    const double surface = notch.baseWidth(attached) + (hasLiveActivity ? NotchGeometry::liveActivityExtension : 0);
    const double room = notch.screenFrame.width - NotchGeometry::screenMargin - badgeWidth;
    return {surface, surface + badgeWidth, std::min(surface, room) + badgeWidth};
}

double naturalContentHeight(const TabContent& c)
{
    switch (c.tab) {
    case IslandTab::home:
        return std::max(c.homeGridHeight + 84, minimumContentHeight);
    case IslandTab::settings:
    case IslandTab::quickSearch:
    case IslandTab::todos:
        return 205;
    case IslandTab::music:
        return 240;
    case IslandTab::focus:
        return 332;
    case IslandTab::shelf:
        return 235;
    case IslandTab::clipboard:
        if (c.textClips + c.imageClips == 0)
            return 240;
        return std::max(133 + 50 * double(c.textClips) + 60 * double(c.imageClips), 240.0);
    case IslandTab::notes:
    case IslandTab::assistant:
    case IslandTab::terminal:
        return 330;
    case IslandTab::tools:
        return 220;
    case IslandTab::parlo:
        return 300;
    case IslandTab::quickSettings:
        return c.textScale * 168 + 206;
    case IslandTab::emoji:
        return 305;
    case IslandTab::translate:
        return 350;
    case IslandTab::packages:
    case IslandTab::activity:
    case IslandTab::usage:
    case IslandTab::stocks:
    case IslandTab::launcher:
    case IslandTab::appleShortcuts:
        return 250;
    }
    return minimumContentHeight;
}

double expandedContentHeight(double panelHeight, bool dynamicHeight, const TabContent& content)
{
    const double base = clampFinite(panelHeight, minimumContentHeight, maximumContentHeight, minimumContentHeight);
    if (!dynamicHeight)
        return base;
    // A NaN natural height (a broken text scale) falls to the floor.
    const double natural = naturalContentHeight(content);
    return std::min(base, std::isnan(natural) ? minimumContentHeight : std::max(natural, minimumContentHeight));
}

QList<HomeWidget> homeWidgets(const QStringList& order)
{
    QList<HomeWidget> widgets;
    for (const QString& raw : order)
        if (auto w = homeWidgetFromRawValue(raw))
            widgets.append(*w);
    return widgets;
}

HomeWidgetSize widgetSize(const TarvioSettings& s, HomeWidget widget, qint64 columns)
{
    const auto it = s.homeWidgetSizes.find(rawValue(widget));
    const HomeWidgetSize size = it != s.homeWidgetSizes.end() ? it->second : HomeWidgetSize::defaultFor(widget);
    return size.constrained(widget, columns);
}

double openPanelWidth(const TarvioSettings& s, const NotchGeometry& notch, bool attached)
{
    const IslandSizing sizing = IslandSizing::from(s);
    return notch.openWidth(sizing.panelWidth, attached, sizing.minimalScale);
}

qint64 homeColumnCount(const TarvioSettings& s, const NotchGeometry& notch, bool attached)
{
    const double available = openPanelWidth(s, notch, attached) - (attached ? 61 : 36);
    return HomeWidgetGridGeometry::columnCount(available, saturatingInt(s.homeColumns), s.homeCardWidth);
}

double homeGridHeight(const TarvioSettings& s, qint64 columns)
{
    QList<HomeWidgetSize> sizes;
    for (HomeWidget w : homeWidgets(s.homeWidgetOrder))
        sizes.append(widgetSize(s, w, columns));
    return HomeWidgetGridGeometry::placements(sizes, columns, 1, s.homeCardHeight, 10).height;
}

QStringList withWidget(QStringList order, HomeWidget widget, bool enabled)
{
    const QString raw = rawValue(widget);
    order.removeAll(raw);
    if (enabled && order.size() < HomeWidgetSize::maxWidgets)
        order.append(raw);
    return order;
}

std::optional<QStringList> movedWidget(QStringList order, const QString& source, const QString& target)
{
    if (source == target || !order.contains(source) || !order.contains(target))
        return std::nullopt;
    order.removeAll(source);
    order.insert(order.indexOf(target), source);
    return order;
}

} // namespace IslandMetrics

} // namespace tarvio

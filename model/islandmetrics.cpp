#include "model/islandmetrics.h"

#include "model/homewidgetgrid.h"
#include "model/tarviosettings.h"
#include "platform/base/saturating.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace tarvio {

namespace IslandMetrics {

double extraMiniBadgeWidth(qsizetype liveCount, bool overflowExpanded)
{
    const qsizetype extras = std::max<qsizetype>(liveCount - 1, 0);
    const qsizetype shown = overflowExpanded ? extras : std::min<qsizetype>(extras, visibleExtras);
    const qsizetype badges = extras > visibleExtras ? shown + 1 : shown;
    return double(badges) * extraBadgeWidth;
}

double baseWidth(bool attached, double notchWidth) { return attached ? notchWidth : floatingBaseWidth; }

Widths widths(double base, bool hasLiveActivity, double badgeWidth, double screenWidth)
{
    const double surface = base + (hasLiveActivity ? liveActivityExtension : 0);
    return {surface, surface + badgeWidth, std::min(surface, screenWidth - previewMargin - badgeWidth) + badgeWidth};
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

double openPanelWidth(const TarvioSettings& s, const NotchFrame& notch, bool attached)
{
    const double screenWidth = notch.screenFrame.width;
    const double scale = s.minimalInterface ? clampFinite(s.minimalScale, 0.65, 1, 1) : 1.0;
    double wanted = attached ? std::max(942.0, s.panelWidth) + 25 : std::max(354.0, s.panelWidth);
    const double smallest = attached ? notch.notchWidth + 120 : 290;
    wanted = std::min(screenWidth - 32, wanted);
    return std::min(std::max(smallest, wanted * scale), std::max(1.0, screenWidth - 32));
}

qint64 homeColumnCount(const TarvioSettings& s, const NotchFrame& notch, bool attached)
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

namespace {

std::optional<qint64> signedHex(QStringView s)
{
    bool negative = false;
    if (!s.isEmpty() && (s.front() == QLatin1Char('+') || s.front() == QLatin1Char('-'))) {
        negative = s.front() == QLatin1Char('-');
        s = s.mid(1);
    }
    if (s.isEmpty())
        return std::nullopt;
    // Accumulated as a negative number so the most negative value fits.
    qint64 value = 0;
    for (QChar c : s) {
        int digit;
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
            digit = c.unicode() - '0';
        else if (c >= QLatin1Char('a') && c <= QLatin1Char('f'))
            digit = c.unicode() - 'a' + 10;
        else if (c >= QLatin1Char('A') && c <= QLatin1Char('F'))
            digit = c.unicode() - 'A' + 10;
        else
            return std::nullopt;
        if (value < (std::numeric_limits<qint64>::min() + digit) / 16)
            return std::nullopt;
        value = value * 16 - digit;
    }
    if (!negative) {
        if (value == std::numeric_limits<qint64>::min())
            return std::nullopt;
        value = -value;
    }
    return value;
}

} // namespace

QString SrgbColor::name() const
{
    const auto channel = [](double v) { return std::clamp<int>(saturatingRound<int>(v * 255), 0, 255); };
    return QStringLiteral("#%1%2%3")
        .arg(channel(red), 2, 16, QLatin1Char('0'))
        .arg(channel(green), 2, 16, QLatin1Char('0'))
        .arg(channel(blue), 2, 16, QLatin1Char('0'))
        .toUpper();
}

SrgbColor colorFromHex(const QString& text)
{
    const qint64 value = signedHex(QStringView(text).mid(std::min<qsizetype>(1, text.size()))).value_or(0x87E7D6);
    const auto byte = [value](int shift) { return double((value >> shift) & 0xFF) / 255.0; };
    return {byte(16), byte(8), byte(0), 1};
}

FontDesign interfaceFontDesign(const QString& fontStyle)
{
    if (fontStyle == QLatin1String("Rounded"))
        return FontDesign::rounded;
    if (fontStyle == QLatin1String("Serif"))
        return FontDesign::serif;
    if (fontStyle == QLatin1String("Monospaced"))
        return FontDesign::monospaced;
    return FontDesign::standard;
}

QString rawValue(FontDesign design)
{
    switch (design) {
    case FontDesign::rounded:
        return QStringLiteral("rounded");
    case FontDesign::serif:
        return QStringLiteral("serif");
    case FontDesign::monospaced:
        return QStringLiteral("monospaced");
    case FontDesign::standard:
        break;
    }
    return QStringLiteral("default");
}

Qt::LayoutDirection contentDirection(const QString& resolvedLanguage)
{
    return resolvedLanguage == QLatin1String("ar") ? Qt::RightToLeft : Qt::LeftToRight;
}

SrgbColor accentColor(const TarvioSettings& s)
{
    if (s.monochromeUI)
        return {0.72, 0.72, 0.72, 1};
    return colorFromHex(s.accent);
}

} // namespace tarvio

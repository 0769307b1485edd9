#include "model/homewidget.h"

#include "model/settingscoding.h"

#include <algorithm>
#include <array>

namespace tarvio {

namespace {

struct WidgetInfo {
    HomeWidget widget;
    const char* raw;
    const char* title;
    const char* symbol;
    const char* color;
    const char* detail;
};

constexpr std::array<WidgetInfo, 15> kWidgets{{
    {HomeWidget::media, "media", "Now playing", "music.note", "red", "Control audio and video from the system media player."},
    {HomeWidget::weather, "weather", "Weather", "cloud.sun.fill", "white", "Show local conditions on the home panel."},
    {HomeWidget::calendar, "calendar", "Next", "calendar.badge.clock", "pink", "See upcoming events on the home panel."},
    {HomeWidget::camera, "camera", "Camera", "video.fill", "green", "Open a live camera preview from the home panel."},
    {HomeWidget::battery, "battery", "Battery", "battery.100percent", "green", "Keep battery level and charging status nearby."},
    {HomeWidget::system, "system", "System", "cpu", "orange", "See system usage and device status on Home."},
    {HomeWidget::shelf, "shelf", "File shelf", "tray.full.fill", "cyan", "Keep files close and move them between apps."},
    {HomeWidget::focus, "focus", "Focus timer", "timer", "orange", "Run a timer, stopwatch and Pomodoro sessions."},
    {HomeWidget::volume, "volume", "System volume", "speaker.wave.3.fill", "blue", "Show a compact island control when system volume changes."},
    {HomeWidget::clipboard, "clipboard", "Clipboard", "doc.on.clipboard", "purple", "Search and pin copied text on this Mac."},
    {HomeWidget::notes, "notes", "Quick notes", "square.and.pencil", "yellow", "Write and reopen notes from the island."},
    {HomeWidget::assistant, "assistant", "Your AI", "sparkles", "purple", "Use the configured AI provider in the island."},
    {HomeWidget::stopwatch, "stopwatch", "Stopwatch", "stopwatch", "orange", "Keep a stopwatch available on the home panel."},
    {HomeWidget::tools, "tools", "Calculator", "plus.forwardslash.minus", "green", "Open the calculator, stopwatch and quick tools."},
    {HomeWidget::spaces, "spaces", "Spaces", "rectangle.3.group", "indigo", "Switch between desktops and rename Spaces from the home panel."},
}};

const WidgetInfo& info(HomeWidget w) { return kWidgets[static_cast<size_t>(w)]; }

} // namespace

const QList<HomeWidget>& allHomeWidgets()
{
    static const QList<HomeWidget> all = [] {
        QList<HomeWidget> l;
        for (const auto& w : kWidgets)
            l.append(w.widget);
        return l;
    }();
    return all;
}

QString rawValue(HomeWidget widget) { return QString::fromLatin1(info(widget).raw); }

std::optional<HomeWidget> homeWidgetFromRawValue(const QString& raw)
{
    for (const auto& w : kWidgets)
        if (raw == QLatin1String(w.raw))
            return w.widget;
    return std::nullopt;
}

QString title(HomeWidget widget) { return QString::fromUtf8(info(widget).title); }
QString detail(HomeWidget widget) { return QString::fromUtf8(info(widget).detail); }
QString symbolName(HomeWidget widget) { return QString::fromLatin1(info(widget).symbol); }
QString colorName(HomeWidget widget) { return QString::fromLatin1(info(widget).color); }

HomeWidgetSize HomeWidgetSize::defaultFor(HomeWidget widget) { return {1, minimumRows(widget)}; }

qint64 HomeWidgetSize::minimumRows(HomeWidget widget) { return widget == HomeWidget::media ? 2 : 1; }

HomeWidgetSize HomeWidgetSize::constrained(HomeWidget widget, qint64 maximumColumns) const
{
    // The upper column bound comes last, so the card is never wider than the grid.
    qint64 c = std::max<qint64>(columns, 1);
    c = std::min(c, maximumColumns);
    qint64 r = std::max(rows, minimumRows(widget));
    r = std::min<qint64>(r, 4);
    return {c, r};
}

HomeWidgetSize steppedWidgetSize(HomeWidget widget, std::optional<HomeWidgetSize> stored, int columnStep,
                                 int rowStep, qint64 gridColumns)
{
    const HomeWidgetSize from = stored.value_or(HomeWidgetSize::defaultFor(widget));
    HomeWidgetSize to;
    to.columns = std::min(std::max(from.columns + columnStep, qint64(1)), std::max(gridColumns, qint64(1)));
    to.rows = std::min(std::max(from.rows + rowStep, HomeWidgetSize::minimumRows(widget)), qint64(4));
    return to;
}

HomeWidgetSize homeWidgetSizeFromJson(const nlohmann::json& j)
{
    coding::requireObject(j, "home widget size");
    HomeWidgetSize s;
    s.columns = coding::toInteger(coding::required(j, "columns"), "columns");
    s.rows = coding::toInteger(coding::required(j, "rows"), "rows");
    return s;
}

nlohmann::json toJson(const HomeWidgetSize& size)
{
    return {{"columns", static_cast<std::int64_t>(size.columns)}, {"rows", static_cast<std::int64_t>(size.rows)}};
}

} // namespace tarvio

#pragma once

#include <QList>
#include <QString>
#include <map>
#include <nlohmann/json_fwd.hpp>
#include <optional>

namespace tarvio {

enum class HomeWidget {
    media,
    weather,
    calendar,
    camera,
    battery,
    system,
    shelf,
    focus,
    volume,
    clipboard,
    notes,
    assistant,
    stopwatch,
    tools,
    spaces,
};

const QList<HomeWidget>& allHomeWidgets();
QString rawValue(HomeWidget widget);
std::optional<HomeWidget> homeWidgetFromRawValue(const QString& raw);
QString title(HomeWidget widget);
QString detail(HomeWidget widget);
QString symbolName(HomeWidget widget);
QString colorName(HomeWidget widget); // a standard named colour: "red", "indigo", ...

// A card's size in grid cells. Stored as is; limits apply when it is used.
struct HomeWidgetSize {
    qint64 columns = 1;
    qint64 rows = 1;

    static constexpr int maxWidgets = 12;
    static HomeWidgetSize defaultFor(HomeWidget widget); // 1 x 1, media 1 x 2
    static qint64 minimumRows(HomeWidget widget);        // 2 for media, else 1
    HomeWidgetSize constrained(HomeWidget widget, qint64 maximumColumns) const;

    bool operator==(const HomeWidgetSize&) const = default;
};

using HomeWidgetSizeMap = std::map<QString, HomeWidgetSize>;

// A card's size after one stepper press, from the stored size (else the
// default): columns within 1 … the grid's columns, rows within the widget's
// minimum … 4.
HomeWidgetSize steppedWidgetSize(HomeWidget widget, std::optional<HomeWidgetSize> stored, int columnStep,
                                 int rowStep, qint64 gridColumns);

// Both members are required integers; otherwise SettingsDecodeError.
HomeWidgetSize homeWidgetSizeFromJson(const nlohmann::json& j);
nlohmann::json toJson(const HomeWidgetSize& size);

} // namespace tarvio

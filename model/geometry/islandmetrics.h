#pragma once

#include "model/geometry/notchgeometry.h"
#include "model/homewidget.h"
#include "model/islandtab.h"

#include <QList>
#include <QStringList>
#include <optional>

namespace tarvio {

struct TarvioSettings;

// The island's layout numbers as pure functions; AppModel feeds them its
// state, the shell and the views read the results through the model.
namespace IslandMetrics {

constexpr double extraBadgeWidth = 84;
constexpr int visibleExtras = 3;
constexpr double minimumContentHeight = 205;
constexpr double maximumContentHeight = 700;

// Badges beside the active activity for `liveCount` live activities: three
// and an overflow badge (or all and the overflow badge when expanded) once
// there are four extras or more.
double extraMiniBadgeWidth(qsizetype liveCount, bool overflowExpanded);

struct Widths {
    double compactSurface = 0; // the surface carrying the active activity
    double collapsed = 0;      // with the badges
    double preview = 0;        // never past the screen less margin and badges
    bool operator==(const Widths&) const = default;
};
Widths widths(const NotchGeometry& notch, bool attached, bool hasLiveActivity, double badgeWidth);

// Natural height of a tab's content when the panel follows its content.
struct TabContent {
    IslandTab tab = IslandTab::home;
    double homeGridHeight = 0;
    qsizetype textClips = 0;
    qsizetype imageClips = 0;
    double textScale = 1;
};
double naturalContentHeight(const TabContent& content);
// panelHeight (205…700, non-finite as 205) is the ceiling; with dynamic
// height the tab's natural height, at least 205, decides below it.
double expandedContentHeight(double panelHeight, bool dynamicHeight, const TabContent& content);

// Home grid: the cards on the grid in stored order (unknown names skipped,
// duplicates kept), their sizes and the columns at the open panel's width.
QList<HomeWidget> homeWidgets(const QStringList& order);
HomeWidgetSize widgetSize(const TarvioSettings& settings, HomeWidget widget, qint64 columns);
double openPanelWidth(const TarvioSettings& settings, const NotchGeometry& notch, bool attached);
qint64 homeColumnCount(const TarvioSettings& settings, const NotchGeometry& notch, bool attached);
double homeGridHeight(const TarvioSettings& settings, qint64 columns);
// The order after switching a card on or off; a 13th card is not added.
QStringList withWidget(QStringList order, HomeWidget widget, bool enabled);
// The order with `source` moved just before `target`; nullopt when the move
// is impossible (same card, or either is not on the grid).
std::optional<QStringList> movedWidget(QStringList order, const QString& source, const QString& target);

} // namespace IslandMetrics

} // namespace tarvio

#pragma once

#include <QString>
#include <optional>

namespace tarvio::infocards {

// Texts are English keys unless a field says it comes from data; the view
// translates the keys and shows data as plain text.

struct CalendarCard {
    bool hasEvent = false;
    QString title;  // data
    bool hasTime = false;
    QString symbol; // for the empty card
    QString caption;
    bool operator==(const CalendarCard&) const = default;
};
CalendarCard calendarCard(const std::optional<QString>& nextTitle, bool hasStart, bool needsPermission);

// The weather button's accessibility text from the translated parts.
QString weatherAccessibleName(const QString& weather, const QString& condition);

} // namespace tarvio::infocards

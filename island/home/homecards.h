#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <optional>

namespace tarvio::homecards {

// Texts are English keys unless a field says it comes from data; the view
// translates the keys and shows data as plain text.

struct BatteryCard {
    QString charge; // "—" without a reading, else "57%"
    QString status; // "Charging" or "Battery"
    bool operator==(const BatteryCard&) const = default;
};
BatteryCard batteryCard(std::optional<int> percent, bool charging);

struct ShelfCard {
    qsizetype count = 0;
    QString caption;         // the newest file's name (data), or "Drop files here"
    bool captionIsKey = true;
    bool operator==(const ShelfCard&) const = default;
};
// `paths` newest first, as the shelf keeps them.
ShelfCard shelfCard(const QStringList& paths);

// The whole percent, cut: 0.456 reads "45%".
QString volumePercent(double level);

struct LinkBody {
    QString text;
    bool isKey = true;
    bool operator==(const LinkBody&) const = default;
};
LinkBody clipboardBody(const std::optional<QString>& newestClip);
LinkBody notesBody(const std::optional<QString>& firstNote);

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

enum class CameraLayer { closed, preview, noAccess };
CameraLayer cameraLayer(bool showMirror, bool authorized);

} // namespace tarvio::homecards

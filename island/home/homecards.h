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

struct FocusCard {
    QString title;  // "Break" or the widget's title
    QString symbol;
    QString time;   // "%02d:%02d", rounded up
    QString status;
    bool operator==(const FocusCard&) const = default;
};
FocusCard focusCard(bool pomodoro, bool isBreak, bool started, bool hasEnd, double remaining);

// The whole percent, cut: 0.456 reads "45%".
QString volumePercent(double level);

// Seconds shown by the stopwatch card at `now`: the paused total plus the
// running stretch (never negative).
double stopwatchSeconds(double elapsed, const std::optional<QDateTime>& started, const QDateTime& now);
// "%02d:%02d.%01d", minutes past 59 not wrapped: 3723.45 s reads "62:03.4".
QString stopwatchTime(double seconds);

struct LinkBody {
    QString text;
    bool isKey = true;
    bool operator==(const LinkBody&) const = default;
};
LinkBody clipboardBody(const std::optional<QString>& newestClip);
LinkBody notesBody(const std::optional<QString>& firstNote);

enum class CameraLayer { closed, preview, noAccess };
CameraLayer cameraLayer(bool showMirror, bool authorized);

} // namespace tarvio::homecards

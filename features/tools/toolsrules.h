#pragma once

#include <QDateTime>
#include <QString>
#include <optional>

namespace tarvio::tools {

// Seconds shown by the stopwatch card at `now`: the paused total plus the
// running stretch (never negative).
double stopwatchSeconds(double elapsed, const std::optional<QDateTime>& started, const QDateTime& now);
// "%02d:%02d.%01d", minutes past 59 not wrapped: 3723.45 s reads "62:03.4".
QString stopwatchTime(double seconds);

} // namespace tarvio::tools

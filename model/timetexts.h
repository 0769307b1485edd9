#pragma once

#include <QString>

namespace tarvio::islandtime {

// Clock texts of the closed island: ASCII digits, never translated. A value
// that is not finite reads as zero.

// Countdowns: seconds rounded up, "%02d:%02d", minutes not wrapped into hours.
QString duration(double seconds);
// The stopwatch: seconds truncated, "%d:%02d".
QString stopwatchDuration(double seconds);
// Keep-awake, which may run past an hour: "%d:%02d" or "%d:%02d:%02d".
QString awakeFormatted(double seconds);

} // namespace tarvio::islandtime

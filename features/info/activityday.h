#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>

namespace tarvio::activityday {

// The day key of statistics and usage records: the local calendar day,
// "%04d-%02d-%02d".
inline QString dateKey(const QDateTime& moment)
{
    const QDate day = moment.toLocalTime().date();
    return QString::asprintf("%04d-%02d-%02d", day.year(), day.month(), day.day());
}

} // namespace tarvio::activityday

#pragma once

#include <QDateTime>
#include <QString>

namespace tarvio::timer {

// The day's narrow weekday symbol ("M") and its abbreviated date ("Jun 3,
// 2025") in the locale's own forms, from ICU.
QString narrowWeekday(const QDateTime& day, const QString& locale);
QString abbreviatedDate(const QDateTime& day, const QString& locale);

} // namespace tarvio::timer

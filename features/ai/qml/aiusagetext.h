#pragma once

#include <QDateTime>
#include <QLocale>
#include <QString>
#include <cstdint>
#include <optional>

namespace tarvio::aiusagetext {

// The usage views' numbers and dates, in the given locale's own forms.
// A token count with the locale's grouping: "12,345".
QString count(std::int64_t value, const QLocale& locale = QLocale::system());
// Any number the way the locale writes it, as the budget field shows it.
QString number(double value, const QLocale& locale = QLocale::system());
// The locale's reading of a typed number; nothing when it is not one.
std::optional<double> parseNumber(const QString& text, const QLocale& locale = QLocale::system());
// A reset time: abbreviated date and short time ("Dec 15, 2026, 5:00 PM").
QString dateAndTime(const QDateTime& moment, const QLocale& locale = QLocale::system());
// A time of day alone, short ("5:00 PM").
QString timeOfDay(const QDateTime& moment, const QLocale& locale = QLocale::system());

} // namespace tarvio::aiusagetext

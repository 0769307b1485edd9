#include "features/timer/weekdays.h"

#include <unicode/datefmt.h>
#include <unicode/smpdtfmt.h>
#include <unicode/unistr.h>
#include <memory>

namespace tarvio::timer {

namespace {

QString format(icu::DateFormat* f, const QDateTime& day)
{
    if (!f || !day.isValid())
        return {};
    icu::UnicodeString out;
    f->format(static_cast<UDate>(day.toMSecsSinceEpoch()), out);
    return QString(reinterpret_cast<const QChar*>(out.getBuffer()), out.length());
}

} // namespace

QString narrowWeekday(const QDateTime& day, const QString& locale)
{
    UErrorCode status = U_ZERO_ERROR;
    const icu::Locale loc(locale.toUtf8().constData());
    icu::SimpleDateFormat f(icu::UnicodeString(u"EEEEE"), loc, status);
    if (U_FAILURE(status))
        return {};
    return format(&f, day);
}

QString abbreviatedDate(const QDateTime& day, const QString& locale)
{
    const icu::Locale loc(locale.toUtf8().constData());
    std::unique_ptr<icu::DateFormat> f(icu::DateFormat::createDateInstance(icu::DateFormat::kMedium, loc));
    return format(f.get(), day);
}

} // namespace tarvio::timer

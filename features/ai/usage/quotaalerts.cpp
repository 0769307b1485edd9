#include "features/ai/usage/quotaalerts.h"

#include "model/unreadablevalue.h"

#include "model/islandcontext.h"
#include "model/localizer.h"
#include "model/tarviosettings.h"
#include "platform/base/jsontext.h"
#include "platform/clock.h"
#include "platform/defaults.h"

#include <QLocale>
#include <cfenv>
#include <cmath>
#include <limits>
#include <memory>
#include <nlohmann/json.hpp>
#include <unicode/measfmt.h>
#include <unicode/measunit.h>
#include <unicode/measure.h>
#include <unicode/numfmt.h>

namespace tarvio {
namespace {

constexpr double secondsFrom1970To2001 = 978307200;

icu::Locale currentLocale()
{
    return icu::Locale(QLocale::system().name().toLatin1().constData());
}

QString fromIcu(const icu::UnicodeString& text)
{
    return QString(reinterpret_cast<const QChar*>(text.getBuffer()), text.length());
}

// "%@" placeholders in order, "%%" a percent sign.
QString filled(const QString& format, const QStringList& values)
{
    QString out;
    qsizetype next = 0;
    for (qsizetype i = 0; i < format.size(); ++i) {
        if (format[i] == u'%' && i + 1 < format.size()) {
            if (format[i + 1] == u'@') {
                out += next < values.size() ? values[next++] : QString();
                ++i;
                continue;
            }
            if (format[i + 1] == u'%') {
                out += u'%';
                ++i;
                continue;
            }
        }
        out += format[i];
    }
    return out;
}

} // namespace

AIQuotaAlerts::AIQuotaAlerts(Defaults& defaults, IslandContext& island, Clock& clock)
    : m_defaults(defaults)
    , m_island(island)
    , m_clock(clock)
{
    if (const auto stored = m_defaults.value(QString::fromLatin1(storageKey))) {
        const auto bytes = stored->type() == DefaultsValue::Type::Data ? stored->toData() : std::nullopt;
        if (auto marks = bytes ? decodeMarks(*bytes) : std::nullopt)
            m_policy.marks = std::move(*marks);
        else
            m_unreadable = stored;
    }
}

QByteArray AIQuotaAlerts::encodeMarks(const std::map<std::string, AIQuotaAlertPolicy::Mark>& marks)
{
    nlohmann::json object = nlohmann::json::object();
    for (const auto& [cycle, mark] : marks)
        object[cycle] = {{"stage", mark.stage}, {"expires", secondsSince1970(mark.expires) - secondsFrom1970To2001}};
    return QByteArray::fromStdString(object.dump());
}

std::optional<std::map<std::string, AIQuotaAlertPolicy::Mark>> AIQuotaAlerts::decodeMarks(const QByteArray& bytes)
{
    const auto parsed = jsontext::parse(std::string_view(bytes.constData(), size_t(bytes.size())));
    if (!parsed || !parsed->is_object())
        return std::nullopt;
    std::map<std::string, AIQuotaAlertPolicy::Mark> marks;
    for (const auto& [cycle, value] : parsed->items()) {
        if (!value.is_object())
            return std::nullopt;
        const auto stage = value.find("stage");
        const auto expires = value.find("expires");
        if (stage == value.end() || !stage->is_number_integer() || expires == value.end() || !expires->is_number())
            return std::nullopt;
        marks[cycle] = {stage->get<std::int64_t>(), quotaInstant(expires->get<double>() + secondsFrom1970To2001)};
    }
    return marks;
}

QString AIQuotaAlerts::percentText(double usedPercent)
{
    const int previous = std::fegetround();
    std::fesetround(FE_TONEAREST);
    const double rounded = std::nearbyint(usedPercent); // ties to even
    std::fesetround(previous);
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::NumberFormat> format(icu::NumberFormat::createInstance(currentLocale(), status));
    if (U_FAILURE(status) || !format)
        return QString::number(rounded, 'f', 0);
    format->setMaximumFractionDigits(0);
    icu::UnicodeString text;
    format->format(rounded, text);
    return fromIcu(text);
}

QString AIQuotaAlerts::lengthText(std::int64_t minutes)
{
    // minutes × 60 must fit in 64 bits; anything longer is shown in minutes.
    if (minutes < 0 || minutes > std::numeric_limits<std::int64_t>::max() / 60)
        return QString::number(minutes);
    const std::int64_t days = minutes / 1440, hours = (minutes % 1440) / 60, rest = minutes % 60;
    UErrorCode status = U_ZERO_ERROR;
    icu::MeasureFormat format(currentLocale(), UMEASFMT_WIDTH_NARROW, status);
    std::vector<icu::Measure> parts;
    auto add = [&](std::int64_t n, icu::MeasureUnit* unit) {
        if (n > 0 && U_SUCCESS(status))
            parts.emplace_back(icu::Formattable(double(n)), unit, status);
        else
            delete unit;
    };
    add(days, icu::MeasureUnit::createDay(status));
    add(hours, icu::MeasureUnit::createHour(status));
    add(rest, icu::MeasureUnit::createMinute(status));
    if (parts.empty())
        parts.emplace_back(icu::Formattable(0.0), icu::MeasureUnit::createMinute(status), status);
    icu::UnicodeString text;
    icu::FieldPosition position;
    format.formatMeasures(parts.data(), int32_t(parts.size()), text, position, status);
    if (U_FAILURE(status))
        return QStringLiteral("%1 min").arg(minutes);
    return fromIcu(text);
}

void AIQuotaAlerts::receive(const std::vector<AIQuotaWindow>& windows, QuotaInstant observedAt)
{
    const auto& settings = m_island.settings();
    if (!settings.extra.quotaAlerts || m_island.screenIsLocked())
        return;
    const auto now = quotaInstant(m_clock.now().toMSecsSinceEpoch() / 1000.0);
    const auto window = m_policy.next(windows, observedAt, now);
    if (!window)
        return;
    if (m_unreadable) {
        setAside(m_defaults, QString::fromLatin1(unreadableKey), *m_unreadable);
        m_unreadable.reset();
    }
    m_defaults.setValue(QString::fromLatin1(storageKey), DefaultsValue::data(encodeMarks(m_policy.marks)));

    const QString language = settings.language;
    const QString title = filled(Localizer::translate(QStringLiteral("%@ — %@%% used"), language),
                                 {QString::fromStdString(window->provider), percentText(window->usedPercent)});
    const QString detailFormat = window->usedPercent >= 100 ? QStringLiteral("%@ limit reached — tap to view")
                                                            : QStringLiteral("%@ limit almost reached — tap to view");
    IslandBanner banner;
    banner.title = title;
    banner.detail = filled(Localizer::translate(detailFormat, language), {lengthText(window->minutes)});
    banner.symbol = QStringLiteral("gauge.with.dots.needle.67percent");
    banner.verbatimTitle = true;
    banner.isAIQuota = true;
    banner.destinationTab = IslandTab::usage;
    m_island.showBanner(std::move(banner), false);
}

} // namespace tarvio

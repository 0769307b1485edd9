#include "features/tools/stopwatch.h"

#include "platform/base/jsontext.h"
#include "platform/clock.h"
#include "platform/defaults.h"
#include "platform/storedform.h"

#include <cmath>
#include <nlohmann/json.hpp>

namespace tarvio {

namespace {

double secondsBetween(const QDateTime& from, const QDateTime& to) { return from.msecsTo(to) / 1000.0; }

} // namespace

Stopwatch::Stopwatch(Clock& clock, Defaults& defaults, QObject* parent)
    : QObject(parent)
    , m_clock(clock)
    , m_defaults(defaults)
{
}

double Stopwatch::reading(const QDateTime& at) const
{
    if (!m_started)
        return m_elapsed;
    const double run = secondsBetween(*m_started, at);
    return m_elapsed + (run > 0 ? run : 0);
}

double Stopwatch::reading() const { return reading(m_clock.now()); }

void Stopwatch::restore()
{
    const std::optional<QByteArray> bytes = m_defaults.dataValue(QString::fromLatin1(stateKey));
    if (!bytes)
        return;
    const std::optional<nlohmann::json> parsed = jsontext::parse(std::string_view(bytes->constData(), size_t(bytes->size())));
    if (!parsed || !parsed->is_object())
        return;
    const nlohmann::json& state = *parsed;
    const auto elapsed = state.find("elapsed");
    if (elapsed == state.end() || !elapsed->is_number())
        return;
    const double seconds = elapsed->get<double>();
    if (!std::isfinite(seconds) || seconds < 0)
        return;
    std::optional<QDateTime> started;
    if (const auto s = state.find("started"); s != state.end()) {
        if (!s->is_number())
            return;
        const QDateTime date = storedform::dateFromSecondsSince2001(s->get<double>());
        if (!date.isValid())
            return;
        started = date;
    }
    set(started, seconds);
}

void Stopwatch::toggle()
{
    const QDateTime now = m_clock.now();
    if (!m_started) {
        set(now, m_elapsed);
    } else {
        // A clock set back gives a negative interval, which adds nothing.
        const double run = secondsBetween(*m_started, now);
        set(std::nullopt, m_elapsed + (run > 0 ? run : 0));
    }
    save();
}

void Stopwatch::reset()
{
    set(std::nullopt, 0);
    save();
}

void Stopwatch::save()
{
    nlohmann::json state = {{"elapsed", m_elapsed}};
    if (m_started)
        state["started"] = storedform::secondsSince2001(*m_started);
    const std::string text = state.dump();
    m_defaults.setValue(QString::fromLatin1(stateKey), DefaultsValue::data(QByteArray::fromStdString(text)));
}

void Stopwatch::set(std::optional<QDateTime> started, double elapsed)
{
    if (started == m_started && elapsed == m_elapsed)
        return;
    m_started = started;
    m_elapsed = elapsed;
    Q_EMIT changed();
}

} // namespace tarvio

#include "features/media/mediastate.h"

#include "platform/base/saturating.h"
#include "platform/defaults.h"
#include "platform/storedform.h"

#include <algorithm>
#include <cmath>

namespace tarvio {

bool MediaSnapshot::isAvailable() const
{
    return bundleIdentifier || parentApplicationBundleIdentifier || (title && !title->isEmpty());
}

double MediaSnapshot::position(const QDateTime& at) const
{
    double base = elapsedTimeMicros.value_or(0) / 1'000'000.0;
    if (playing.value_or(false) && timestampEpochMicros) {
        const double elapsed = std::max(0.0, storedform::secondsSince1970(at) - *timestampEpochMicros / 1'000'000.0);
        const double rate = playbackRate ? std::max(0.0, *playbackRate) : 1.0;
        base += rate * elapsed;
    }
    double result = std::isnan(base) ? 0.0 : std::max(0.0, base);
    if (durationMicros) {
        const double duration = *durationMicros / 1'000'000.0;
        if (duration > 0)
            result = std::min(result, duration);
    }
    return result;
}

QString mediaTrackKey(const std::optional<QString>& source, const QString& title, const QString& artist)
{
    if (!source)
        return {};
    return title + QChar(0x1F) + artist;
}

double nextLyricsOffset(double current, double delta)
{
    const double v = current + delta;
    if (!(v >= -10))
        return -10;
    return static_cast<double>(saturatingRound<std::int64_t>(std::min(v, 10.0) * 4)) / 4;
}

namespace {

std::optional<double> numberIn(const nlohmann::json& dict, const QString& key)
{
    const auto it = dict.find(key.toStdString());
    if (it == dict.end() || !it->is_number())
        return std::nullopt;
    return it->get<double>();
}

} // namespace

double LyricsOffsets::offset(const QString& trackKey) const
{
    const auto stored = m_defaults.value(QString::fromLatin1(key));
    const auto dict = stored ? stored->toDictionary() : std::nullopt;
    if (!dict)
        return 0;
    const auto v = numberIn(*dict, trackKey);
    return v && std::isfinite(*v) ? *v : 0;
}

void LyricsOffsets::store(const QString& trackKey, double seconds)
{
    const QString dictKey = QString::fromLatin1(key);
    const QString recentKey = QString::fromLatin1(orderKey);
    nlohmann::json dict = nlohmann::json::object();
    if (const auto stored = m_defaults.value(dictKey)) {
        if (const auto d = stored->toDictionary()) {
            const bool allNumbers = std::all_of(d->begin(), d->end(), [](const nlohmann::json& v) { return v.is_number(); });
            if (allNumbers)
                dict = *d;
        }
    }
    QStringList recent;
    if (const auto stored = m_defaults.value(recentKey)) {
        if (const auto a = stored->toArray())
            for (const auto& item : *a)
                if (item.is_string())
                    recent.append(QString::fromStdString(item.get<std::string>()));
    }

    const std::string k = trackKey.toStdString();
    recent.removeAll(trackKey);
    if (seconds != 0) {
        dict[k] = seconds;
        recent.append(trackKey);
    } else {
        dict.erase(k);
    }

    // Entries the order list does not know are older than every listed one.
    while (dict.size() > static_cast<std::size_t>(maximumTracks)) {
        std::string oldest;
        for (auto it = dict.begin(); it != dict.end(); ++it) {
            if (!recent.contains(QString::fromStdString(it.key()))) {
                oldest = it.key();
                break;
            }
        }
        if (oldest.empty() && !recent.isEmpty())
            oldest = recent.takeFirst().toStdString();
        if (oldest.empty())
            break;
        dict.erase(oldest);
    }
    QStringList kept;
    for (const QString& r : recent)
        if (dict.contains(r.toStdString()))
            kept.append(r);

    nlohmann::json order = nlohmann::json::array();
    for (const QString& r : kept)
        order.push_back(r.toStdString());
    m_defaults.setValue(dictKey, DefaultsValue::dictionary(dict));
    m_defaults.setValue(recentKey, DefaultsValue::array(order));
}

bool isPlainDesktopId(const QString& id)
{
    if (id.isEmpty() || id.size() > 255 || id.contains(QLatin1String("..")))
        return false;
    if (id.front() == QLatin1Char('.') || id.front() == QLatin1Char('-'))
        return false;
    return std::all_of(id.begin(), id.end(), [](QChar c) {
        return (c >= QLatin1Char('a') && c <= QLatin1Char('z')) || (c >= QLatin1Char('A') && c <= QLatin1Char('Z'))
            || (c >= QLatin1Char('0') && c <= QLatin1Char('9')) || c == QLatin1Char('.') || c == QLatin1Char('_')
            || c == QLatin1Char('-') || c == QLatin1Char('+');
    });
}

} // namespace tarvio

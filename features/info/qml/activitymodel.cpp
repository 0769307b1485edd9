#include "features/info/qml/activitymodel.h"

#include "model/localizer.h"
#include "model/tarviosettings.h"

#include <algorithm>
#include <cmath>

namespace tarvio {

namespace activityview {

namespace {

Ring ring(double value, double goal, const char* title, const char* symbol, const char* color, const char* suffix,
          const QLocale& locale)
{
    Ring r;
    r.title = QString::fromLatin1(title);
    r.symbol = QString::fromLatin1(symbol);
    r.color = QString::fromLatin1(color);
    r.value = locale.toString(std::round(value), 'f', 0) + QString::fromLatin1(suffix);
    r.progress = std::isfinite(value) ? std::clamp(value / std::max(goal, 1.0), 0.0, 1.0) : 0.0;
    return r;
}

} // namespace

QList<Ring> rings(const ActivityDay& day, const ExtraPreferences& extra, const QLocale& locale)
{
    return {
        ring(double(day.keys), extra.typingGoal, "Typing", "keyboard", "pink", "", locale),
        ring(day.distance / 1000.0, extra.movementGoal / 1000.0, "Movement", "cursorarrow", "green", " kpt", locale),
        ring(day.focusSeconds / 60.0, extra.focusGoal, "Focus", "timer", "cyan", " min", locale),
    };
}

QList<AppRow> topApplications(const ActivityDay& day)
{
    std::vector<std::pair<QString, double>> apps(day.applications.begin(), day.applications.end());
    std::stable_sort(apps.begin(), apps.end(), [](const auto& a, const auto& b) { return a.second > b.second; });
    QList<AppRow> out;
    for (std::size_t i = 0; i < apps.size() && i < 5; ++i) {
        const double minutes = std::isfinite(apps[i].second) ? std::trunc(apps[i].second / 60.0) : 0.0;
        out.append({apps[i].first, QString::number(qint64(std::clamp(minutes, -9e15, 9e15)))});
    }
    return out;
}

} // namespace activityview

ActivityModel::ActivityModel(IslandContext& island, ActivityService& activity, QObject* parent)
    : QObject(parent)
    , m_island(island)
    , m_activity(activity)
    , m_watch(island.watchSettings([this](const TarvioSettings&) { Q_EMIT changed(); }))
{
    connect(&activity, &ActivityService::changed, this, &ActivityModel::changed);
}

QString ActivityModel::translate(const QString& english) const
{
    return Localizer::translate(english, m_island.settings().language);
}

QVariantList ActivityModel::rings() const
{
    QVariantList out;
    for (const auto& r : activityview::rings(m_activity.today(), m_island.settings().extra, QLocale()))
        out.append(QVariantMap{{QStringLiteral("title"), translate(r.title)},
                               {QStringLiteral("symbol"), r.symbol},
                               {QStringLiteral("color"), r.color},
                               {QStringLiteral("value"), r.value},
                               {QStringLiteral("progress"), r.progress}});
    return out;
}

QVariantList ActivityModel::applications() const
{
    QVariantList out;
    if (!m_island.settings().extra.screenTime)
        return out;
    for (const auto& a : activityview::topApplications(m_activity.today()))
        out.append(QVariantMap{{QStringLiteral("name"), a.name},
                               {QStringLiteral("minutes"), a.minutes + QLatin1Char(' ') + translate(QStringLiteral("min"))}});
    return out;
}

} // namespace tarvio

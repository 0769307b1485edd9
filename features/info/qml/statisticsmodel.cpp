#include "features/info/qml/statisticsmodel.h"

#include "features/info/statisticsview.h"
#include "model/localizer.h"
#include "model/tarviosettings.h"

#include <QLocale>

namespace tarvio {

namespace {

QString statsLatin1(const char* s) { return QString::fromLatin1(s); }

} // namespace

StatisticsModel::StatisticsModel(IslandContext& island, SystemStatistics& stats, QObject* parent)
    : QObject(parent)
    , m_island(island)
    , m_stats(stats)
    , m_watch(island.watchSettings([this](const TarvioSettings&) { Q_EMIT changed(); }))
{
    connect(&stats, &SystemStatistics::changed, this, &StatisticsModel::changed);
}

QString StatisticsModel::translate(const QString& english) const
{
    return Localizer::translate(english, m_island.settings().language);
}

QVariantList StatisticsModel::rows() const
{
    QVariantList out;
    const auto tr = [this](const QString& s) { return translate(s); };
    for (const auto& row : statisticsview::panelRows(m_stats, tr, QLocale::system()))
        out.append(QVariantMap{{statsLatin1("symbol"), row.symbol},
                               {statsLatin1("title"), row.title},
                               {statsLatin1("value"), row.value},
                               {statsLatin1("hasGauge"), row.fraction.has_value()},
                               {statsLatin1("gaugeWidth"), row.fraction ? statisticsview::gaugeWidth(*row.fraction) : 0.0},
                               {statsLatin1("gaugeColor"), row.fraction ? statisticsview::gaugeColor(*row.fraction) : QString()}});
    return out;
}

QVariantMap StatisticsModel::card() const
{
    const auto card = statisticsview::systemCard(m_stats);
    return {{statsLatin1("load"), card.load},
            {statsLatin1("memory"), card.memory},
            {statsLatin1("temperature"), card.temperature},
            {statsLatin1("hasTemperature"), !card.temperature.isEmpty()}};
}

bool StatisticsModel::hasProcesses() const { return !m_stats.topProcesses().empty(); }

QVariantList StatisticsModel::processes(const QString& sort) const
{
    QVariantList out;
    for (const auto& row : statisticsview::processRows(m_stats.topProcesses(), sort))
        out.append(QVariantMap{{statsLatin1("id"), row.id}, {statsLatin1("name"), row.name}, {statsLatin1("figure"), row.figure}});
    return out;
}

void StatisticsModel::panelShown(bool shown)
{
    if (shown)
        m_stats.start(true);
    else
        m_stats.stop(true);
}

void StatisticsModel::cardShown(bool shown)
{
    if (shown)
        m_stats.start(false);
    else
        m_stats.stop(false);
}

} // namespace tarvio

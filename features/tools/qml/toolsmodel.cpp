#include "features/tools/qml/toolsmodel.h"

#include "features/tools/stopwatch.h"
#include "features/tools/toolsrules.h"
#include "model/localizer.h"
#include "model/tarviosettings.h"
#include "platform/clock.h"

namespace tarvio {

ToolsModel::ToolsModel(Clock& clock, IslandContext& island, Stopwatch& stopwatch, QObject* parent)
    : QObject(parent), m_clock(clock), m_island(island), m_stopwatch(stopwatch)
{
    connect(&stopwatch, &Stopwatch::changed, this, &ToolsModel::changed);
    m_settingsWatch = island.watchSettings([this](const TarvioSettings&) { Q_EMIT changed(); });
}

QString ToolsModel::tr(const QString& english) const { return Localizer::translate(english, m_island.settings().language); }

QVariantMap ToolsModel::stopwatchCard() const
{
    const double seconds = tools::stopwatchSeconds(m_stopwatch.elapsed(), m_stopwatch.started(), m_clock.now());
    const bool running = m_stopwatch.running();
    return {{QStringLiteral("time"), tools::stopwatchTime(seconds)},
            {QStringLiteral("running"), running},
            {QStringLiteral("toggleTitle"), tr(running ? QStringLiteral("Pause") : QStringLiteral("Start"))},
            {QStringLiteral("reset"), tr(QStringLiteral("Reset"))}};
}

void ToolsModel::stopwatchCardClicked() { m_stopwatch.toggle(); }

void ToolsModel::stopwatchCardReset() { m_stopwatch.reset(); }

void ToolsModel::stopwatchControlClicked()
{
    if (m_longPress) {
        m_longPress = false;
        return;
    }
    m_stopwatch.toggle();
}

void ToolsModel::stopwatchControlLongPressed()
{
    m_longPress = true;
    m_stopwatch.reset();
}

} // namespace tarvio

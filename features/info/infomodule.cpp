#include "features/info/infomodule.h"

#include "features/info/qml/infocardsmodel.h"
#include "features/info/qml/statisticsmodel.h"
#include "features/info/systemstatistics.h"
#include "features/info/weather.h"
#include "ui/qmlinstance.h"

namespace tarvio {

InfoModule::InfoModule(Clock& clock, IslandContext& island, Platform platform)
    : m_clock(clock)
    , m_platform(std::move(platform))
    , m_weather(m_platform.defaults ? std::make_unique<HomeWeather>(clock, *m_platform.defaults, m_platform.http,
                                                                    m_platform.location)
                                    : nullptr)
    , m_cards(std::make_unique<InfoCardsModel>(island, InfoCardsModel::Services{
                                                           .calendar = m_platform.calendar,
                                                           .weather = m_weather.get(),
                                                           .openCalendar = m_platform.openCalendar,
                                                       }))
    , m_statistics(std::make_unique<SystemStatistics>(
          clock, SystemStatistics::onBackgroundThread(std::make_shared<StatisticsSampler>(
                     m_platform.load, m_platform.processes, m_platform.sensors, m_platform.homeFolder))))
    , m_statisticsView(std::make_unique<StatisticsModel>(island, *m_statistics))
{
}

InfoModule::~InfoModule()
{
    if (QmlInstance<InfoCardsModel>::get() == m_cards.get())
        QmlInstance<InfoCardsModel>::set(nullptr);
    if (QmlInstance<StatisticsModel>::get() == m_statisticsView.get())
        QmlInstance<StatisticsModel>::set(nullptr);
}

void InfoModule::start()
{
    // The calendar answers a refresh later and tells no one: the card looks.
    if (m_platform.calendar && !m_cardTask.isActive())
        m_cardTask.repeat(m_clock, cardPeriod, [this] { m_cards->followCalendar(); });
    if (m_weather && !m_weatherStarted) {
        m_weatherStarted = true;
        m_weather->start();
    }
    if (!m_warmUp.isActive()) {
        m_statistics->start(false);
        m_warmUp.start(m_clock, statisticsWarmUp, [this] { m_statistics->stop(false); });
    }
}

void InfoModule::publish()
{
    QmlInstance<InfoCardsModel>::set(m_cards.get());
    QmlInstance<StatisticsModel>::set(m_statisticsView.get());
}

void InfoModule::refreshCalendar() { m_cards->refreshCalendar(); }

} // namespace tarvio

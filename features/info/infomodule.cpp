#include "features/info/infomodule.h"

#include "features/info/activity.h"
#include "features/info/desktopcalendar.h"
#include "features/info/qml/activitymodel.h"
#include "features/info/qml/cameramirror.h"
#include "features/info/qml/infocardsmodel.h"
#include "features/info/qml/statisticsmodel.h"
#include "features/info/qml/stocksmodel.h"
#include "features/info/stockservice.h"
#include "features/info/systemstatistics.h"
#include "features/info/weather.h"
#include "ui/qmlinstance.h"

namespace tarvio {

namespace {

InfoModule::Platform withCalendar(InfoModule::Platform platform, HomeCalendar* calendar)
{
    if (!platform.calendar)
        platform.calendar = calendar;
    return platform;
}

} // namespace

InfoModule::InfoModule(Clock& clock, IslandContext& island, Platform platform)
    : m_clock(clock)
    , m_desktopCalendar(!platform.calendar && platform.calendarStore && platform.defaults
                            ? std::make_unique<DesktopCalendar>(clock, *platform.defaults, *platform.calendarStore)
                            : nullptr)
    , m_platform(withCalendar(std::move(platform), m_desktopCalendar.get()))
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
    , m_island(island)
    , m_stocks(m_platform.defaults
                   ? std::make_unique<StockService>(clock, *m_platform.defaults, island, m_platform.http)
                   : nullptr)
    , m_stocksView(m_stocks ? std::make_unique<StocksModel>(island, *m_stocks, m_platform.openSettingsPage) : nullptr)
    , m_activity(m_platform.defaults ? std::make_unique<ActivityService>(clock, *m_platform.defaults, island,
                                                                         m_platform.input, m_platform.applications)
                                     : nullptr)
    , m_activityView(m_activity ? std::make_unique<ActivityModel>(island, *m_activity) : nullptr)
{
}

InfoModule::~InfoModule()
{
    if (QmlInstance<InfoCardsModel>::get() == m_cards.get())
        QmlInstance<InfoCardsModel>::set(nullptr);
    if (QmlInstance<StatisticsModel>::get() == m_statisticsView.get())
        QmlInstance<StatisticsModel>::set(nullptr);
    if (m_stocksView && QmlInstance<StocksModel>::get() == m_stocksView.get())
        QmlInstance<StocksModel>::set(nullptr);
    if (m_activityView && QmlInstance<ActivityModel>::get() == m_activityView.get())
        QmlInstance<ActivityModel>::set(nullptr);
    m_settingsWatch.reset();
    if (m_stocks)
        m_stocks->stop();
    if (m_activity)
        m_activity->stop();
}

void InfoModule::start()
{
    // The calendar answers a refresh later and tells no one: the card looks
    // while the panel that shows it is open.
    if (m_platform.calendar && !m_expansionWatch) {
        m_expansionWatch = m_island.watchExpansion([this] { followCalendar(); });
        if (m_island.isExpanded())
            followCalendar();
    }
    if (m_weather && !m_weatherStarted) {
        m_weatherStarted = true;
        m_weather->start();
    }
    if ((m_stocks || m_activity) && !m_settingsWatch) {
        m_settingsWatch = m_island.watchSettings([this](const TarvioSettings&) { syncServices(); });
        syncServices();
    }
    if (!m_warmUp.isActive()) {
        m_statistics->start(false);
        m_warmUp.start(m_clock, statisticsWarmUp, [this] { m_statistics->stop(false); });
    }
}

void InfoModule::followCalendar()
{
    m_cards->followCalendar();
    m_cardTask.repeat(m_clock, cardPeriod, [this] {
        m_cards->followCalendar();
        if (!m_island.isExpanded())
            m_cardTask.cancel();
    });
}

void InfoModule::publish()
{
    QmlInstance<InfoCardsModel>::set(m_cards.get());
    QmlInstance<StatisticsModel>::set(m_statisticsView.get());
    if (m_stocksView)
        QmlInstance<StocksModel>::set(m_stocksView.get());
    if (m_activityView)
        QmlInstance<ActivityModel>::set(m_activityView.get());
    CameraMirror::setCamera(m_platform.camera);
}

void InfoModule::syncServices()
{
    if (m_stocks)
        m_stocks->sync();
    if (m_activity)
        m_activity->sync();
}

void InfoModule::refreshCalendar() { m_cards->refreshCalendar(); }

} // namespace tarvio

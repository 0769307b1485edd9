#pragma once

#include "model/islandcontext.h"
#include "platform/clock.h"

#include <QString>
#include <functional>
#include <memory>

namespace tarvio {

class ActiveApplication;
class ActivityModel;
class ActivityService;
class CalendarStore;
class Camera;
class Defaults;
class DesktopCalendar;
class InputMonitor;
class HomeCalendar;
class HomeWeather;
class HttpTransport;
class LocationSource;
class InfoCardsModel;
class MachineLoad;
class ProcessList;
class SMCDriver;
class StatisticsModel;
class StockService;
class StocksModel;
class SystemStatistics;

// The information area: the desktop's calendar and the weather behind the
// home grid's calendar and weather cards, the machine's load behind the
// System card and the statistics popover, and their view-models. Others
// (the meeting alerts, the settings' calendar access) take the calendar
// from here.
class InfoModule {
public:
    // Any may be null: without a calendar its card asks for access, without
    // a weather service the weather card shows its placeholder.
    struct Platform {
        HomeCalendar* calendar = nullptr;
        // Without a calendar above, the desktop's calendar is built over
        // this store (with the defaults).
        CalendarStore* calendarStore = nullptr;
        // The desktop's calendar application.
        std::function<void()> openCalendar;
        // The weather's choices live in `defaults`; without them there is no
        // weather service. Readings over `http`, the position from `location`.
        Defaults* defaults = nullptr;
        HttpTransport* http = nullptr;
        LocationSource* location = nullptr;
        // The machine's load, its processes and sensors, read off the main
        // thread; the free space is the home folder's volume's.
        MachineLoad* load = nullptr;
        ProcessList* processes = nullptr;
        SMCDriver* sensors = nullptr;
        QString homeFolder;
        // Selects a settings page and opens the window on it.
        std::function<void(const QString& page)> openSettingsPage;
        // The activity's input and the application in front.
        InputMonitor* input = nullptr;
        ActiveApplication* applications = nullptr;
        // The camera the Camera card's live picture opens.
        Camera* camera = nullptr;
    };

    // How often the calendar card looks for the calendar's latest answer,
    // while the panel is open.
    static constexpr double cardPeriod = 1.0;
    // How long the start holds a plain use of the statistics, so a processor
    // baseline exists before a view first asks.
    static constexpr double statisticsWarmUp = 1.25;

    InfoModule(Clock& clock, IslandContext& island, Platform platform);
    ~InfoModule();

    // The calendar card follows its calendar from now on; the weather takes
    // its first reading; the stocks and the activity follow the settings.
    void start();
    // The views' instance (QmlInstance<InfoCardsModel>::set).
    void publish();

    HomeCalendar* calendar() const { return m_platform.calendar; }
    // Null without defaults.
    HomeWeather* weather() const { return m_weather.get(); }
    // Re-reads the calendars, when there are any.
    void refreshCalendar();
    InfoCardsModel& cards() { return *m_cards; }
    SystemStatistics& statistics() { return *m_statistics; }
    StatisticsModel& statisticsView() { return *m_statisticsView; }
    // Null without defaults.
    StockService* stocks() const { return m_stocks.get(); }
    StocksModel* stocksView() const { return m_stocksView.get(); }
    // Null without defaults.
    ActivityService* activity() const { return m_activity.get(); }

private:
    void syncServices();
    void followCalendar();

    Clock& m_clock;
    std::unique_ptr<DesktopCalendar> m_desktopCalendar;
    Platform m_platform;
    std::unique_ptr<HomeWeather> m_weather;
    std::unique_ptr<InfoCardsModel> m_cards;
    ClockTask m_cardTask;
    IslandContext::ExpansionWatch m_expansionWatch;
    std::unique_ptr<SystemStatistics> m_statistics;
    std::unique_ptr<StatisticsModel> m_statisticsView;
    ClockTask m_warmUp;
    bool m_weatherStarted = false;
    IslandContext& m_island;
    std::unique_ptr<StockService> m_stocks;
    std::unique_ptr<StocksModel> m_stocksView;
    std::unique_ptr<ActivityService> m_activity;
    std::unique_ptr<ActivityModel> m_activityView;
    IslandContext::SettingsWatch m_settingsWatch;
};

} // namespace tarvio

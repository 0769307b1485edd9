#pragma once

#include "model/islandcontext.h"
#include "platform/clock.h"

#include <QString>
#include <functional>
#include <memory>

namespace tarvio {

class Defaults;
class HomeCalendar;
class HomeWeather;
class HttpTransport;
class LocationSource;
class InfoCardsModel;
class MachineLoad;
class ProcessList;
class SMCDriver;
class StatisticsModel;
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
    };

    // How often the calendar card looks for the calendar's latest answer.
    static constexpr double cardPeriod = 1.0;
    // How long the start holds a plain use of the statistics, so a processor
    // baseline exists before a view first asks.
    static constexpr double statisticsWarmUp = 1.25;

    InfoModule(Clock& clock, IslandContext& island, Platform platform);
    ~InfoModule();

    // The calendar card follows its calendar from now on; the weather takes
    // its first reading.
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

private:
    Clock& m_clock;
    Platform m_platform;
    std::unique_ptr<HomeWeather> m_weather;
    std::unique_ptr<InfoCardsModel> m_cards;
    ClockTask m_cardTask;
    std::unique_ptr<SystemStatistics> m_statistics;
    std::unique_ptr<StatisticsModel> m_statisticsView;
    ClockTask m_warmUp;
    bool m_weatherStarted = false;
};

} // namespace tarvio

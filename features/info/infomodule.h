#pragma once

#include "model/islandcontext.h"
#include "platform/clock.h"

#include <functional>
#include <memory>

namespace tarvio {

class HomeCalendar;
class HomeWeather;
class InfoCardsModel;

// The information area: the desktop's calendar and the weather behind the
// home grid's calendar and weather cards, and the cards' view-model. Others
// (the meeting alerts, the settings' calendar access) take the calendar
// from here.
class InfoModule {
public:
    // Any may be null: without a calendar its card asks for access, without
    // a forecast the weather card shows its placeholder.
    struct Platform {
        HomeCalendar* calendar = nullptr;
        HomeWeather* weather = nullptr;
        // The desktop's calendar application.
        std::function<void()> openCalendar;
    };

    // How often the calendar card looks for the calendar's latest answer.
    static constexpr double cardPeriod = 1.0;

    InfoModule(Clock& clock, IslandContext& island, Platform platform);
    ~InfoModule();

    // The calendar card follows its calendar from now on.
    void start();
    // The views' instance (QmlInstance<InfoCardsModel>::set).
    void publish();

    HomeCalendar* calendar() const { return m_platform.calendar; }
    // Re-reads the calendars, when there are any.
    void refreshCalendar();
    InfoCardsModel& cards() { return *m_cards; }

private:
    Clock& m_clock;
    Platform m_platform;
    std::unique_ptr<InfoCardsModel> m_cards;
    ClockTask m_cardTask;
};

} // namespace tarvio

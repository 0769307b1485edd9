#pragma once

// A calendar with the next meeting a test sets; it counts the refreshes.
#include "features/info/calendar.h"

namespace tarvio {

class FakeCalendar final : public HomeCalendar {
public:
    void refresh() override { ++refreshes; }
    std::optional<MeetingAlertEvent> nextMeeting() const override { return next; }
    std::optional<MeetingAlertEvent> next;
    int refreshes = 0;
};

} // namespace tarvio

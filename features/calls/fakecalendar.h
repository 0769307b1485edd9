#pragma once

// The calendar of features/info/ and a meeting alert panel that records
// what it was asked to show.
#include "features/calls/meetingalertpanel.h"
#include "features/info/fakecalendar.h"

#include <functional>
#include <vector>

namespace tarvio {

class FakeMeetingPanel final : public MeetingAlertPanel {
public:
    struct Shown {
        MeetingAlertEvent event;
        bool preview;
        std::function<void()> join, dismiss, snooze;
    };
    void show(const MeetingAlertEvent& event, bool preview, std::function<void()> onJoin,
              std::function<void()> onDismiss, std::function<void()> onSnooze) override
    {
        shown.push_back({event, preview, std::move(onJoin), std::move(onDismiss), std::move(onSnooze)});
    }
    void dismiss(bool restoreFocus) override { dismissals.push_back(restoreFocus); }
    std::vector<Shown> shown;
    std::vector<bool> dismissals;
};

} // namespace tarvio

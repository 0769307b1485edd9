#pragma once

#include "features/info/calendar.h"

#include <functional>

namespace tarvio {

// The full-screen meeting alert. Each control closes the panel, gives the
// focus back and then runs its action.
class MeetingAlertPanel {
public:
    virtual ~MeetingAlertPanel() = default;
    virtual void show(const MeetingAlertEvent& event, bool preview, std::function<void()> onJoin,
                      std::function<void()> onDismiss, std::function<void()> onSnooze) = 0;
    virtual void dismiss(bool restoreFocus) = 0;
};

} // namespace tarvio

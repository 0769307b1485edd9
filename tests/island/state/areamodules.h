#pragma once

// The system, calls, windows and information areas beside a test's own
// model, over the platform services the test hands them (none by default).
#include "features/calls/callsmodule.h"
#include "features/info/infomodule.h"
#include "features/windows/windowsmodule.h"
#include "features/system/systemmodule.h"
#include "island/state/appmodel.h"
#include "island/state/systemarea.h"

namespace tarvio::test {

struct AreaModules {
    explicit AreaModules(AppModel& model, SystemModule::Platform platform = {}, CallsModule::Platform meetings = {})
        : calls(model.clock(), model, std::move(meetings)), system(model.clock(), model.defaults(), model, std::move(platform))
        , windows(model, {}), info(model.clock(), model, {})
    {
        connectSystemArea(model, system);
    }
    // The instances the island's views reach.
    void publish()
    {
        calls.publish();
        system.publish();
        windows.publish();
        info.publish();
    }
    // After the model's start().
    void start()
    {
        calls.start();
        system.start();
    }

    CallsModule calls;
    SystemModule system;
    WindowsModule windows;
    InfoModule info;
};

} // namespace tarvio::test

#pragma once

// The system, calls, timer, tools, media, windows and information areas
// beside a test's own model, over the platform services the test hands them
// (none by default).
#include "features/calls/callsmodule.h"
#include "features/info/infomodule.h"
#include "features/media/mediamodule.h"
#include "features/media/mediastate.h"
#include "features/windows/windowsmodule.h"
#include "features/system/systemmodule.h"
#include "features/timer/focustimer.h"
#include "features/timer/timermodule.h"
#include "features/tools/toolsmodule.h"
#include "island/state/appmodel.h"
#include "island/state/systemarea.h"

namespace tarvio::test {

struct AreaModules {
    explicit AreaModules(AppModel& model, SystemModule::Platform platform = {}, CallsModule::Platform meetings = {},
                         MediaModule::Platform playing = {})
        : calls(model.clock(), model, std::move(meetings))
        , system(model.clock(), model.defaults(), model, std::move(platform))
        , timer(model.clock(), model.defaults(), model.paths(), model, {})
        , tools(model.clock(), model.defaults(), model)
        , media(model.clock(), model.defaults(), model, playing)
        , windows(model.clock(), model, {}), info(model.clock(), model, {})
    {
        connectSystemArea(model, system);
        model.onPomodoroCompletionDismissed = [this] { timer.completionDismissed(); };
    }
    // The instances the island's views reach.
    void publish()
    {
        calls.publish();
        system.publish();
        timer.publish();
        tools.publish();
        media.publish();
        windows.publish();
        info.publish();
    }
    // After the model's start().
    void start()
    {
        calls.start();
        system.start();
        timer.start();
        tools.start();
        media.start();
    }

    CallsModule calls;
    SystemModule system;
    TimerModule timer;
    ToolsModule tools;
    MediaModule media;
    WindowsModule windows;
    InfoModule info;
};

} // namespace tarvio::test

#pragma once

#include "features/tools/keyboardcleaner.h"
#include "features/tools/stopwatch.h"
#include "features/tools/qml/toolsmodel.h"
#include "model/islandcontext.h"

namespace tarvio {

class Clock;
class Defaults;

// The tools area: the one stopwatch and keyboard cleaning, both shown as
// live activities, and the stopwatch's card. The colour sampler is a
// platform service its users get handed.
class ToolsModule {
public:
    ToolsModule(Clock& clock, Defaults& defaults, IslandContext& island);

    // The stored stopwatch comes back, running if it ran.
    void start();
    // The views' instances (QmlInstance<T>::set).
    void publish();
    // At quit: keyboard cleaning ends.
    void stop();

    Stopwatch& stopwatch() { return m_stopwatch; }
    KeyboardCleaner& keyboardCleaner() { return m_cleaner; }
    ToolsModel& view() { return m_view; }

private:
    Stopwatch m_stopwatch;
    KeyboardCleaner m_cleaner;
    ToolsModel m_view;
};

} // namespace tarvio

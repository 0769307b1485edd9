#pragma once

#include "features/tools/keyboardcleaner.h"
#include "features/tools/stopwatch.h"
#include "features/tools/textinsertion.h"
#include "features/tools/qml/calculatormodel.h"
#include "features/tools/qml/toolsmodel.h"
#include "model/islandcontext.h"

#include <functional>

namespace tarvio {

class Accessibility;
class ActiveApplication;
class Clock;
class Defaults;
class Pasteboard;
class Permissions;
class SyntheticInput;

// The tools area: the one stopwatch and keyboard cleaning, both shown as
// live activities, the stopwatch's card, the calculator and the text
// insertion the emoji palette types through.
class ToolsModule {
public:
    // Each may be null: that tool then copies instead of typing, or does
    // without the service.
    struct Platform {
        Pasteboard* pasteboard = nullptr;
        ActiveApplication* applications = nullptr;
        Accessibility* accessibility = nullptr;
        SyntheticInput* input = nullptr;
        Permissions* permissions = nullptr;
        // The clipboard history's own copy and its seen change count.
        std::function<void(const QString& text)> copyText;
        std::function<void(std::int64_t count)> adoptChangeCount;
        qint64 ownPid = 0;
    };

    ToolsModule(Clock& clock, Defaults& defaults, IslandContext& island, Platform platform = {});

    // The stored stopwatch comes back, running if it ran; insertion starts
    // following the active application.
    void start();
    // The views' instances (QmlInstance<T>::set).
    void publish();
    // At quit: keyboard cleaning ends.
    void stop();

    Stopwatch& stopwatch() { return m_stopwatch; }
    KeyboardCleaner& keyboardCleaner() { return m_cleaner; }
    ToolsModel& view() { return m_view; }
    CalculatorModel& calculator() { return m_calculator; }
    TextInsertionService& insertion() { return m_insertion; }

private:
    Stopwatch m_stopwatch;
    KeyboardCleaner m_cleaner;
    ToolsModel m_view;
    CalculatorModel m_calculator;
    TextInsertionService m_insertion;
    IslandContext::ExpansionWatch m_expansionWatch;
};

} // namespace tarvio

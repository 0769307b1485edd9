#include "features/tools/toolsmodule.h"

#include "ui/qmlinstance.h"

namespace tarvio {

ToolsModule::ToolsModule(Clock& clock, Defaults& defaults, IslandContext& island, Platform platform)
    : m_stopwatch(clock, defaults), m_view(clock, island, m_stopwatch),
      m_calculator(clock, island, platform.pasteboard),
      m_insertion(clock, island,
                  {.applications = platform.applications,
                   .accessibility = platform.accessibility,
                   .input = platform.input,
                   .pasteboard = platform.pasteboard,
                   .permissions = platform.permissions,
                   .copyText = platform.copyText,
                   .adoptChangeCount = platform.adoptChangeCount,
                   .ownPid = platform.ownPid})
{
    // The live activities read both through the island's inputs.
    QObject::connect(&m_stopwatch, &Stopwatch::changed, &m_stopwatch, [this, &island] {
        island.updateLiveActivityInputs([this](LiveActivityInputs& in) {
            in.stopwatchStarted = m_stopwatch.started();
            in.stopwatchElapsed = m_stopwatch.elapsed();
        });
    });
    QObject::connect(&m_cleaner, &KeyboardCleaner::changed, &m_cleaner, [this, &island] {
        const bool on = m_cleaner.isActive();
        island.updateLiveActivityInputs([on](LiveActivityInputs& in) { in.keyboardCleaning = on; });
    });
    // The application under the island when it opens is where text goes.
    m_expansionWatch = island.watchExpansion([this] { m_insertion.captureTarget(); });
}

void ToolsModule::start()
{
    m_stopwatch.restore();
    m_insertion.start();
}

void ToolsModule::publish()
{
    QmlInstance<Stopwatch>::set(&m_stopwatch);
    QmlInstance<ToolsModel>::set(&m_view);
    QmlInstance<CalculatorModel>::set(&m_calculator);
}

void ToolsModule::stop() { m_cleaner.stop(); }

} // namespace tarvio

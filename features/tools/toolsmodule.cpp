#include "features/tools/toolsmodule.h"

#include "ui/qmlinstance.h"

namespace tarvio {

ToolsModule::ToolsModule(Clock& clock, Defaults& defaults, IslandContext& island)
    : m_stopwatch(clock, defaults), m_view(clock, island, m_stopwatch)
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
}

void ToolsModule::start() { m_stopwatch.restore(); }

void ToolsModule::publish()
{
    QmlInstance<Stopwatch>::set(&m_stopwatch);
    QmlInstance<ToolsModel>::set(&m_view);
}

void ToolsModule::stop() { m_cleaner.stop(); }

} // namespace tarvio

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
                   .ownPid = platform.ownPid}),
      m_quickSearch(defaults), m_quickSearchView(island, m_quickSearch, platform.workspace, platform.openSettingsPage),
      m_quickSearchEditor(island, m_quickSearch),
      m_workbench(clock, defaults, platform.preferredLanguage, TranslateWorkbench::defaultDebounce,
                  [http = platform.http, endpoint = platform.translationEndpoint](
                      const TextTranslationRequest& r,
                      std::function<void(TextTranslationOutcome)> done) -> std::unique_ptr<HttpCall> {
                      if (!http) {
                          done(TextTranslationError::transport);
                          return nullptr;
                      }
                      return TextTranslationClient::translate(*http, r, std::move(done), endpoint);
                  }),
      m_translateView(island, m_workbench, platform.pasteboard, platform.copyText),
      m_emoji(
          island, defaults,
          [dir = platform.emojiDirectory] {
              return std::make_unique<EmojiCatalog>(dir.isEmpty() ? EmojiCatalog::defaultDirectory() : dir);
          },
          &m_insertion, platform.copyText)
{
    // The live activities read both through the island's inputs.
    QObject::connect(&m_stopwatch, &Stopwatch::changed, &m_stopwatch, [this, &island] {
        island.updateLiveActivityInputs([this](LiveActivityInputs& in) {
            in.stopwatchStarted = m_stopwatch.started();
            in.stopwatchElapsed = m_stopwatch.elapsed();
        });
    });
    // The application under the island when it opens is where text goes.
    m_expansionWatch = island.watchExpansion([this] { m_insertion.captureTarget(); });
}

ToolsModule::ToolsModule(Clock& clock, Defaults& defaults, IslandContext& island)
    : ToolsModule(clock, defaults, island, Platform{})
{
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
    QmlInstance<QuickSearchModel>::set(&m_quickSearchView);
    QmlInstance<QuickSearchEditorModel>::set(&m_quickSearchEditor);
    QmlInstance<TranslateModel>::set(&m_translateView);
    QmlInstance<EmojiModel>::set(&m_emoji);
}

void ToolsModule::stop() {}

} // namespace tarvio

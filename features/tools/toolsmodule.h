#pragma once

#include "features/tools/quicksearch.h"
#include "features/tools/stopwatch.h"
#include "features/tools/textinsertion.h"
#include "features/tools/translateworkbench.h"
#include "features/tools/qml/calculatormodel.h"
#include "features/tools/qml/emojimodel.h"
#include "features/tools/qml/quicksearcheditormodel.h"
#include "features/tools/qml/quicksearchmodel.h"
#include "features/tools/qml/toolsmodel.h"
#include "features/tools/qml/translatemodel.h"
#include "model/islandcontext.h"

#include <functional>

namespace tarvio {

class Accessibility;
class ActiveApplication;
class Clock;
class Defaults;
class HttpTransport;
class Pasteboard;
class Workspace;
class Permissions;
class SyntheticInput;

// The tools area: the one stopwatch and keyboard cleaning, both shown as
// live activities, the stopwatch's card, the calculator, quick search,
// translation, the emoji palette and the text insertion it types through.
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
        // Quick Search opens results pages; the manage button a settings page.
        Workspace* workspace = nullptr;
        std::function<void(const QString& page)> openSettingsPage;
        // Translation; without it every request is unavailable.
        HttpTransport* http = nullptr;
        QString translationEndpoint = TextTranslationClient::defaultEndpoint;
        QString preferredLanguage = QStringLiteral("en");
        // The emoji catalogue's folder (the resources' by default).
        QString emojiDirectory;
    };

    ToolsModule(Clock& clock, Defaults& defaults, IslandContext& island, Platform platform);
    ToolsModule(Clock& clock, Defaults& defaults, IslandContext& island);

    // The stored stopwatch comes back, running if it ran; insertion starts
    // following the active application.
    void start();
    // The views' instances (QmlInstance<T>::set).
    void publish();
    // At quit.
    void stop();

    Stopwatch& stopwatch() { return m_stopwatch; }
    ToolsModel& view() { return m_view; }
    CalculatorModel& calculator() { return m_calculator; }
    TextInsertionService& insertion() { return m_insertion; }
    QuickSearchStore& quickSearch() { return m_quickSearch; }
    QuickSearchModel& quickSearchView() { return m_quickSearchView; }
    QuickSearchEditorModel& quickSearchEditor() { return m_quickSearchEditor; }
    TranslateWorkbench& workbench() { return m_workbench; }
    TranslateModel& translateView() { return m_translateView; }
    EmojiModel& emoji() { return m_emoji; }

private:
    Stopwatch m_stopwatch;
    ToolsModel m_view;
    CalculatorModel m_calculator;
    TextInsertionService m_insertion;
    QuickSearchStore m_quickSearch;
    QuickSearchModel m_quickSearchView;
    QuickSearchEditorModel m_quickSearchEditor;
    TranslateWorkbench m_workbench;
    TranslateModel m_translateView;
    EmojiModel m_emoji;
    IslandContext::ExpansionWatch m_expansionWatch;
};

} // namespace tarvio

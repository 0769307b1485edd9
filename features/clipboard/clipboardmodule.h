#pragma once

#include "features/clipboard/clipboardhistory.h"
#include "features/clipboard/clipboardpreviews.h"
#include "features/clipboard/clipboardsavedlists.h"
#include "features/clipboard/qml/clipboardviewmodels.h"
#include "platform/apppaths.h"
#include "platform/clock.h"

namespace tarvio {

class ActiveApplication;
class ApplicationCatalog;
class ClipboardImageStore;
class ClipboardOCR;
class IslandContext;
class Pasteboard;

// The clipboard as one part of the island: the history and its periodic
// read of the pasteboard, the saved lists, the previews and the tab's
// view-models. Its clips live in the content file.
class ClipboardModule {
public:
    // Any may be null. Without a pasteboard nothing is captured or copied,
    // without the image store images are not captured, without OCR nothing
    // is recognised.
    struct Platform {
        Pasteboard* pasteboard = nullptr;
        ActiveApplication* activeApplication = nullptr;
        ClipboardImageStore* images = nullptr; // a FileClipboardImageStore on imagesFolder(paths)
        ClipboardOCR* ocr = nullptr;
        const ApplicationCatalog* applications = nullptr; // source icons of the rows
    };

    ClipboardModule(Clock& clock, const AppPaths& paths, IslandContext& island, Platform platform);
    ~ClipboardModule();

    static QString imagesFolder(const AppPaths& paths) { return paths.dataFolder() + QStringLiteral("/ClipboardImages"); }
    // A pasteboard that does not tell of changes is polled this often.
    static constexpr double pollPeriod = 0.5;
    // Clips past their retention go on every this many polls (a minute).
    static constexpr int retentionEvery = 120;

    // The pasteboard is read from now on.
    void start();
    // Sets the QML instances of the clipboard tab and the history.
    void publish();

    ClipboardHistory& history() { return m_history; }
    ClipboardSavedListStore& savedLists() { return m_lists; }
    // What the rows' picture provider draws from.
    ClipboardPreviewCache& previews() { return m_previews; }
    ClipboardViewModel& tab() { return m_tab; }
    ClipboardSavedListsViewModel& savedListsView() { return m_savedListsView; }
    // The services the history reads, each time it needs one.
    Platform& platform() { return m_platform; }

private:
    Clock& m_clock;
    Platform m_platform;
    ClipboardHistory m_history;
    ClipboardSavedListStore m_lists;
    ClipboardPreviewCache m_previews;
    ClipboardViewModel m_tab;
    ClipboardSavedListsViewModel m_savedListsView;
    ClockTask m_poll;
    ClockTask m_soon;
    int m_polls = 0;
    // The pasteboard that tells this module of changes.
    Pasteboard* m_told = nullptr;
};

} // namespace tarvio

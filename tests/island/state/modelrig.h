#pragma once

// One model for every model test: every service faked, in a temporary
// folder, on the fake clock, with the system, calls, media, shelf and
// clipboard areas beside it.
// make() builds them, start() runs the start-up sequence. Reads of some services are written into a shared log, so a test
// can check their order.
#include "features/apps/fakeapplicationcatalog.h"
#include "features/calls/callsmodule.h"
#include "features/calls/fakecalendar.h"
#include "features/clipboard/clipboardmodule.h"
#include "features/clipboard/fakeclipboardimages.h"
#include "features/media/mediamodule.h"
#include "features/media/mediastate.h"
#include "features/notes/notesmodule.h"
#include "features/notes/quicknotes.h"
#include "features/shelf/shelfmodule.h"
#include "features/system/camerastate.h"
#include "features/system/audio/hudstate.h"
#include "features/system/screenlockstate.h"
#include "features/system/systemmodule.h"
#include "features/timer/focustimer.h"
#include "features/timer/timermodule.h"
#include "features/tools/toolsmodule.h"
#include "features/media/fakemediaremoteservice.h"
#include "features/notes/fakenotereminders.h"
#include "features/windows/spacesservice.h"
#include "island/state/appmodel.h"
#include "island/state/systemarea.h"
#include "platform/fake/fakebrightness.h"
#include "platform/fake/fakecamerausage.h"
#include "platform/fake/fakeclock.h"
#include "platform/fake/fakedesktops.h"
#include "platform/fake/fakefocusstatus.h"
#include "platform/fake/fakeidletime.h"
#include "platform/fake/fakeinputaudio.h"
#include "platform/fake/fakeoutputaudio.h"
#include "platform/fake/fakepasteboard.h"
#include "platform/fake/fakepowersource.h"
#include "platform/fake/fakescreenlock.h"
#include "platform/fake/fakesoundplayer.h"
#include "platform/fake/memorydefaults.h"
#include "tests/island/state/loggedservices.h"
#include "tests/support/tempfolder.h"

#include <memory>
#include <vector>

namespace tarvio::test {

struct ModelRig {
    ModelRig()
        : spaces(clock, desktops), loggedOutput(output, &log), loggedInput(input, &log), loggedLock(lock, &log),
          loggedCamera(camera, &log), loggedBrightness(brightness, &log), loggedReminders(reminders, &log),
          loggedPower(power, &log), loggedMedia(media, &log), loggedLyrics(lyrics, &log)
    {
        brightness.setLevel(0.5);
    }

    AppModel& make()
    {
        AppModel::Services s;
        s.soundPlayer = &sounds;
        s.pasteboard = &pasteboard;
        model = std::make_unique<AppModel>(domains, clock, folder.paths(), s);
        calls = std::make_unique<CallsModule>(clock, *model, CallsModule::Platform{
            .calendar = &calendar,
            .panel = &panel,
            .openURL = [this](const QUrl& url) { opened.push_back(url); },
            .openCalendar = [this] { ++calendarOpened; },
        });
        system = std::make_unique<SystemModule>(clock, domains.standard(), *model, SystemModule::Platform{
            .outputAudio = &loggedOutput,
            .brightness = &loggedBrightness,
            .inputAudio = &loggedInput,
            .sounds = &sounds,
            .cameraUsage = &loggedCamera,
            .screenLock = &loggedLock,
            .powerSource = &loggedPower,
            .idleTime = &idle,
            .focusStatus = &focus,
            .keepAwake = keepAwake,
            .spaces = &spaces,
            .takeLockPhoto = [this] { ++photos; },
            .cancelRecognitionIfListening = [this] { ++recognitionCancels; },
            .dismissMeetingAlert = [this] { calls->dismissAlert(); },
        });
        connectSystemArea(*model, *system);
        system->onBatteryScreenGlow = [this](BatteryScreenGlowPolicy::Tone t) { glows.push_back(t); };
        shelfModule = std::make_unique<ShelfModule>(clock, *model);
        clipboardModule = std::make_unique<ClipboardModule>(
            clock, folder.paths(), *model,
            ClipboardModule::Platform{&pasteboard, nullptr, withImages ? &images : nullptr, nullptr, &applications});
        model->islandHooks().clipCounts = [this] { return clipboard().clipCounts(); };
        notesModule = std::make_unique<NotesModule>(clock, domains.standard(), folder.paths(), *model,
                                                    NotesModule::Platform{.reminders = &loggedReminders});
        timer = std::make_unique<TimerModule>(clock, domains.standard(), folder.paths(), *model, TimerModule::Platform{});
        model->onPomodoroCompletionDismissed = [this] { timer->completionDismissed(); };
        tools = std::make_unique<ToolsModule>(clock, domains.standard(), *model);
        mediaModule = std::make_unique<MediaModule>(clock, domains.standard(), *model, MediaModule::Platform{
            .media = &loggedMedia,
            .lyrics = &loggedLyrics,
            .artwork = &artwork,
            .applications = &applications,
        });
        return *model;
    }
    AppModel& start()
    {
        if (!model)
            make();
        model->start();
        calls->start();
        system->start();
        clipboardModule->start();
        notesModule->start();
        timer->start();
        tools->start();
        mediaModule->start();
        return *model;
    }
    MemoryDefaults& defaults() { return domains.memoryStandard(); }
    FileShelf& shelf() { return shelfModule->shelf(); }
    ClipboardHistory& clipboard() { return clipboardModule->history(); }
    QuickNotes& notes() { return notesModule->notes(); }
    MediaState& mediaState() { return mediaModule->state(); }
    // A Now Playing report with the island's reaction.
    void applyMedia(const MediaSnapshot& snapshot) { mediaModule->apply(snapshot); }

    // Every category plays a sound, so a test can see which one rang.
    void allSoundsOn()
    {
        for (const char* c : {"battery", "everythingElse", "timers"})
            model->updateSettings([c](TarvioSettings& s) { s.alertSounds[QString::fromLatin1(c)] = QStringLiteral("Ping"); });
    }
    // Alert sounds only (the lock and unlock sounds are others).
    int soundCount() const
    {
        int n = 0;
        for (const auto& play : sounds.plays())
            n += play.what == QLatin1String("Ping");
        return n;
    }
    QString bannerTitle() const { return model->banner() ? model->banner()->title : QString(); }

    Log log;
    TempFolder folder;
    MemoryDefaultsDomains domains;
    FakeClock clock;
    FakeOutputAudio output;
    FakeSoundPlayer sounds;
    FakeBrightness brightness;
    FakeInputAudio input;
    FakePasteboard pasteboard;
    FakeCameraUsage camera;
    FakeScreenLock lock;
    FakePowerSource power;
    FakeIdleTime idle;
    FakeFocusStatus focus;
    FakeDesktops desktops;
    DesktopSpaces spaces;
    FakeCalendar calendar;
    FakeMeetingPanel panel;
    FakeMediaService media;
    FakeLyrics lyrics;
    FakeArtwork artwork;
    FakeApplications applications;
    FakeNoteReminders reminders;
    LoggedOutputAudio loggedOutput;
    LoggedInputAudio loggedInput;
    LoggedScreenLock loggedLock;
    LoggedCameraUsage loggedCamera;
    LoggedBrightness loggedBrightness;
    LoggedNoteReminders loggedReminders;
    LoggedPowerSource loggedPower;
    LoggedMediaService loggedMedia;
    LoggedLyrics loggedLyrics;
    // Off by default: without a store, copied images are not captured.
    bool withImages = false;
    FakeClipboardImageStore images;
    std::vector<QUrl> opened;
    int calendarOpened = 0, photos = 0, recognitionCancels = 0;
    std::vector<BatteryScreenGlowPolicy::Tone> glows;
    // Set before make(); without it every keep-awake start is refused.
    KeepAwake* keepAwake = nullptr;
    std::unique_ptr<AppModel> model;
    std::unique_ptr<CallsModule> calls;
    std::unique_ptr<SystemModule> system;
    std::unique_ptr<ShelfModule> shelfModule;
    std::unique_ptr<ClipboardModule> clipboardModule;
    std::unique_ptr<NotesModule> notesModule;
    std::unique_ptr<TimerModule> timer;
    std::unique_ptr<ToolsModule> tools;
    std::unique_ptr<MediaModule> mediaModule;
};


} // namespace tarvio::test

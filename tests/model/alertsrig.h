#pragma once

// One started model on the fake platform and the fake clock, with every
// service the system readings and alerts use.
#include "model/appmodel.h"
#include "features/calls/meetingalertpanel.h"
#include "features/windows/spacesservice.h"
#include "platform/fake/fakebrightness.h"
#include "platform/fake/fakeclock.h"
#include "platform/fake/fakecamerausage.h"
#include "platform/fake/fakedesktops.h"
#include "platform/fake/fakefocusstatus.h"
#include "platform/fake/fakeidletime.h"
#include "platform/fake/fakeinputaudio.h"
#include "platform/fake/fakeoutputaudio.h"
#include "platform/fake/fakepowersource.h"
#include "platform/fake/fakescreenlock.h"
#include "platform/fake/fakesoundplayer.h"
#include "platform/fake/memorydefaults.h"
#include "tests/support/tempfolder.h"

#include <memory>
#include <vector>

namespace tarvio::test {

class FakeCalendar final : public HomeCalendar {
public:
    void refresh() override { ++refreshes; }
    std::optional<MeetingAlertEvent> nextMeeting() const override { return next; }
    std::optional<MeetingAlertEvent> next;
    int refreshes = 0;
};

class FakeMeetingPanel final : public MeetingAlertPanel {
public:
    struct Shown {
        MeetingAlertEvent event;
        bool preview;
        std::function<void()> join, dismiss, snooze;
    };
    void show(const MeetingAlertEvent& event, bool preview, std::function<void()> onJoin,
              std::function<void()> onDismiss, std::function<void()> onSnooze) override
    {
        shown.push_back({event, preview, std::move(onJoin), std::move(onDismiss), std::move(onSnooze)});
    }
    void dismiss(bool restoreFocus) override { dismissals.push_back(restoreFocus); }
    std::vector<Shown> shown;
    std::vector<bool> dismissals;
};

struct AlertsRig {
    AlertsRig() : spaces(desktops) {}

    AppModel& start()
    {
        AppModel::Services s;
        s.outputAudio = &output;
        s.soundPlayer = &sounds;
        s.brightness = &brightness;
        s.inputAudio = &input;
        s.cameraUsage = &camera;
        s.screenLock = &lock;
        s.powerSource = &power;
        s.idleTime = &idle;
        s.focusStatus = &focus;
        s.spaces = &spaces;
        s.calendar = &calendar;
        s.meetingPanel = &panel;
        s.openURL = [this](const QUrl& url) { opened.push_back(url); };
        s.openCalendar = [this] { ++calendarOpened; };
        s.takeLockPhoto = [this] { ++photos; };
        s.cancelRecognitionIfListening = [this] { ++recognitionCancels; };
        model = std::make_unique<AppModel>(domains, clock, folder.paths(), s);
        model->onBatteryScreenGlow = [this](BatteryScreenGlowPolicy::Tone t) { glows.push_back(t); };
        model->start();
        return *model;
    }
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

    TempFolder folder;
    MemoryDefaultsDomains domains;
    FakeClock clock;
    FakeOutputAudio output;
    FakeSoundPlayer sounds;
    FakeBrightness brightness;
    FakeInputAudio input;
    FakeCameraUsage camera;
    FakeScreenLock lock;
    FakePowerSource power;
    FakeIdleTime idle;
    FakeFocusStatus focus;
    FakeDesktops desktops;
    DesktopSpaces spaces;
    FakeCalendar calendar;
    FakeMeetingPanel panel;
    std::vector<QUrl> opened;
    int calendarOpened = 0, photos = 0, recognitionCancels = 0;
    std::vector<BatteryScreenGlowPolicy::Tone> glows;
    std::unique_ptr<AppModel> model;
};

} // namespace tarvio::test

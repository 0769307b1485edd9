#pragma once

// One model with every service faked, in a temporary folder, on the fake
// clock. start() runs the start-up sequence.
#include "model/appmodel.h"
#include "platform/fake/fakeclock.h"
#include "platform/fake/fakeinputaudio.h"
#include "platform/fake/fakeoutputaudio.h"
#include "platform/fake/fakepasteboard.h"
#include "platform/fake/fakesoundplayer.h"
#include "platform/fake/memorydefaults.h"
#include "tests/model/modelcorefakes.h"
#include "tests/support/tempfolder.h"

#include <memory>

namespace tarvio::test {

struct ModelRig {
    ModelRig()
        : loggedOutput(output, &log), loggedInput(input, &log), lock(&log), camera(&log), brightness(&log),
          media(&log), reminders(&log)
    {
    }

    AppModel& make()
    {
        AppModel::Services s;
        s.outputAudio = &loggedOutput;
        s.soundPlayer = &sounds;
        s.brightness = &brightness;
        s.inputAudio = &loggedInput;
        s.pasteboard = &pasteboard;
        s.cameraUsage = &camera;
        s.screenLock = &lock;
        s.media = &media;
        s.lyrics = &lyrics;
        s.artwork = &artwork;
        s.applications = &applications;
        s.noteReminders = &reminders;
        model = std::make_unique<AppModel>(domains, clock, folder.paths(), s);
        return *model;
    }
    AppModel& start()
    {
        if (!model)
            make();
        model->start();
        return *model;
    }
    MemoryDefaults& defaults() { return domains.memoryStandard(); }

    Log log;
    TempFolder folder;
    MemoryDefaultsDomains domains;
    FakeClock clock;
    FakeOutputAudio output;
    FakeSoundPlayer sounds;
    FakeInputAudio input;
    FakePasteboard pasteboard;
    LoggedOutputAudio loggedOutput;
    LoggedInputAudio loggedInput;
    StubScreenLock lock;
    StubCameraUsage camera;
    StubBrightness brightness;
    StubMediaService media;
    StubLyrics lyrics;
    StubArtwork artwork;
    StubApplications applications;
    StubNoteReminders reminders;
    std::unique_ptr<AppModel> model;
};

} // namespace tarvio::test

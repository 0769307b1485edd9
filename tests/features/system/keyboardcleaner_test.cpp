// Keyboard cleaning: the grab, its refusal, the three quick Escapes, and
// the lock and sleep notices that end it.
#include "features/system/input/keyboardcleaner.h"
#include "features/system/systemmodule.h"
#include "model/fake/fakeislandcontext.h"
#include "platform/fake/fakeclock.h"
#include "platform/fake/fakekeyboardgrab.h"
#include "platform/fake/fakescreenlock.h"
#include "platform/fake/memorydefaults.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

using namespace tarvio;

namespace {

TEST(KeyboardCleanerTest, ThreeEscapesLessThanASecondApartEndIt)
{
    // Each press: seconds since the previous one, and whether it was Escape.
    struct Press {
        double after;
        bool escape;
    };
    const struct {
        const char* name;
        std::vector<Press> presses;
        bool activeAfter;
    } cases[] = {
        {"three quick", {{0, true}, {0.9, true}, {0.9, true}}, false},
        {"a gap of one second restarts", {{0, true}, {0.5, true}, {1.0, true}}, true},
        {"then two more quick", {{0, true}, {0.5, true}, {1.0, true}, {0.5, true}, {0.5, true}}, false},
        {"two, pause, two", {{0, true}, {0.2, true}, {2, true}, {0.2, true}}, true},
        {"two, pause, three", {{0, true}, {0.2, true}, {2, true}, {0.2, true}, {0.2, true}}, false},
        {"held key repeats", {{0, true}, {0.03, true}, {0.03, true}}, false},
        {"other keys are swallowed, not counted", {{0, true}, {0.1, false}, {0.1, true}, {0.1, false}}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        FakeClock clock;
        FakeKeyboardGrab grab;
        KeyboardCleaner cleaner(clock, &grab);
        cleaner.start();
        ASSERT_TRUE(cleaner.isActive());
        for (const Press& p : c.presses) {
            clock.advance(p.after);
            EXPECT_TRUE(grab.press(p.escape)) << "every key is swallowed while cleaning";
        }
        EXPECT_EQ(cleaner.isActive(), c.activeAfter);
        EXPECT_EQ(grab.held, c.activeAfter);
    }
}

TEST(KeyboardCleanerTest, ARefusedGrabReportsTheReasonAndALaterStartClearsIt)
{
    FakeClock clock;
    FakeKeyboardGrab grab;
    grab.refuse = true;
    KeyboardCleaner cleaner(clock, &grab);
    QSignalSpy changed(&cleaner, &KeyboardCleaner::changed);
    cleaner.stop();
    EXPECT_EQ(changed.count(), 0);
    cleaner.start();
    EXPECT_FALSE(cleaner.isActive());
    EXPECT_EQ(cleaner.error(), QString::fromLatin1(KeyboardCleaner::unavailableText));
    cleaner.start();
    EXPECT_EQ(changed.count(), 1) << "the same reason is not announced again";
    EXPECT_FALSE(grab.press(true)) << "nothing is swallowed";

    grab.refuse = false;
    cleaner.start();
    EXPECT_TRUE(cleaner.isActive());
    EXPECT_TRUE(cleaner.error().isEmpty());

    // A start while active replaces the grab and counts Escapes afresh.
    grab.press(true);
    clock.advance(0.1);
    grab.press(true);
    cleaner.start();
    EXPECT_EQ(cleaner.escapeCount(), 0);
    clock.advance(0.1);
    grab.press(true);
    EXPECT_TRUE(cleaner.isActive());

    KeyboardCleaner without(clock, nullptr);
    without.start();
    EXPECT_EQ(without.error(), QString::fromLatin1(KeyboardCleaner::unavailableText));
}

TEST(KeyboardCleanerTest, TheIslandFollowsAndLockOrSleepEndsIt)
{
    const struct {
        const char* name;
        std::function<void(FakeScreenLock&)> event;
        bool activeAfter;
    } cases[] = {
        {"logind asks to lock", [](FakeScreenLock& l) { l.notice(ScreenLock::Notice::lockRequested); }, false},
        {"going to sleep", [](FakeScreenLock& l) { l.notice(ScreenLock::Notice::sleeping); }, false},
        {"the screen locked", [](FakeScreenLock& l) { l.setLocked(true); }, false},
        {"waking", [](FakeScreenLock& l) { l.notice(ScreenLock::Notice::woke); }, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        FakeClock clock;
        MemoryDefaults defaults;
        FakeIslandContext island;
        FakeScreenLock lock;
        FakeKeyboardGrab grab;
        SystemModule system(clock, defaults, island, {.screenLock = &lock, .keyboardGrab = &grab});
        system.start();
        system.keyboardCleaner().start();
        EXPECT_TRUE(island.liveActivityInputs().keyboardCleaning);
        c.event(lock);
        clock.advance(0);
        EXPECT_EQ(system.keyboardCleaner().isActive(), c.activeAfter);
        EXPECT_EQ(island.liveActivityInputs().keyboardCleaning, c.activeAfter);
        EXPECT_EQ(grab.held, c.activeAfter);
        system.stop();
        EXPECT_FALSE(grab.held) << "quitting gives the keyboard back";
    }
}

} // namespace

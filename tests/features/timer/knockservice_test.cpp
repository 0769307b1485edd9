#include "features/timer/knockservice.h"

#include "platform/fake/fakeclock.h"

#include <gtest/gtest.h>

using namespace tarvio;

namespace {

using Event = KnockService::Event;
constexpr std::uint32_t control = KnockService::controlMask;
constexpr std::uint32_t shift = KnockService::shiftMask;

class KnockTest : public ::testing::Test {
public:
    FakeClock clock;
    ExtraPreferences extra;
    bool locked = false;
    bool secure = false;
    QStringList calls;
    std::function<void(Event)> receiver;
    KnockService service{clock, KnockService::Host{
        .extra = [this] { return extra; },
        .screenLocked = [this] { return locked; },
        .secureInput = [this] { return secure; },
        .toggleExpanded =
            [this](std::optional<IslandTab> tab) {
                calls << (tab ? QStringLiteral("toggle:focus") : QStringLiteral("toggle"));
            },
        .musicCommand = [this](const QString& word) { calls << word; },
        .toggleMicrophone = [this] { calls << QStringLiteral("mic"); },
        .listen = [this](std::function<void(Event)> fn) { receiver = std::move(fn); },
    }};

    void SetUp() override
    {
        extra.knockEnabled = true;
        service.sync();
    }
    void flags(std::uint32_t f) { receiver({Event::Type::flagsChanged, f}); }
    void tap(std::uint32_t mask = control, double hold = 0.1, double gap = 0.1)
    {
        flags(mask);
        clock.advance(hold);
        flags(0);
        clock.advance(gap);
    }
};

} // namespace

TEST_F(KnockTest, TwoTapsRunTheDoubleActionAfterTheSequenceSettles)
{
    ASSERT_TRUE(receiver);
    tap();
    flags(control);
    clock.advance(0.1);
    flags(0);
    clock.advance(0.31);
    EXPECT_TRUE(calls.isEmpty());
    clock.advance(0.02);
    EXPECT_EQ(calls, QStringList{QStringLiteral("toggle")});
}

TEST_F(KnockTest, WhatBreaksASequence)
{
    const struct {
        const char* name;
        std::function<void(KnockTest&)> run;
    } cases[] = {
        {"a long hold", [](KnockTest& t) { t.tap(control, 0.5, 0); t.tap(); }},
        {"another modifier joins", [](KnockTest& t) { t.tap(); t.flags(control); t.flags(control | shift); t.flags(0); }},
        {"a typed key", [](KnockTest& t) { t.tap(); t.tap(control, 0.1, 0); t.receiver({Event::Type::keyDown, 0}); }},
        {"secure input", [](KnockTest& t) { t.tap(); t.secure = true; t.tap(control, 0.1, 0); }},
        {"a locked screen", [](KnockTest& t) { t.tap(); t.locked = true; t.tap(control, 0.1, 0); t.locked = false; }},
        {"a release without a press", [](KnockTest& t) { t.flags(0); }},
    };
    for (const auto& c : cases) {
        calls.clear();
        extra.knockSingle = QStringLiteral("Next track");
        secure = false;
        c.run(*this);
        clock.advance(1);
        // At most a single tap survives; never the double action.
        EXPECT_FALSE(calls.contains(QStringLiteral("toggle"))) << c.name;
        service.stop();
        service.sync();
    }
}

TEST_F(KnockTest, CountsAndTheirActions)
{
    extra.knockSingle = QStringLiteral("Play / pause");
    extra.knockTriple = QStringLiteral("Timer");
    const struct {
        int taps;
        const char* action;
    } cases[] = {{1, "playpause"}, {2, "toggle"}, {3, "toggle:focus"}, {5, "toggle:focus"}};
    for (const auto& c : cases) {
        calls.clear();
        for (int i = 0; i < c.taps; ++i)
            tap();
        clock.advance(0.5);
        EXPECT_EQ(calls, QStringList{QString::fromLatin1(c.action)}) << c.taps;
    }
}

TEST_F(KnockTest, TheConfiguredKeyAndItsMask)
{
    EXPECT_EQ(KnockService::maskFor(QStringLiteral("Option")), 0x80000u);
    EXPECT_EQ(KnockService::maskFor(QStringLiteral("Shift")), 0x20000u);
    EXPECT_EQ(KnockService::maskFor(QStringLiteral("Command")), 0x100000u);
    EXPECT_EQ(KnockService::maskFor(QStringLiteral("Hyper")), 0x40000u);
    extra.knockKey = QStringLiteral("Command");
    extra.knockSingle = QStringLiteral("Mute microphone");
    tap(control);
    clock.advance(0.5);
    EXPECT_TRUE(calls.isEmpty());
    tap(KnockService::commandMask | 0x10000); // Caps Lock and Function bits are ignored
    clock.advance(0.5);
    EXPECT_EQ(calls, QStringList{QStringLiteral("mic")});
}

TEST_F(KnockTest, PerformRunsOnlyKnownActionsWhileEnabledAndUnlocked)
{
    const struct {
        const char* action;
        const char* call;
    } cases[] = {{"Toggle island", "toggle"},
                 {"Play / pause", "playpause"},
                 {"Next track", "next track"},
                 {"Previous track", "previous track"},
                 {"Mute microphone", "mic"},
                 {"Timer", "toggle:focus"},
                 {"Nothing", nullptr},
                 {"toggle island", nullptr}};
    for (const auto& c : cases) {
        calls.clear();
        service.perform(QString::fromLatin1(c.action));
        EXPECT_EQ(calls, c.call ? QStringList{QString::fromLatin1(c.call)} : QStringList{}) << c.action;
    }
    calls.clear();
    locked = true;
    service.perform(QStringLiteral("Toggle island"));
    locked = false;
    extra.knockEnabled = false;
    service.perform(QStringLiteral("Toggle island"));
    EXPECT_TRUE(calls.isEmpty());
}

TEST_F(KnockTest, DisabledListensToNothing)
{
    extra.knockEnabled = false;
    service.sync();
    EXPECT_FALSE(service.listening());
    EXPECT_FALSE(receiver);
    extra.knockEnabled = true;
    service.sync();
    EXPECT_TRUE(receiver);
    tap();
    EXPECT_TRUE(service.pending());
    service.stop();
    EXPECT_FALSE(service.pending());
    EXPECT_EQ(service.presses(), 0);
}

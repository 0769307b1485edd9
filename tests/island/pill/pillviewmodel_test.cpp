// The pill's view-model against a real model on the fake clock: what the
// pill, the badges and the card's clicks do to the model.
#include "island/pill/pillviewmodel.h"
#include "features/tools/stopwatch.h"
#include "island/state/appmodel.h"
#include "platform/fake/fakeclock.h"
#include "platform/fake/fakepasteboard.h"
#include "platform/fake/memorydefaults.h"
#include "tests/support/tempfolder.h"
#include "tests/island/state/areamodules.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

using namespace tarvio;

namespace {

class PillViewModelTest : public testing::Test {
protected:
    PillViewModel::Services pillServices()
    {
        PillViewModel::Services s;
        s.recognition = [this] { return recognition; };
        s.openURL = [this](const QUrl& u) { opened.append(u); };
        return s;
    }

    AppModel::Services modelServices()
    {
        AppModel::Services s;
        s.pasteboard = &pasteboard;
        return s;
    }

    void live(const std::function<void(LiveActivityInputs&)>& change) { model.updateLiveActivityInputs(change); }

    test::TempFolder folder;
    MemoryDefaultsDomains domains;
    FakeClock clock;
    FakePasteboard pasteboard;
    AppModel model{domains, clock, folder.paths(), modelServices()};
    PillViewModel::Services::Recognition recognition;
    QList<QUrl> opened;
    test::AreaModules areas{model};
    PillViewModel pill{model, areas.system, areas.calls, areas.timer.focusTimer(), areas.tools.stopwatch(),
                       areas.media.state(), pillServices()};
};

TEST_F(PillViewModelTest, SlotClicksOpenEachActivitysPlace)
{
    live([](LiveActivityInputs& in) {
        in.keyboardCleaning = true;
        in.meetingStarted = QDateTime::currentDateTimeUtc();
        in.isAwake = true;
    });
    pill.openActivity(QStringLiteral("keyboard"));
    EXPECT_TRUE(model.keyboardUnlockOpen());
    EXPECT_FALSE(model.isExpanded());

    pill.openActivity(QStringLiteral("meeting"));
    EXPECT_EQ(model.otherActivityHover(), MiniActivity::meeting);

    pill.openActivity(QStringLiteral("awake"));
    EXPECT_TRUE(model.isExpanded());
    EXPECT_EQ(model.activeTab(), IslandTab::home);
}

TEST_F(PillViewModelTest, PillGrowsWithAnActivityAndTheStripWithBadges)
{
    EXPECT_EQ(pill.pillWidth(), 170 + 0.0) << "plain screen, attached, idle";
    QSignalSpy badges(&pill, &PillViewModel::badgesChanged);
    live([](LiveActivityInputs& in) { in.isAwake = true; });
    EXPECT_EQ(pill.pillWidth(), 290);
    EXPECT_EQ(pill.strip().value(QStringLiteral("width")).toDouble(), 0);
    EXPECT_EQ(badges.count(), 0);

    live([](LiveActivityInputs& in) { in.screenRecordingActive = true; in.stopwatchElapsed = 4; });
    EXPECT_EQ(pill.displayedBadges().size(), 2);
    EXPECT_EQ(pill.strip().value(QStringLiteral("width")).toDouble(), 168);
    EXPECT_EQ(badges.count(), 1);
    live([](LiveActivityInputs& in) { in.stopwatchElapsed = 9; });
    EXPECT_EQ(badges.count(), 1) << "the same badges are not rebuilt";
    EXPECT_EQ(pill.badge(QStringLiteral("stopwatch")).value(QStringLiteral("status")).toString(), QStringLiteral("0:09"));
}

TEST_F(PillViewModelTest, BadgeClickSelectsItAndHoverCancelsThePendingHover)
{
    live([](LiveActivityInputs& in) { in.isAwake = true; in.screenRecordingActive = true; });
    ASSERT_EQ(model.activeMiniActivity(), MiniActivity::recording);
    pill.badgeClicked(QStringLiteral("awake"));
    EXPECT_EQ(model.activeMiniActivity(), MiniActivity::awake);
    EXPECT_EQ(model.extraMiniActivities(), QList<MiniActivity>{MiniActivity::recording});

    model.updateSettings([](TarvioSettings& s) { s.openOnHover = true; s.hoverOpenDelay = 0.4; });
    model.setOtherActivityHover(std::nullopt);
    model.hoverChanged(true);
    ASSERT_TRUE(model.hoverTaskActive());
    pill.badgeHovered(true);
    EXPECT_TRUE(model.hoveringMiniBadge());
    EXPECT_FALSE(model.hoverTaskActive());
}

TEST_F(PillViewModelTest, StopwatchCardPausingClosesItStartingDoesNot)
{
    areas.tools.stopwatch().toggle();
    clock.advance(10);
    areas.tools.stopwatch().toggle();
    model.setOtherActivityHover(MiniActivity::stopwatch);
    pill.cardControl(QStringLiteral("stopwatch"), QStringLiteral("toggleStopwatch"));
    EXPECT_TRUE(model.liveActivityInputs().stopwatchStarted.has_value());
    EXPECT_EQ(model.otherActivityHover(), MiniActivity::stopwatch);

    clock.advance(5);
    pill.cardControl(QStringLiteral("stopwatch"), QStringLiteral("toggleStopwatch"));
    EXPECT_FALSE(model.liveActivityInputs().stopwatchStarted.has_value());
    EXPECT_NEAR(model.liveActivityInputs().stopwatchElapsed, 15, 0.01);
    EXPECT_EQ(model.otherActivityHover(), std::nullopt);

    model.setOtherActivityHover(MiniActivity::stopwatch);
    pill.cardControl(QStringLiteral("stopwatch"), QStringLiteral("resetStopwatch"));
    EXPECT_EQ(model.liveActivityInputs().stopwatchElapsed, 0);
    EXPECT_EQ(model.otherActivityHover(), std::nullopt);
    EXPECT_EQ(areas.tools.stopwatch().elapsed(), 0);
    EXPECT_TRUE(domains.standard().dataValue(Stopwatch::stateKey).has_value());
}

TEST_F(PillViewModelTest, OpenSongOpensOnlyHttpsAndCopyWritesTheResult)
{
    recognition.title = QStringLiteral("Song");
    recognition.artist = QStringLiteral("Artist");
    for (const char* address : {"file:///etc/passwd", "http://example.com/song", "javascript:alert(1)", "https:///x",
                                "https://music.example.com/song/1"}) {
        recognition.songAddress = QUrl(QString::fromLatin1(address));
        pill.cardControl(QStringLiteral("recognition"), QStringLiteral("openSong"));
    }
    ASSERT_EQ(opened.size(), 1);
    EXPECT_EQ(opened.first(), QUrl(QStringLiteral("https://music.example.com/song/1")));

    pill.cardControl(QStringLiteral("recognition"), QStringLiteral("copyResult"));
    EXPECT_EQ(pasteboard.items().value(PasteboardType::plainText),
              QStringLiteral("Artist \u2014 Song").toUtf8())
        << pasteboard.types().join(u',').toStdString();
}

TEST_F(PillViewModelTest, LabelsAreTranslated)
{
    model.updateSettings([](TarvioSettings& s) { s.language = QStringLiteral("de"); });
    EXPECT_EQ(pill.label(QStringLiteral("music")), QStringLiteral("Aktuelle Wiedergabe"));
    EXPECT_EQ(pill.label(QStringLiteral("nothing")), QString());
}

} // namespace

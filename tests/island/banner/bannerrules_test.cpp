#include "island/banner/bannerrules.h"
#include "island/banner/bannerlinks.h"
#include "island/banner/greeting.h"

#include <gtest/gtest.h>

using namespace tarvio;
using namespace tarvio::bannerrules;

namespace {
IslandBanner banner(const char* symbol, bool warning = false, bool neutral = false)
{
    IslandBanner b;
    b.symbol = QString::fromLatin1(symbol);
    b.isWarning = warning;
    b.isNeutral = neutral;
    return b;
}
} // namespace

TEST(BannerRules, TintFirstMatchWins)
{
    EXPECT_EQ(tintOf(banner("timer", true)), Tint::orange);
    EXPECT_EQ(tintOf(banner("mic.slash.fill", false, true)), Tint::red);
    EXPECT_EQ(tintOf(banner("bolt", false, true)), Tint::neutral);
    EXPECT_EQ(tintOf(banner("bolt")), Tint::green);
    IslandBanner quota = banner("timer", true);
    quota.isAIQuota = true;
    quota.isUpdate = true;
    EXPECT_EQ(tintOf(quota), Tint::orange);
    IslandBanner update = banner("mic.slash.fill");
    update.isUpdate = true;
    EXPECT_EQ(tintOf(update), Tint::blue);
}

TEST(BannerRules, FaceOrderCapsLockFirst)
{
    IslandBanner b;
    b.isGreeting = b.isSpaceChange = b.isDiskInstaller = true;
    b.capsLockState = false;
    EXPECT_EQ(faceOf(b), Face::capsLock);
    b.capsLockState.reset();
    EXPECT_EQ(faceOf(b), Face::greeting);
    b.isGreeting = false;
    EXPECT_EQ(faceOf(b), Face::spaceChange);
}

TEST(BannerRules, ButtonsNeedTitleAndClosureAndFollowTheirOrder)
{
    IslandBanner b;
    b.primaryTitle = QStringLiteral("Open");
    b.secondaryTitle = QStringLiteral("Later");
    b.secondaryAction = [] {};
    EXPECT_TRUE(hasActions(b));
    ASSERT_EQ(actionButtons(b).size(), 1);
    EXPECT_EQ(actionButtons(b).front().which, 1);

    b.primaryAction = [] {};
    b.isWarning = true;
    auto buttons = actionButtons(b);
    ASSERT_EQ(buttons.size(), 2);
    EXPECT_EQ(buttons[0].which, 0);
    EXPECT_TRUE(buttons[0].prominent && buttons[0].red);
    EXPECT_FALSE(buttons[1].prominent);

    b.isUpdate = true;
    buttons = actionButtons(b);
    EXPECT_EQ(buttons[0].which, 1);
    EXPECT_EQ(buttons[1].which, 0);
    EXPECT_EQ(installerButtons(b).front().which, 0);
}

TEST(BannerRules, ActionsOwnRowWhenReplacingAnActivity)
{
    IslandBanner b;
    b.primaryTitle = QStringLiteral("Open");
    b.primaryAction = [] {};
    b.replacingActivityWidth = 0;
    EXPECT_FALSE(actionsOnOwnRow(b, true));
    b.replacingActivityWidth = 290;
    EXPECT_TRUE(actionsOnOwnRow(b, false));
    b.replacingActivityWidth.reset();
    EXPECT_TRUE(actionsOnOwnRow(b, true));
    b.primaryAction = nullptr;
    EXPECT_FALSE(actionsOnOwnRow(b, true));
}

TEST(BannerRules, AccessoryRowsReplaceTheDetail)
{
    IslandBanner b;
    b.detail = QStringLiteral("Connected");
    EXPECT_EQ(secondLine(b), QStringLiteral("Connected"));
    b.accessoryLevels = {{QStringLiteral("Left"), 80}, {QStringLiteral("Case"), 5}};
    EXPECT_EQ(secondLine(b), QStringLiteral("Left  80%   Case  5%"));
}

TEST(BannerRules, CapsLockGlyphAndSurface)
{
    EXPECT_EQ(capsLockGlyphColor(true, false), QStringLiteral("#ff9f0a"));
    EXPECT_EQ(capsLockGlyphColor(false, false), capsLockGlyphColor(true, true));
    EXPECT_DOUBLE_EQ(capsLockGlyphOffset(true, true, 180), 107);
    EXPECT_DOUBLE_EQ(capsLockGlyphOffset(true, false, 180), 0);
    IslandBanner caps;
    caps.capsLockState = true;
    EXPECT_DOUBLE_EQ(surfaceOf(caps, true).radius, 12);
    EXPECT_DOUBLE_EQ(surfaceOf(caps, true).shoulder, 18);
    EXPECT_DOUBLE_EQ(surfaceOf(caps, false).shoulder, 0);
    IslandBanner space;
    space.isSpaceChange = true;
    EXPECT_DOUBLE_EQ(surfaceOf(space, true).radius, 14.75);
    EXPECT_TRUE(surfaceOf(space, true).continuousCorners);
}

TEST(BannerRules, PomodoroAccentOnlyForTheExactBreakTitle)
{
    EXPECT_EQ(pomodoroAccent(QStringLiteral("Break complete")), QStringLiteral("#64d2ff"));
    EXPECT_EQ(pomodoroAccent(QStringLiteral("Focus complete")), QStringLiteral("#ffd60a"));
    EXPECT_EQ(pomodoroAccent(QStringLiteral("break complete")), QStringLiteral("#ffd60a"));
    EXPECT_EQ(pomodoroAccent(QString()), QStringLiteral("#ffd60a"));
}

TEST(Greeting, WordByExactCode)
{
    EXPECT_EQ(greeting::word(QStringLiteral("de")), QStringLiteral("Hallo"));
    EXPECT_EQ(greeting::word(QStringLiteral("nl")), QStringLiteral("Hallo"));
    EXPECT_EQ(greeting::word(QStringLiteral("pt-BR")), QStringLiteral("Olá"));
    EXPECT_EQ(greeting::word(QStringLiteral("pt")), QStringLiteral("Hello"));
    EXPECT_EQ(greeting::word(QString()), QStringLiteral("Hello"));
    EXPECT_EQ(greeting::word(QStringLiteral("DE")), QStringLiteral("Hello"));
    EXPECT_EQ(greeting::word(QStringLiteral("uk")), QStringLiteral("Привіт"));
    EXPECT_TRUE(greeting::revealsFromRight(QStringLiteral("ar")));
    EXPECT_FALSE(greeting::revealsFromRight(QStringLiteral("he")));
}

TEST(Greeting, RevealEasesInAfterItsDelay)
{
    EXPECT_DOUBLE_EQ(greeting::revealProgress(0, true), 1);
    EXPECT_DOUBLE_EQ(greeting::revealProgress(0.15, false), 0);
    EXPECT_NEAR(greeting::revealProgress(0.15 + 1.55, false), 0.5, 1e-6);
    EXPECT_LT(greeting::revealProgress(0.15 + 0.31, false), 0.1); // slow start
    EXPECT_DOUBLE_EQ(greeting::revealProgress(3.25, false), 1);
    EXPECT_DOUBLE_EQ(greeting::revealProgress(100, false), 1);
    EXPECT_DOUBLE_EQ(greeting::revealProgress(std::nan(""), false), 0);
}

TEST(BannerLinks, ArtworkOnlyFromHttpsOrFiles)
{
    using bannerlinks::ArtworkSource;
    EXPECT_EQ(bannerlinks::artworkSource(QUrl(QStringLiteral("https://example.com/a.png"))), ArtworkSource::https);
    EXPECT_EQ(bannerlinks::artworkSource(QUrl(QStringLiteral("HTTPS://example.com/a.png"))), ArtworkSource::https);
    EXPECT_EQ(bannerlinks::artworkSource(QUrl::fromLocalFile(QStringLiteral("/tmp/a.png"))), ArtworkSource::file);
    for (const char* bad : {"http://example.com/a.png", "data:image/png;base64,AAAA", "ftp://h/a", "qrc:/a.png",
                            "https:///nohost", "javascript:alert(1)", ""})
        EXPECT_EQ(bannerlinks::artworkSource(QUrl(QString::fromLatin1(bad))), ArtworkSource::none) << bad;
}

TEST(BannerLinks, SongsOpenOnlyAtHttps)
{
    EXPECT_TRUE(bannerlinks::opensSong(QUrl(QStringLiteral("https://music.example.com/song/1"))));
    for (const char* bad : {"http://music.example.com/song/1", "file:///etc/passwd", "music://x", "https://", ""})
        EXPECT_FALSE(bannerlinks::opensSong(QUrl(QString::fromLatin1(bad)))) << bad;
}

// The permission guide's view-model: its two states from the platform's
// answer, kept current while it shows, and the keys its buttons leave.
#include "island/guide/permissionguide.h"
#include "island/state/onboarding.h"
#include "island/state/appmodel.h"
#include "platform/fake/fakeclock.h"
#include "platform/fake/fakepermissions.h"
#include "platform/fake/fakesettingspanes.h"
#include "platform/fake/memorydefaults.h"
#include "tests/support/tempfolder.h"

#include <QGuiApplication>
#include <QSignalSpy>
#include <gtest/gtest.h>

#include <memory>

using namespace tarvio;

namespace {

const QString accessibilityPane = SettingsPanes::privacyPane("Accessibility");

class PermissionGuideTest : public testing::Test {
protected:
    // Made on demand, so a test sets the grant it is created with first.
    PermissionGuide& guide()
    {
        if (!m_guide)
            m_guide = std::make_unique<PermissionGuide>(model, &permissions, &panes, clock);
        return *m_guide;
    }
    PermissionGuide& open(bool trusted)
    {
        permissions.trusted = trusted;
        PermissionGuide& g = guide();
        model.onboarding().beginPermissionGuide();
        return g;
    }
    std::optional<bool> seen() const
    {
        return model.defaults().boolValue(QString::fromLatin1(Onboarding::permissionGuideSeenKey));
    }
    std::optional<qint64> version() const
    {
        return model.defaults().integerValue(QString::fromLatin1(Onboarding::permissionGuideVersionKey));
    }

    test::TempFolder folder;
    MemoryDefaultsDomains domains;
    FakeClock clock;
    AppModel model{domains, clock, folder.paths(), AppModel::Services{}};
    FakePermissions permissions;
    FakeSettingsPanes panes;
    std::unique_ptr<PermissionGuide> m_guide;
};

struct StateCase {
    const char* name;
    bool trusted;
    int count;
    const char* progress;
    const char* badge;
    const char* primary;
    bool skip;
    const char* shield; // colour name
};

class PermissionGuideStates : public PermissionGuideTest, public testing::WithParamInterface<StateCase> {};

TEST_P(PermissionGuideStates, FollowTheGrant)
{
    const StateCase& c = GetParam();
    PermissionGuide& g = open(c.trusted);
    EXPECT_TRUE(g.shown());
    EXPECT_EQ(g.accessibilityGranted(), c.trusted);
    EXPECT_EQ(g.completedCount(), c.count);
    EXPECT_EQ(g.progress(), QString::fromLatin1(c.progress));
    EXPECT_EQ(g.badge(), QString::fromLatin1(c.badge));
    EXPECT_EQ(g.primaryTitle(), QString::fromLatin1(c.primary));
    EXPECT_EQ(g.showsSkip(), c.skip);
    EXPECT_EQ(g.shieldColor().name(QColor::HexArgb), QString::fromLatin1(c.shield));
    EXPECT_EQ(g.title(), QStringLiteral("Permission setup"));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PermissionGuideStates,
    testing::Values(StateCase{"NotGranted", false, 0, "0 of 1 complete", "Required", "Allow", true, "#a6ffffff"},
                    StateCase{"Granted", true, 1, "1 of 1 complete", "Granted", "Continue", false, "#ff30d158"}),
    [](const testing::TestParamInfo<StateCase>& info) { return std::string(info.param.name); });

TEST_F(PermissionGuideTest, PollNoticesAGrantWithinItsPeriodAndWritesOnlyChanges)
{
    PermissionGuide& g = open(false);
    QSignalSpy changed(&g, &PermissionGuide::grantedChanged);

    // given the user grants Accessibility in the desktop's settings
    permissions.trusted = true;
    clock.advance(PermissionGuide::pollSeconds - 0.01);
    EXPECT_FALSE(g.accessibilityGranted());
    clock.advance(0.02);
    EXPECT_TRUE(g.accessibilityGranted());
    clock.advance(2);
    EXPECT_EQ(changed.count(), 1) << "a poll that found no change redrew the guide";

    // when it is taken away again, "Skip" comes back
    permissions.trusted = false;
    clock.advance(PermissionGuide::pollSeconds);
    EXPECT_FALSE(g.accessibilityGranted());
    EXPECT_TRUE(g.showsSkip());

    // once the guide is closed, nothing asks any more
    g.later();
    const int reads = permissions.reads;
    clock.advance(5);
    EXPECT_EQ(permissions.reads, reads);
    EXPECT_FALSE(g.shown());
}

TEST_F(PermissionGuideTest, SlowAnswersDoNotPileUpAndOutlivedAnswersAreDropped)
{
    permissions.answerLater = true;
    PermissionGuide& g = open(false);
    permissions.answer();
    ASSERT_EQ(permissions.pendingCount(), 0u);

    clock.advance(5 * PermissionGuide::pollSeconds);
    EXPECT_EQ(permissions.pendingCount(), 1u) << "polls asked again before the last answer";
    permissions.trusted = true;
    permissions.answer();
    EXPECT_TRUE(g.accessibilityGranted());
    clock.advance(PermissionGuide::pollSeconds);
    EXPECT_EQ(permissions.pendingCount(), 1u) << "the poll stopped after a late answer";

    m_guide.reset();
    permissions.answer(); // must not reach the destroyed guide
}

TEST_F(PermissionGuideTest, BecomingActiveRefreshesWhileShown)
{
    PermissionGuide& g = guide();
    const int before = permissions.reads;
    Q_EMIT qGuiApp->applicationStateChanged(Qt::ApplicationActive);
    EXPECT_EQ(permissions.reads, before) << "read while the guide is not shown";

    model.onboarding().beginPermissionGuide();
    permissions.trusted = true;
    Q_EMIT qGuiApp->applicationStateChanged(Qt::ApplicationInactive);
    EXPECT_FALSE(g.accessibilityGranted());
    Q_EMIT qGuiApp->applicationStateChanged(Qt::ApplicationActive);
    EXPECT_TRUE(g.accessibilityGranted()) << "coming back did not refresh at once";
}

struct AllowCase {
    const char* name;
    bool trustedAtClick; // what the platform answers after the prompt
    bool answerLater;
    bool pane;
};

class PermissionGuideAllow : public PermissionGuideTest, public testing::WithParamInterface<AllowCase> {};

TEST_P(PermissionGuideAllow, PromptsThenOpensThePaneOnlyWhileUntrusted)
{
    const AllowCase& c = GetParam();
    PermissionGuide& g = open(false);
    ASSERT_EQ(g.primaryTitle(), QStringLiteral("Allow"));
    permissions.trusted = c.trustedAtClick;
    permissions.answerLater = c.answerLater;

    g.primary();
    EXPECT_EQ(permissions.prompts, 1);
    EXPECT_EQ(permissions.readsAtLastPrompt, permissions.reads - 1) << "the grant was not read after the prompt";
    if (c.answerLater) {
        EXPECT_TRUE(panes.opened.isEmpty()) << "decided before the answer";
        permissions.answer();
    }
    EXPECT_EQ(panes.opened, c.pane ? QStringList{accessibilityPane} : QStringList{});
    EXPECT_EQ(g.accessibilityGranted(), c.trustedAtClick);
    EXPECT_TRUE(model.onboardingOpen()) << "Allow closed the guide";
}

INSTANTIATE_TEST_SUITE_P(Cases, PermissionGuideAllow,
                         testing::Values(AllowCase{"Untrusted", false, false, true},
                                         AllowCase{"UntrustedAnsweredLater", false, true, true},
                                         AllowCase{"AlreadyTrustedNotRefreshed", true, false, false},
                                         AllowCase{"AlreadyTrustedAnsweredLater", true, true, false}),
                         [](const testing::TestParamInfo<AllowCase>& info) { return std::string(info.param.name); });

struct EndCase {
    const char* name;
    bool trusted;
    void (PermissionGuide::*action)();
    std::optional<bool> seen;
};

class PermissionGuideEnds : public PermissionGuideTest, public testing::WithParamInterface<EndCase> {};

TEST_P(PermissionGuideEnds, StoreTheAnswer)
{
    const EndCase& c = GetParam();
    PermissionGuide& g = open(c.trusted);
    (g.*c.action)();
    EXPECT_FALSE(model.onboardingOpen());
    EXPECT_FALSE(g.shown());
    EXPECT_EQ(seen(), c.seen);
    EXPECT_EQ(version(), Onboarding::permissionGuideVersion);
    EXPECT_TRUE(panes.opened.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Cases, PermissionGuideEnds,
                         testing::Values(EndCase{"Continue", true, &PermissionGuide::primary, true},
                                         EndCase{"Skip", false, &PermissionGuide::skip, true},
                                         EndCase{"Later", false, &PermissionGuide::later, std::nullopt},
                                         EndCase{"LaterOnceGranted", true, &PermissionGuide::later, std::nullopt}),
                         [](const testing::TestParamInfo<EndCase>& info) { return std::string(info.param.name); });

struct SpacerCase {
    const char* name;
    const char* placement;
    double notchHeight; // 0: a screen without a notch
    double spacer;
    bool attached;
};

class PermissionGuideSpacer : public PermissionGuideTest, public testing::WithParamInterface<SpacerCase> {};

TEST_P(PermissionGuideSpacer, StartsTheHeaderBelowTheNotch)
{
    const SpacerCase& c = GetParam();
    ScreenInfo screen;
    screen.frame = {0, 0, 1512, 982};
    if (c.notchHeight > 0) {
        screen.safeAreaTop = c.notchHeight;
        screen.auxiliaryTopLeft = ScreenRect{0, 982 - c.notchHeight, 671, c.notchHeight};
        screen.auxiliaryTopRight = ScreenRect{841, 982 - c.notchHeight, 671, c.notchHeight};
    }
    model.setNotchGeometry(NotchGeometry(screen));
    PermissionGuide& g = guide();
    QSignalSpy layout(&g, &PermissionGuide::layoutChanged);
    model.updateSettings([&](TarvioSettings& s) { s.placement = QString::fromLatin1(c.placement); });
    EXPECT_EQ(g.attached(), c.attached);
    EXPECT_DOUBLE_EQ(g.topSpacer(), c.spacer);
    EXPECT_GT(layout.count(), 0);
}

INSTANTIATE_TEST_SUITE_P(Cases, PermissionGuideSpacer,
                         testing::Values(SpacerCase{"Floating", "floating", 32, 12, false},
                                         SpacerCase{"AttachedToANotch", "edge", 32, 37, true},
                                         SpacerCase{"AttachedWithoutANotch", "edge", 0, 35, true}),
                         [](const testing::TestParamInfo<SpacerCase>& info) { return std::string(info.param.name); });

} // namespace

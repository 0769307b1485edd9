#include "features/calls/callclock.h"
#include "features/calls/communicationapps.h"
#include "features/calls/meetingsession.h"
#include "platform/audioclients.h"

#include <QTimeZone>
#include <gtest/gtest.h>

using namespace tarvio;

namespace {

const QString zoom = QStringLiteral("us.zoom.xos");
const QString faceTime = QStringLiteral("com.apple.FaceTime");

TEST(CommunicationApps, OwnerOfIdentifiers)
{
    const struct {
        const char* id;
        const char* owner; // nullptr: none
    } cases[] = {
        {"US.ZOOM.XOS", "us.zoom.xos"},
        {"com.microsoft.teams2.helper", "com.microsoft.teams2"},
        {"com.microsoft.teams2", "com.microsoft.teams2"},
        {"com.microsoft.teams.renderer", "com.microsoft.teams"},
        {"com.microsoft.teamsx", nullptr},
        {"com.apple.FaceTimeHelper", nullptr},
        {"org.mozilla.firefox", nullptr},
        {"", nullptr},
    };
    for (const auto& c : cases) {
        const auto owner = CommunicationApps::owner(QString::fromUtf8(c.id));
        EXPECT_EQ(owner, c.owner ? std::optional<QString>(QString::fromUtf8(c.owner)) : std::nullopt) << c.id;
    }
}

TEST(CommunicationApps, LocalNamesGoThroughTheAliasTable)
{
    const struct {
        const char* local;
        const char* owner;
    } cases[] = {
        {"zoom", "us.zoom.xos"},
        {"us.zoom.Zoom", "us.zoom.xos"},
        {"us.zoom.Zoom.desktop", "us.zoom.xos"},
        {"slack", "com.tinyspeck.slackmacgap"},
        {"com.slack.Slack", "com.tinyspeck.slackmacgap"},
        {"Discord", "com.hnc.Discord"},
        {"discord", "com.hnc.Discord"},
        {"com.discordapp.Discord", "com.hnc.Discord"},
        {"teams", "com.microsoft.teams"},
        {"teams-for-linux", "com.microsoft.teams2"},
        {"com.hnc.Discord.helper", "com.hnc.Discord"}, // the keys themselves still own
        {"zoomer", nullptr},
        {"Slack", nullptr},
        {"firefox", nullptr},
    };
    for (const auto& c : cases) {
        const auto owner = CommunicationApps::ownerOfLocal(QString::fromUtf8(c.local));
        EXPECT_EQ(owner, c.owner ? std::optional<QString>(QString::fromUtf8(c.owner)) : std::nullopt) << c.local;
    }
}

TEST(CommunicationApps, RecordingClientsCollapseToKeys)
{
    const std::vector<RecordingClient> clients{{QStringLiteral("zoom"), 10}, {QStringLiteral("zoom"), 11},
                                               {QStringLiteral("us.zoom.Zoom"), 12}, {QStringLiteral("firefox"), 13},
                                               {QStringLiteral("teams-for-linux"), 14}};
    EXPECT_EQ(CommunicationAudio::activeInputApps(clients), (QSet<QString>{zoom, QStringLiteral("com.microsoft.teams2")}));
    EXPECT_TRUE(CommunicationAudio::activeInputApps({}).isEmpty());
}

class Policy : public testing::Test {
protected:
    QDateTime at(double s) const { return t0.addMSecs(qint64(s * 1000)); }
    std::optional<MeetingSession> step(double s, QSet<QString> inputs, QSet<QString> calls = {},
                                       std::map<QString, QDateTime> started = {})
    {
        return policy.update(inputs, calls, started, at(s));
    }
    MeetingSession session(const QString& id, double startedAt) const { return {id, at(startedAt)}; }
    const QDateTime t0 = QDateTime::fromSecsSinceEpoch(1'800'000'000, Qt::UTC);
    MeetingSessionPolicy policy;
};

TEST_F(Policy, StartsAfterASecondAndIsDatedToTheFirstSighting)
{
    EXPECT_EQ(step(0, {zoom}), std::nullopt);
    EXPECT_EQ(step(0.9, {zoom}), std::nullopt);
    EXPECT_EQ(step(1.0, {zoom}), session(zoom, 0));
}

TEST_F(Policy, ABriefSightingNeverStartsOne)
{
    EXPECT_EQ(step(0, {zoom}), std::nullopt);
    EXPECT_EQ(step(0.9, {zoom}), std::nullopt);
    EXPECT_EQ(step(1.0, {}), std::nullopt);
    EXPECT_EQ(step(1.5, {zoom}), std::nullopt); // a fresh candidate
    EXPECT_EQ(step(2.5, {zoom}), session(zoom, 1.5));
}

TEST_F(Policy, SurvivesSilenceUnderFiveSeconds)
{
    step(0, {zoom});
    step(1, {zoom});
    EXPECT_EQ(step(10, {zoom}), session(zoom, 0));
    EXPECT_EQ(step(14.9, {}), session(zoom, 0));
    EXPECT_EQ(step(15.0, {}), std::nullopt);
    EXPECT_EQ(policy.session(), std::nullopt);
}

TEST_F(Policy, SwitchesToAnotherAppAfterASecondWithoutSilence)
{
    step(0, {zoom});
    step(1, {zoom});
    EXPECT_EQ(step(20, {faceTime}), session(zoom, 0));
    EXPECT_EQ(step(20.5, {faceTime}), session(zoom, 0));
    EXPECT_EQ(step(21, {faceTime}), session(faceTime, 20));
}

TEST_F(Policy, TwoAtOnceGoToTheFirstInCodeOrderAndOthersAreIgnored)
{
    step(0, {zoom, faceTime, QStringLiteral("org.mozilla.firefox")});
    EXPECT_EQ(step(1, {zoom, faceTime}), session(faceTime, 0));
    // Only a browser: as silence.
    MeetingSessionPolicy other;
    EXPECT_EQ(other.update({QStringLiteral("org.mozilla.firefox")}, {}, {}, at(0)), std::nullopt);
    EXPECT_EQ(other.update({QStringLiteral("org.mozilla.firefox")}, {}, {}, at(2)), std::nullopt);
}

TEST_F(Policy, LiveControlsAloneStartAndKeepASession)
{
    step(0, {}, {zoom});
    EXPECT_EQ(step(1, {}, {zoom}), session(zoom, 0));
    EXPECT_EQ(step(30, {}, {zoom}), session(zoom, 0));
}

TEST_F(Policy, CallClockMovesTheStartBackOnce)
{
    step(0, {zoom});
    step(1, {zoom});
    // At 60 s the clock says the call began 10 minutes ago.
    EXPECT_EQ(step(60, {zoom}, {}, {{zoom, at(60 - 600)}}), session(zoom, -540));
    EXPECT_EQ(step(61, {zoom}, {}, {{zoom, at(61 - 900)}}), session(zoom, -540));
}

TEST_F(Policy, CallClockDatesThatAreLaterOrTooOldAreIgnored)
{
    step(0, {zoom});
    step(1, {zoom});
    EXPECT_EQ(step(5, {zoom}, {}, {{zoom, at(3)}}), session(zoom, 0));
    EXPECT_EQ(step(6, {zoom}, {}, {{zoom, at(6 - 86'401)}}), session(zoom, 0));
    // Both left the clock unused, so a good date still counts.
    EXPECT_EQ(step(7, {zoom}, {}, {{zoom, at(-20)}}), session(zoom, -20));
}

TEST_F(Policy, PromotionTakesAClockDateNoLaterThanTheCandidate)
{
    step(100, {zoom}, {}, {{zoom, at(40)}});
    EXPECT_EQ(step(101, {zoom}, {}, {{zoom, at(40)}}), session(zoom, 40));
    MeetingSessionPolicy late;
    late.update({zoom}, {}, {}, at(100));
    EXPECT_EQ(late.update({zoom}, {}, {{zoom, at(100.5)}}, at(101)), session(zoom, 100));
}

TEST(NativeCallClock, Durations)
{
    const QString rest119 = QString(110, QLatin1Char('x')) + QStringLiteral("5 minutes");
    const struct {
        QString text;
        std::optional<double> seconds;
    } cases[] = {
        {QStringLiteral("Call duration: 5 minutes 30 seconds"), 330},
        {QStringLiteral("CALL DURATION: 5 MINUTES 30 SECONDS"), 330},
        {QStringLiteral("Продолжительность звонка: 1 час 5 минут"), 3900},
        {QStringLiteral("call duration: 1 hour 2 minutes"), 3720},
        {QStringLiteral("call duration: 24 hours"), 86'400},
        {QStringLiteral("call duration: 25 hours"), std::nullopt},
        {QStringLiteral("call duration: 0 seconds"), 0},
        {QStringLiteral("call duration: 12:34"), std::nullopt},
        {QStringLiteral("5 minutes"), std::nullopt},
        {QStringLiteral("call duration: 5minutes"), 300},
        {QStringLiteral("call duration:") + rest119, 300},
        {QStringLiteral("call duration:") + QLatin1Char('x') + rest119, std::nullopt},
        {QStringLiteral("call duration: 99999999999999999999999 seconds"), std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(NativeCallClock::elapsed(c.text), c.seconds) << c.text.toStdString();
}

TEST(ActiveCallControlSelection, Identification)
{
    using S = ActiveCallControlSelection;
    const struct {
        std::vector<QString> labels;
        std::map<int, bool> toggles;
        std::optional<S> selection;
    } cases[] = {
        {{QStringLiteral("  Mute\n"), QStringLiteral("End call")}, {}, S{0, 1, false}},
        {{QStringLiteral("Share"), QStringLiteral("Hang up"), QStringLiteral("Unmute")}, {}, S{2, 1, true}},
        {{QStringLiteral("Mute"), QStringLiteral("End call")}, {{0, true}}, S{0, 1, true}},
        {{QStringLiteral("Unmute"), QStringLiteral("End call")}, {{0, false}}, S{0, 1, false}},
        {{QStringLiteral("Mute"), QStringLiteral("End call")}, {{1, true}}, S{0, 1, false}},
        {{QStringLiteral("Mute"), QStringLiteral("Unmute"), QStringLiteral("End call")}, {}, std::nullopt},
        {{QStringLiteral("Mute"), QStringLiteral("Leave")}, {}, std::nullopt},
        {{QStringLiteral("Mute"), QStringLiteral("End call"), QStringLiteral("Leave meeting")}, {}, std::nullopt},
        {{QStringLiteral("Mikrofon stummschalten"), QStringLiteral("Auflegen")}, {}, S{0, 1, false}},
        {{}, {}, std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(S::identify(c.labels, c.toggles), c.selection) << c.labels.size();
}

} // namespace

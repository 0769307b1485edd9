#include "features/calls/meetingalertview.h"
#include "features/calls/meetingpreview.h"
#include "model/tarviosettings.h"

#include <QTimeZone>
#include <gtest/gtest.h>

using namespace tarvio;

namespace {

TEST(MeetingPreview, GeometryAcrossHeights)
{
    const double c = 32;
    const struct {
        double height;
        double progress, opacity, top;
        bool clicks;
    } cases[] = {
        {0, 0, 0, 0, false},
        {c + 5, 0, 0, 0, false},
        {c + 5 + 0.48 * 71, 0.48, 0, (29 + c) * 0.48, false},
        {c + 76, 1, 1, 29 + c, true},
        {c + 500, 1, 1, 29 + c, true},
    };
    for (const auto& k : cases) {
        const MeetingPreviewGeometry g = MeetingPreview::geometry(k.height, c);
        EXPECT_NEAR(g.progress, k.progress, 1e-9) << k.height;
        EXPECT_NEAR(g.expandedOpacity, k.opacity, 1e-9) << k.height;
        EXPECT_NEAR(g.expandedTop, k.top, 1e-9) << k.height;
        EXPECT_EQ(g.expandedTakesClicks, k.clicks) << k.height;
    }
    // Clicks only above 0.95: find the height where the opacity is 0.95.
    double lo = c + 5, hi = c + 76;
    for (int i = 0; i < 80; ++i) {
        const double mid = (lo + hi) / 2;
        (MeetingPreview::geometry(mid, c).expandedOpacity < 0.95 ? lo : hi) = mid;
    }
    EXPECT_FALSE(MeetingPreview::geometry(lo, c).expandedTakesClicks);
    EXPECT_TRUE(MeetingPreview::geometry(hi + 1e-6, c).expandedTakesClicks);
    // Detached, the closed height is 34 whatever the notch.
    EXPECT_EQ(MeetingPreview::closedHeight(false, 38), 34);
    EXPECT_EQ(MeetingPreview::closedHeight(true, 38), 38);
}

TEST(MeetingPreview, CallButtonsAndTime)
{
    const QString mute = QStringLiteral("Mute microphone");
    EXPECT_EQ(MeetingPreview::button(true, false, mute), (CallButtonState{true, 1, mute}));
    // Pending: disabled, not dimmed.
    EXPECT_EQ(MeetingPreview::button(true, true, mute), (CallButtonState{false, 1, mute}));
    EXPECT_EQ(MeetingPreview::button(false, false, mute),
              (CallButtonState{false, 0.45, QStringLiteral("Open the calling app to control this call.")}));
    EXPECT_EQ(MeetingPreview::elapsed(0, 5000), QStringLiteral("0:00"));
    EXPECT_EQ(MeetingPreview::elapsed(1000, 1000 + 3'723'000), QStringLiteral("62:03"));
    EXPECT_EQ(MeetingPreview::elapsed(9000, 1000), QStringLiteral("0:00"));
}

TEST(MeetingAlertView, Texts)
{
    const QDateTime now = QDateTime::fromSecsSinceEpoch(1'800'000'000, Qt::UTC);
    using C = MeetingAlertView::Countdown;
    EXPECT_EQ(MeetingAlertView::countdown(now.addMSecs(400), now), (C{QStringLiteral("Meeting started"), {}}));
    EXPECT_EQ(MeetingAlertView::countdown(now.addMSecs(61'900), now), (C{QStringLiteral("Starts in"), QStringLiteral("1:01")}));
    EXPECT_EQ(MeetingAlertView::countdown(now.addSecs(75 * 60), now), (C{QStringLiteral("Starts in"), QStringLiteral("75:00")}));
    EXPECT_EQ(MeetingAlertView::countdown(now.addSecs(-600), now), (C{QStringLiteral("Meeting started"), {}}));

    MeetingAlertEvent e;
    e.start = now;
    e.end = now.addSecs(1800);
    e.location = QString();
    EXPECT_FALSE(MeetingAlertView::placeLine(e));
    e.location = QStringLiteral("Room <4>");
    EXPECT_EQ(MeetingAlertView::placeLine(e)->text, QStringLiteral("Room <4>"));
    EXPECT_FALSE(MeetingAlertView::callLine(e, false));
    EXPECT_EQ(MeetingAlertView::callLine(e, true)->text, QStringLiteral("Zoom"));
    e.joinURL = QUrl(QStringLiteral("zoommtg:join?confno=1"));
    EXPECT_EQ(MeetingAlertView::callLine(e, false), (MeetingAlertView::Line{QStringLiteral("video.fill"), QStringLiteral("Video meeting"), false}));
    e.joinURL = QUrl(QStringLiteral("https://example.zoom.us/j/1"));
    EXPECT_EQ(MeetingAlertView::callLine(e, false)->text, QStringLiteral("example.zoom.us"));

    TarvioSettings s;
    s.timeFormat = QStringLiteral("24-Hour");
    const QString line = MeetingAlertView::timeLine(e, s, QLocale::c()).text;
    EXPECT_TRUE(line.contains(QStringLiteral(" \u2013 "))) << line.toStdString();
}

TEST(MeetingAlertView, ScreenChoice)
{
    std::vector<ScreenInfo> screens(2);
    screens[0].displayID = 11;
    screens[1].displayID = 22;
    EXPECT_EQ(MeetingAlertView::screen(screens, 22), 1u);
    EXPECT_EQ(MeetingAlertView::screen(screens, 99), 0u);
    EXPECT_EQ(MeetingAlertView::screen(screens, 0), 0u);
    screens[1].displayID = 0; // a screen that reports no number
    EXPECT_EQ(MeetingAlertView::screen(screens, 0), 1u);
    EXPECT_EQ(MeetingAlertView::screen({}, 0), std::nullopt);
}

} // namespace

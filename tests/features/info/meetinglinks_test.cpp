// The join link of an event: its own web address first, then the first
// meeting host's link in the location, then in the notes.
#include "features/info/meetinglinks.h"

#include <gtest/gtest.h>

using namespace tarvio::meetinglink;

namespace {

std::optional<QString> text(const char* s) { return s ? std::optional<QString>(QString::fromUtf8(s)) : std::nullopt; }

TEST(MeetingLinks, Extraction)
{
    struct Case {
        const char* eventURL;
        const char* location;
        const char* notes;
        const char* expected; // null: none
    };
    const Case cases[] = {
        {"https://example.org/page", nullptr, "https://zoom.us/j/1", "https://example.org/page"},
        {"HTTPS://example.org/x", nullptr, nullptr, "HTTPS://example.org/x"},
        {"zoommtg://zoom.us/join?confno=1", nullptr, "https://zoom.us/j/2", "https://zoom.us/j/2"},
        {"mailto:a@b.org", "https://meet.google.com/abc", nullptr, "https://meet.google.com/abc"},
        {"https://", nullptr, "https://zoom.us/j/3", "https://zoom.us/j/3"},
        {nullptr, nullptr, "Join at https://us02web.zoom.us/j/4?pwd=x.", "https://us02web.zoom.us/j/4?pwd=x"},
        {nullptr, nullptr, "https://notzoom.us/j/5", nullptr},
        {nullptr, nullptr, "https://ZOOM.US/j/6", "https://zoom.us/j/6"},
        {nullptr, nullptr, "(https://meet.jit.si)", "https://meet.jit.si"},
        {nullptr, "https://example.org", "https://teams.live.com/meet/7", "https://teams.live.com/meet/7"},
        {nullptr, "https://whereby.com/a", "https://zoom.us/j/8", "https://whereby.com/a"},
        {nullptr, nullptr, "https://webex.com/1 and https://zoom.us/2", "https://webex.com/1"},
        {nullptr, nullptr, "mailto:x@zoom.us", nullptr},
        {nullptr, nullptr, "see www.gotomeeting.com/join/9", "http://www.gotomeeting.com/join/9"},
        {nullptr, nullptr, "xhttps://zoom.us/j/1", nullptr},
        {nullptr, nullptr, nullptr, nullptr},
        {nullptr, "", "", nullptr},
    };
    for (const Case& c : cases) {
        const auto event = c.eventURL ? std::optional<QUrl>(QUrl(QString::fromUtf8(c.eventURL))) : std::nullopt;
        const auto got = extract(event, text(c.location), text(c.notes));
        const auto want = c.expected ? std::optional<QUrl>(QUrl(QString::fromUtf8(c.expected))) : std::nullopt;
        EXPECT_EQ(got, want) << (c.eventURL ? c.eventURL : "-") << " | " << (c.location ? c.location : "-") << " | "
                             << (c.notes ? c.notes : "-");
    }
}

TEST(MeetingLinks, DetectorFindsEveryLinkInOrder)
{
    const auto links = detectLinks(QStringLiteral("a https://x.org/p, then mailto:me@x.org; www.y.org. [ftp://z.org/f]"));
    ASSERT_EQ(links.size(), 4);
    EXPECT_EQ(links[0], QUrl(QStringLiteral("https://x.org/p")));
    EXPECT_EQ(links[1], QUrl(QStringLiteral("mailto:me@x.org")));
    EXPECT_EQ(links[2], QUrl(QStringLiteral("http://www.y.org")));
    EXPECT_EQ(links[3], QUrl(QStringLiteral("ftp://z.org/f")));
}

} // namespace

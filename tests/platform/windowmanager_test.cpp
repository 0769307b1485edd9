// Display keys and names from EDID blocks, and what other clients'
// properties say about arranging their windows.
#include "platform/linux/qtscreens.h"
#include "platform/linux/x11windowmanager.h"

#include <gtest/gtest.h>

using namespace tarvio;

namespace {

QByteArray edidBlock(const QByteArray& name, char serial = 1)
{
    QByteArray e(128, 0);
    const char header[8] = {0, char(0xFF), char(0xFF), char(0xFF), char(0xFF), char(0xFF), char(0xFF), 0};
    e.replace(0, 8, QByteArray(header, 8));
    e[12] = serial;
    if (!name.isEmpty()) {
        // Second descriptor: 00 00 00 FC 00, then the name ended by a newline.
        e[72 + 3] = char(0xFC);
        const QByteArray text = (name + '\n').leftJustified(13, ' ');
        e.replace(77, 13, text);
    }
    return e;
}

TEST(Edid, MonitorNameAndKey)
{
    EXPECT_EQ(edid::monitorName(edidBlock("Studio 27")), QStringLiteral("Studio 27"));
    EXPECT_EQ(edid::monitorName(edidBlock({})), QString());
    EXPECT_EQ(edid::monitorName(edidBlock("Studio 27").left(100)), QString()) << "short block";
    QByteArray badHeader = edidBlock("X");
    badHeader[1] = 0;
    EXPECT_FALSE(edid::valid(badHeader));
    const QString key = edid::uuidText(edidBlock("Studio 27"));
    EXPECT_EQ(key.size(), 36);
    EXPECT_EQ(key, key.toUpper());
    EXPECT_EQ(key[8], QLatin1Char('-'));
}

TEST(Edid, DisplaysAreKeyedByEdidElseByNumber)
{
    std::vector<ScreenInfo> s(4);
    const char* names[] = {"DP-1", "DP-2", "HDMI-1", "VGA-1"};
    for (int i = 0; i < 4; ++i) {
        s[size_t(i)].name = QString::fromLatin1(names[i]);
        s[size_t(i)].displayID = displayIdForOutputName(s[size_t(i)].name);
    }
    const QByteArray twin = edidBlock("Twin");
    nameDisplays(s, {{"DP-1", twin}, {"DP-2", twin}, {"HDMI-1", edidBlock({}, 9)}});
    EXPECT_EQ(s[0].windowSnapKey, edid::uuidText(twin) + QStringLiteral("-DP-1")) << "a shared EDID adds the connector";
    EXPECT_EQ(s[1].windowSnapKey, edid::uuidText(twin) + QStringLiteral("-DP-2"));
    EXPECT_EQ(s[0].localizedName, QStringLiteral("Twin"));
    EXPECT_EQ(s[2].windowSnapKey, edid::uuidText(edidBlock({}, 9)));
    EXPECT_EQ(s[2].localizedName, QStringLiteral("HDMI-1")) << "no name descriptor: the output name";
    EXPECT_EQ(s[3].windowSnapKey, QString::number(s[3].displayID)) << "no EDID: the display number";
    EXPECT_EQ(s[3].localizedName, QStringLiteral("VGA-1"));
}

QByteArray items(std::initializer_list<std::uint32_t> v)
{
    QByteArray b;
    for (std::uint32_t x : v)
        b.append(reinterpret_cast<const char*>(&x), 4);
    return b;
}

TEST(EwmhProperties, ArrangingChecks)
{
    ewmh::Atoms a;
    a.typeNormal = 100;
    a.typeDialog = 101;
    a.stateFullscreen = 200;
    a.stateHidden = 201;
    a.stateMaxVert = 202;
    a.stateMaxHorz = 203;
    a.actionMove = 300;
    a.actionResize = 301;
    const auto atoms = [&](std::initializer_list<std::uint32_t> v) { return ewmh::Property{a.atom, 32, items(v)}; };
    struct Case {
        const char* what;
        ewmh::WindowProperties p;
        bool arrangeable;
    } cases[] = {
        {"nothing said", {}, true},
        {"normal, movable", {{}, atoms({100}), {}, atoms({300, 301}), {}}, true},
        {"dialog", {{}, atoms({101}), {}, {}, {}}, true},
        {"a dock", {{}, atoms({150}), {}, {}, {}}, false},
        {"full-screen", {{}, {}, atoms({200}), {}, {}}, false},
        {"hidden", {{}, {}, atoms({201}), {}, {}}, false},
        {"not resizable", {{}, {}, {}, atoms({300}), {}}, false},
        {"not movable", {{}, {}, {}, atoms({301}), {}}, false},
        {"state in format 8 is no state", {{}, {}, {a.atom, 8, items({200})}, {}, {}}, true},
    };
    for (const Case& c : cases) {
        const ewmh::WindowFacts f = ewmh::decode(c.p, a);
        EXPECT_EQ(f.arrangeableType && !f.fullscreen && !f.hidden && f.movable && f.resizable, c.arrangeable) << c.what;
    }
    ewmh::WindowProperties p;
    p.pid = {a.cardinal, 32, items({4242})};
    p.state = atoms({202, 203});
    p.frameExtents = {a.cardinal, 32, items({1, 2, 20, 3})};
    ewmh::WindowFacts f = ewmh::decode(p, a);
    EXPECT_EQ(f.pid, 4242u);
    EXPECT_TRUE(f.maximizedVertically && f.maximizedHorizontally);
    EXPECT_EQ(f.left + f.right + f.top + f.bottom, 26u);
    p.frameExtents = {a.cardinal, 32, items({1, 2, 99999, 3})};
    f = ewmh::decode(p, a);
    EXPECT_EQ(f.top, 0u) << "absurd extents are dropped";
    p.pid = {a.cardinal, 32, QByteArray("\x01\x02", 2)};
    EXPECT_FALSE(ewmh::decode(p, a).pid) << "a cut-short value";
}

} // namespace

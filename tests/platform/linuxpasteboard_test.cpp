#include "platform/linux/linuxpasteboard.h"
#include "platform/fake/fakeclock.h"
#include "platform/linux/qtclock.h"

#include "tests/support/wait.h"
#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QTest>
#include <gtest/gtest.h>
#include <xcb/xcb.h>

using namespace tarvio;

namespace {

// Reads go over X to the owner, here our own QClipboard: the same path a
// foreign owner takes.
class LinuxPasteboardTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            GTEST_SKIP() << "needs an X server (run under scripts/with-test-session)";
    }
    std::optional<PasteboardContents> readNow(LinuxPasteboard& pb, const QStringList& wanted)
    {
        bool got = false;
        std::optional<PasteboardContents> result;
        pb.read(wanted, [&](std::optional<PasteboardContents> c) {
            got = true;
            result = std::move(c);
        });
        [&] { TARVIO_ASSERT_SOON(got, 3000); }();
        return result;
    }
    QtClock clock;
};

TEST_F(LinuxPasteboardTest, OwnWritesRaiseTheCountOnceAndReadBack)
{
    LinuxPasteboard pb(clock);
    const auto before = pb.changeCount();
    pb.writeText(QStringLiteral("héllo"));
    EXPECT_EQ(pb.changeCount(), before + 1);

    auto c = readNow(pb, {PasteboardType::plainText, PasteboardType::png});
    ASSERT_TRUE(c);
    EXPECT_TRUE(c->types.contains(PasteboardType::plainText));
    EXPECT_EQ(c->data.value(PasteboardType::plainText), QStringLiteral("héllo").toUtf8());
    EXPECT_FALSE(c->data.contains(PasteboardType::png));
    EXPECT_EQ(pb.changeCount(), before + 1) << "reading or our own ownership must not count";
}

TEST_F(LinuxPasteboardTest, LargeImageComesThroughIncrementally)
{
    LinuxPasteboard pb(clock);
    QByteArray png(3 * 1024 * 1024, '\0');
    for (int i = 0; i < png.size(); ++i)
        png[i] = char(i * 31);
    pb.writeData(PasteboardType::png, png);
    auto c = readNow(pb, {PasteboardType::png});
    ASSERT_TRUE(c);
    EXPECT_EQ(c->data.value(PasteboardType::png), png);
}

TEST_F(LinuxPasteboardTest, PasswordHintConceals)
{
    LinuxPasteboard pb(clock);
    auto* md = new QMimeData;
    md->setText("hunter2");
    md->setData("x-kde-passwordManagerHint", "secret");
    QGuiApplication::clipboard()->setMimeData(md);
    auto c = readNow(pb, {PasteboardType::plainText});
    ASSERT_TRUE(c);
    EXPECT_TRUE(c->types.contains(PasteboardType::concealed));
}

TEST_F(LinuxPasteboardTest, FileUrlsAreOffered)
{
    LinuxPasteboard pb(clock);
    pb.writeFileUrls({QUrl::fromLocalFile("/tmp/a b.txt")});
    auto c = readNow(pb, {PasteboardType::fileUrl});
    ASSERT_TRUE(c);
    EXPECT_TRUE(c->data.value(PasteboardType::fileUrl).startsWith("file:///tmp/a%20b.txt"));
}

// Another client takes the selection and never answers: the count rises,
// the change handler hears of it, and a read gives up at its 1 s limit.
TEST_F(LinuxPasteboardTest, ForeignOwnerCountsIsToldAndSilenceTimesOut)
{
    FakeClock fake;
    LinuxPasteboard pb(fake);
    const auto before = pb.changeCount();
    int told = 0;
    EXPECT_TRUE(pb.setChangeHandler([&told] { ++told; })) << "XFixes tells of new owners";

    xcb_connection_t* c = xcb_connect(nullptr, nullptr);
    ASSERT_FALSE(xcb_connection_has_error(c));
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
    const xcb_window_t w = xcb_generate_id(c);
    xcb_create_window(c, XCB_COPY_FROM_PARENT, w, screen->root, 0, 0, 1, 1, 0, XCB_WINDOW_CLASS_INPUT_ONLY,
                      XCB_COPY_FROM_PARENT, 0, nullptr);
    auto* atom = xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, 9, "CLIPBOARD"), nullptr);
    xcb_set_selection_owner(c, w, atom->atom, XCB_CURRENT_TIME);
    free(atom);
    xcb_flush(c);

    TARVIO_ASSERT_SOON(pb.changeCount() > before, 3000);
    EXPECT_EQ(told, pb.changeCount() - before);

    bool answered = false;
    std::optional<PasteboardContents> got = PasteboardContents{};
    pb.read({PasteboardType::plainText}, [&](auto r) {
        answered = true;
        got = r;
    });
    QCoreApplication::processEvents();
    EXPECT_FALSE(answered);
    fake.advance(1.0);
    EXPECT_TRUE(answered);
    EXPECT_FALSE(got.has_value());
    xcb_disconnect(c);
}

} // namespace

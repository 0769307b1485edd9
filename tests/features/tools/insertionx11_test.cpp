// The paste tier's clipboard on the real X clipboard: another client owns
// CLIPBOARD, every format is read, the insertion's text replaces it and the
// formats come back byte for byte; a snapshot past the limit is refused.
#include "platform/linux/linuxpasteboard.h"
#include "platform/linux/qtclock.h"
#include "tests/support/testprogram.h"
#include "tests/support/wait.h"

#include <QGuiApplication>
#include <QProcess>
#include <gtest/gtest.h>
#include <memory>

using namespace tarvio;

namespace {

class InsertionX11Test : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            GTEST_SKIP() << "needs an X server (run under scripts/with-test-session)";
    }
    void TearDown() override
    {
        if (owner) {
            owner->closeWriteChannel();
            if (!owner->waitForFinished(2000))
                owner->kill();
        }
    }
    void own(const QStringList& args)
    {
        owner = std::make_unique<QProcess>();
        owner->start(tarvio::test::testProgram(CLIPBOARD_OWNER), args);
        ASSERT_TRUE(owner->waitForStarted(5000));
        ASSERT_TRUE(owner->waitForReadyRead(10000));
        ASSERT_EQ(owner->readLine().trimmed(), QByteArray("ready"));
    }
    std::optional<Pasteboard::FormatsRead> readFormats(qint64 limit)
    {
        std::optional<Pasteboard::FormatsRead> out;
        pasteboard.readFormats(limit, [&](Pasteboard::FormatsRead r) { out = std::move(r); });
        [&] { TARVIO_ASSERT_SOON(out.has_value(), 5000); }();
        return out;
    }

    QtClock clock;
    LinuxPasteboard pasteboard{clock};
    std::unique_ptr<QProcess> owner;
};

TEST_F(InsertionX11Test, EveryFormatComesBackByteForByte)
{
    for (const QStringList& args : {QStringList{QStringLiteral("png")}, QStringList{QStringLiteral("text"), QStringLiteral("naïve ☕")}}) {
        own(args);
        const auto before = readFormats(16'000'000);
        ASSERT_TRUE(before && before->formats) << args.join(' ').toStdString();
        ASSERT_FALSE(before->formats->formats.isEmpty());

        pasteboard.writeText(QStringLiteral("🎉"));
        pasteboard.writeFormats(*before->formats);
        const auto after = readFormats(16'000'000);
        ASSERT_TRUE(after && after->formats);
        for (const auto& [mime, bytes] : before->formats->formats) {
            const auto it = std::find_if(after->formats->formats.begin(), after->formats->formats.end(),
                                         [&, mime = mime](const auto& f) { return f.first == mime; });
            ASSERT_NE(it, after->formats->formats.end()) << mime.toStdString();
            EXPECT_EQ(it->second, bytes) << mime.toStdString();
        }
        TearDown();
        owner.reset();
    }
}

TEST_F(InsertionX11Test, AClipboardPastTheLimitIsNotKept)
{
    own({QStringLiteral("png")});
    const auto read = readFormats(10);
    ASSERT_TRUE(read);
    EXPECT_TRUE(read->tooLarge);
    EXPECT_FALSE(read->formats);
}

} // namespace

// The history on the real X clipboard: another X client owns CLIPBOARD and
// the history records what it offers, skipping the password-hinted text and
// its own copy-back.
#include "features/clipboard/clipboardhistory.h"
#include "features/clipboard/clipboardimagestore.h"
#include "model/fake/fakeislandcontext.h"
#include "platform/linux/linuxpasteboard.h"
#include "platform/linux/qtclock.h"
#include "tests/support/tempfolder.h"
#include "tests/support/testprogram.h"
#include "tests/support/wait.h"

#include <QGuiApplication>
#include <QProcess>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

using namespace tarvio;

namespace {

class ClipboardX11Test : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            GTEST_SKIP() << "needs an X server (run under scripts/with-test-session)";
        island.record.clipboardEnabled = true;
    }
    void TearDown() override
    {
        for (auto& p : owners) {
            p->closeWriteChannel();
            if (!p->waitForFinished(2000))
                p->kill();
        }
    }
    // Starts another client owning CLIPBOARD; returns once it owns it.
    void own(const QStringList& args)
    {
        auto p = std::make_unique<QProcess>();
        p->start(tarvio::test::testProgram(CLIPBOARD_OWNER), args);
        ASSERT_TRUE(p->waitForStarted(5000));
        ASSERT_TRUE(p->waitForReadyRead(10000));
        ASSERT_EQ(p->readLine().trimmed(), QByteArray("ready"));
        owners.push_back(std::move(p));
    }
    QStringList recorded() const
    {
        QStringList out;
        for (const Clip& c : history.clips())
            out << (c.image ? QStringLiteral("<image %1x%2>").arg(c.image->pixelWidth).arg(c.image->pixelHeight) : c.text);
        return out;
    }
    // Ticks, as the model does, until the pasteboard's count has been seen
    // and its read answered.
    void tickUntilSeen(std::int64_t count)
    {
        TARVIO_ASSERT_SOON((history.poll(false), pasteboard.changeCount() >= count), 5000);
        QTest::qWait(300);
        history.poll(false);
        QTest::qWait(300);
    }

    QtClock clock;
    test::TempFolder folder;
    FakeIslandContext island;
    LinuxPasteboard pasteboard{clock};
    FileClipboardImageStore images{folder.file("ClipboardImages")};
    ClipboardHistory history{clock, island, ClipboardHistory::Host{
                                                .pasteboard = [this] { return static_cast<Pasteboard*>(&pasteboard); },
                                                .images = [this] { return static_cast<ClipboardImageStore*>(&images); },
                                            }};
    std::vector<std::unique_ptr<QProcess>> owners;
};

TEST_F(ClipboardX11Test, RecordsTextAndImageButNotTheSecretOrItsOwnCopy)
{
    history.poll(false);
    auto count = pasteboard.changeCount();

    own({"text", "from another client"});
    tickUntilSeen(++count);
    TARVIO_ASSERT_SOON((history.poll(false), recorded() == QStringList{"from another client"}), 5000);

    own({"png"});
    tickUntilSeen(++count);
    TARVIO_ASSERT_SOON((history.poll(false), history.clips().size() == 2), 5000);
    EXPECT_EQ(recorded(), (QStringList{"<image 24x16>", "from another client"}));

    own({"secret", "hunter2"});
    tickUntilSeen(++count);
    EXPECT_EQ(recorded(), (QStringList{"<image 24x16>", "from another client"}));

    // Our own copy-back takes the clipboard; the next ticks skip it.
    history.copyClip(history.clips().last());
    const auto ours = pasteboard.changeCount();
    tickUntilSeen(ours);
    EXPECT_EQ(recorded(), (QStringList{"<image 24x16>", "from another client"}));
}

} // namespace

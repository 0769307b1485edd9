#include "features/clipboard/clipboardhistory.h"
#include "model/fake/fakeislandcontext.h"
#include "platform/fake/fakeclock.h"
#include "platform/fake/fakepasteboard.h"
#include "features/clipboard/fakeclipboardimages.h"

#include <gtest/gtest.h>

using namespace tarvio;

namespace {

class ClipboardHistoryTest : public ::testing::Test {
protected:
    ClipboardHistoryTest()
        : history(clock, island, ClipboardHistory::Host{
                             .pasteboard = [this] { return static_cast<Pasteboard*>(&pasteboard); },
                             .images = [this] { return static_cast<ClipboardImageStore*>(&images); },
                             .ocr = [this] { return static_cast<ClipboardOCR*>(&ocr); },
                         })
    {
    }
    void SetUp() override { settings.clipboardEnabled = true; }
    QStringList texts() const
    {
        QStringList t;
        for (const Clip& c : clips)
            t << c.text;
        return t;
    }
    Clip clip(const QString& text, bool pinned = false, int daysOld = 0)
    {
        Clip c{QUuid::createUuid(), text, clock.now().addDays(-daysOld), pinned, {}, {}, {}};
        return c;
    }

    FakeClock clock;
    FakePasteboard pasteboard;
    test::FakeClipboardImageStore images;
    test::FakeClipboardOCR ocr;
    FakeIslandContext island;
    TarvioSettings& settings = island.record;
    int& saves = island.saves;
    ClipboardHistory history;
    const QList<Clip>& clips = history.clips();
};

TEST_F(ClipboardHistoryTest, AddClip_TrimsAndMovesADuplicateToTheTop)
{
    history.addClip(QStringLiteral("  word\n"), QStringLiteral("org.editor"), QStringLiteral("Editor"));
    history.addClip(QStringLiteral("other"));
    const QUuid firstId = clips.last().id;
    clock.advance(1);
    history.addClip(QStringLiteral("word"), QStringLiteral("org.term"), QStringLiteral("Terminal"));

    EXPECT_EQ(texts(), (QStringList{"word", "other"}));
    EXPECT_NE(clips.first().id, firstId);
    EXPECT_EQ(clips.first().sourceName, QStringLiteral("Terminal"));
    EXPECT_EQ(saves, 3);
}

// A copy at the limit drops the oldest clip in the same change: the tab's
// rows are rebuilt once per copy, not once for the copy and again for the trim.
TEST_F(ClipboardHistoryTest, AddClip_AtTheLimitChangesTheListOnce)
{
    settings.clipboardLimit = 20;
    QList<Clip> full;
    for (int i = 0; i < 20; ++i)
        full << clip(QStringLiteral("clip %1").arg(i));
    full << clip(QStringLiteral("kept"), true);
    history.setClips(full);
    int changes = 0;
    QObject::connect(&history, &ClipboardHistory::clipsChanged, [&] { ++changes; });
    history.addClip(QStringLiteral("new"));
    EXPECT_EQ(changes, 1);
    ASSERT_EQ(clips.size(), 21);
    EXPECT_EQ(clips.first().text, QStringLiteral("kept")) << "pinned clips lead";
    EXPECT_EQ(clips[1].text, QStringLiteral("new"));
    EXPECT_EQ(clips.last().text, QStringLiteral("clip 18"));
}

TEST_F(ClipboardHistoryTest, AddClip_KeepsAPinnedTwinAndIgnoresBlankText)
{
    history.setClips({clip("word", true)});
    history.addClip(QStringLiteral("word"));
    EXPECT_EQ(clips.size(), 2);
    EXPECT_TRUE(clips[0].pinned);
    EXPECT_FALSE(clips[1].pinned);

    const int before = saves;
    history.addClip(QStringLiteral(" \n\t "));
    EXPECT_EQ(clips.size(), 2);
    EXPECT_EQ(saves, before);
}

struct LimitCase {
    const char* name;
    double setting;
    int kept;
};

class ClipLimitTest : public ClipboardHistoryTest, public ::testing::WithParamInterface<LimitCase> {};

TEST_P(ClipLimitTest, PinnedClipsDoNotCount)
{
    settings.clipboardLimit = GetParam().setting;
    QList<Clip> many{clip("pinned", true)};
    for (int i = 0; i < 250; ++i)
        many.append(clip(QString::number(i)));
    history.setClips(many);
    history.trimClips();
    ASSERT_EQ(clips.size(), GetParam().kept + 1);
    EXPECT_TRUE(clips.first().pinned);
    EXPECT_EQ(clips[1].text, QStringLiteral("0")); // newest unpinned kept
}

INSTANTIATE_TEST_SUITE_P(Limits, ClipLimitTest,
                         ::testing::Values(LimitCase{"thirty", 30, 30}, LimitCase{"belowMinimum", 5, 20},
                                           LimitCase{"aboveMaximum", 1000, 200}, LimitCase{"notANumber", NAN, 20},
                                           LimitCase{"fraction", 45.9, 45}),
                         [](const auto& info) { return std::string(info.param.name); });

struct RetentionCase {
    const char* name;
    double days;
    QStringList kept;
};

class RetentionTest : public ClipboardHistoryTest, public ::testing::WithParamInterface<RetentionCase> {};

TEST_P(RetentionTest, ExpiresOnlyUnpinnedClipsPastThePeriod)
{
    history.setClips({clip("old pinned", true, 200), clip("fresh", false, 1), clip("month", false, 30), clip("ancient", false, 100)});
    settings.clipboardRetentionDays = GetParam().days;
    history.trimClips();
    EXPECT_EQ(texts(), GetParam().kept);
}

INSTANTIATE_TEST_SUITE_P(
    Retention, RetentionTest,
    ::testing::Values(RetentionCase{"off", 0, {"old pinned", "fresh", "month", "ancient"}},
                      RetentionCase{"negative", -3, {"old pinned", "fresh", "month", "ancient"}},
                      RetentionCase{"infinite", INFINITY, {"old pinned", "fresh", "month", "ancient"}},
                      RetentionCase{"week", 7, {"old pinned", "fresh"}},
                      RetentionCase{"yearCountsAsNinetyDays", 365, {"old pinned", "fresh", "month"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ClipboardHistoryTest, PinningMovesToTheEndOfThePinnedGroup)
{
    history.setClips({clip("a", true), clip("b"), clip("c")});
    history.togglePin(clips[2]);
    EXPECT_EQ(texts(), (QStringList{"a", "c", "b"}));
    history.togglePin(clips[0]);
    EXPECT_EQ(texts(), (QStringList{"c", "a", "b"}));
}

TEST_F(ClipboardHistoryTest, CopyBack_IsRecordedSoTheTickSkipsIt)
{
    history.copyClip(clip("again"));
    EXPECT_EQ(pasteboard.items().value(PasteboardType::plainText), QByteArray("again"));
    EXPECT_EQ(history.changeCount(), pasteboard.changeCount());
    history.poll(false);
    EXPECT_TRUE(clips.isEmpty());
}

TEST_F(ClipboardHistoryTest, ImageCopyCancelledByALaterTextCopy)
{
    history.captureClipboardImage("png-bytes", PasteboardType::png);
    ASSERT_EQ(clips.size(), 1);
    images.replies.setHeld(true);
    history.copyClip(clips.first());
    history.copyClip(clip("text wins"));
    images.replies.releaseAll();
    EXPECT_EQ(pasteboard.items().value(PasteboardType::plainText), QByteArray("text wins"));
    EXPECT_FALSE(pasteboard.items().contains(PasteboardType::png));
}

TEST_F(ClipboardHistoryTest, ImageCopyPutsTheStoredBytesBack)
{
    history.captureClipboardImage("png-bytes", PasteboardType::png);
    history.copyClip(clips.first());
    EXPECT_EQ(pasteboard.items().value(PasteboardType::png), QByteArray("png-bytes"));
    EXPECT_EQ(history.changeCount(), pasteboard.changeCount());
}

TEST_F(ClipboardHistoryTest, Capture_SameImageTwiceGivesOneUnpinnedClip)
{
    history.captureClipboardImage("same", PasteboardType::png);
    history.togglePin(clips.first());
    history.captureClipboardImage("same", PasteboardType::png);
    history.captureClipboardImage("same", PasteboardType::png);
    ASSERT_EQ(clips.size(), 2);
    EXPECT_TRUE(clips[0].pinned);
    EXPECT_FALSE(clips[1].pinned);
    EXPECT_TRUE(images.hasFile("same"));
    EXPECT_TRUE(images.inFlight.empty());
}

TEST_F(ClipboardHistoryTest, Capture_LateImageLandsAtItsCopyTime)
{
    images.replies.setHeld(true);
    history.captureClipboardImage("image", PasteboardType::png);
    clock.advance(1);
    history.addClip(QStringLiteral("later text"));
    images.replies.releaseAll();
    ASSERT_EQ(clips.size(), 2);
    EXPECT_EQ(clips[0].text, QStringLiteral("later text"));
    EXPECT_TRUE(clips[1].image.has_value());
    EXPECT_TRUE(clips[1].image->title.startsWith(QStringLiteral("Image ")));
}

TEST_F(ClipboardHistoryTest, Capture_DroppedWhenTooLargeRefusedOrCaptureTurnedOff)
{
    history.captureClipboardImage(QByteArray(ClipboardHistory::maximumImageBytes + 1, 'x'), PasteboardType::png);
    images.refuse = true;
    history.captureClipboardImage("refused", PasteboardType::png);
    images.refuse = false;
    images.replies.setHeld(true);
    history.captureClipboardImage("late", PasteboardType::png);
    settings.clipboardEnabled = false;
    images.replies.releaseAll();

    EXPECT_TRUE(clips.isEmpty());
    EXPECT_EQ(history.capturesInFlight(), 0);
    EXPECT_FALSE(images.hasFile("late")); // the unused preparation is deleted
}

TEST_F(ClipboardHistoryTest, Clear_KeepsPinnedCancelsCapturesAndDeletesOrphanedImages)
{
    history.captureClipboardImage("kept", PasteboardType::png);
    history.togglePin(clips.first());
    history.captureClipboardImage("dropped", PasteboardType::png);
    history.addClip(QStringLiteral("text"));
    images.replies.setHeld(true);
    history.captureClipboardImage("running", PasteboardType::png);

    history.clearClips();
    images.replies.releaseAll();

    ASSERT_EQ(clips.size(), 1);
    EXPECT_TRUE(clips.first().pinned);
    EXPECT_TRUE(images.hasFile("kept"));
    EXPECT_FALSE(images.hasFile("dropped"));
    EXPECT_FALSE(images.hasFile("running"));
}

TEST_F(ClipboardHistoryTest, OCR_FillsTheTextOnlyWhileSwitchedOn)
{
    settings.clipboardOCR = true;
    history.captureClipboardImage("with text", PasteboardType::png);
    EXPECT_EQ(clips.first().text, QStringLiteral("recognised"));

    settings.clipboardOCR = false;
    history.captureClipboardImage("no ocr", PasteboardType::png);
    EXPECT_EQ(clips.first().text, QString());
    EXPECT_EQ(ocr.calls, 1);
}

TEST_F(ClipboardHistoryTest, CopyImageText_RecognisesOnceThenCopiesTheStoredText)
{
    history.captureClipboardImage("scan", PasteboardType::png);
    std::optional<bool> ok;
    history.copyImageText(clips.first(), [&](bool r) { ok = r; });
    EXPECT_EQ(ok, true);
    EXPECT_EQ(clips.first().text, QStringLiteral("recognised"));
    EXPECT_EQ(pasteboard.items().value(PasteboardType::plainText), QByteArray("recognised"));
    EXPECT_EQ(clips.size(), 1); // the copy is not recorded

    history.copyImageText(clips.first(), [&](bool r) { ok = r; });
    EXPECT_EQ(ocr.calls, 1);

    ocr.text.reset();
    history.captureClipboardImage("blank", PasteboardType::png);
    history.copyImageText(clips.first(), [&](bool r) { ok = r; });
    EXPECT_EQ(ok, false);
    history.copyImageText(clip("plain"), [&](bool r) { ok = r; });
    EXPECT_EQ(ok, false);
}

TEST_F(ClipboardHistoryTest, CopyImageText_ClipDeletedWhileRecognisingIsNotRecreated)
{
    history.captureClipboardImage("scan", PasteboardType::png);
    const Clip image = clips.first();
    ocr.replies.setHeld(true);
    std::optional<bool> ok;
    history.copyImageText(image, [&](bool r) { ok = r; });
    history.deleteClip(image);
    ocr.replies.releaseAll();
    EXPECT_EQ(ok, false);
    EXPECT_TRUE(clips.isEmpty());
}

TEST(ClipboardPrivacyTest, MarkerTypesBlockCapture)
{
    EXPECT_TRUE(ClipboardPrivacy::permitsCapture({}));
    EXPECT_TRUE(ClipboardPrivacy::permitsCapture({PasteboardType::plainText}));
    EXPECT_FALSE(ClipboardPrivacy::permitsCapture({PasteboardType::plainText, PasteboardType::concealed}));
    EXPECT_FALSE(ClipboardPrivacy::permitsCapture({QStringLiteral("org.nspasteboard.TransientType")}));
}

} // namespace

#include "features/clipboard/clipboardimagestore.h"
#include "platform/pasteboard.h"
#include "tests/support/tempfolder.h"

#include <QBuffer>
#include <QFile>
#include <QtGui/QImage>
#include <gtest/gtest.h>

using namespace tarvio;

namespace {

QByteArray png(int w, int h)
{
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(Qt::red);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

class ClipboardImageStoreTest : public ::testing::Test {
protected:
    test::TempFolder folder;
    // Runs everything at once, so the test reads the answers right away.
    FileClipboardImageStore store{folder.file("ClipboardImages"),
                                  {[](std::function<void()> w) { w(); }, [](std::function<void()> r) { r(); }}};
    std::optional<ClipboardImageAsset> prepare(const QByteArray& bytes, const QString& type = PasteboardType::png)
    {
        std::optional<ClipboardImageAsset> result;
        store.prepare(bytes, type, "Image", [&](std::optional<ClipboardImageAsset> a) { result = a; });
        return result;
    }
};

TEST_F(ClipboardImageStoreTest, PreparedFilesArePrivate)
{
    const auto asset = prepare(png(300, 150));
    ASSERT_TRUE(asset);
    EXPECT_EQ(asset->key.size(), 64);
    EXPECT_EQ(asset->pixelWidth, 300);
    EXPECT_EQ(test::modeOf(store.folder()), 0700);
    EXPECT_EQ(test::modeOf(store.folder() + "/" + asset->key + ".png"), 0600);
    EXPECT_EQ(test::modeOf(store.folder() + "/" + asset->key + "-thumbnail.png"), 0600);
    const QImage thumbnail(store.folder() + "/" + asset->key + "-thumbnail.png");
    EXPECT_EQ(thumbnail.width(), FileClipboardImageStore::thumbnailSize);
}

TEST_F(ClipboardImageStoreTest, RefusesWhatIsNoImageOfTheTwoTypes)
{
    EXPECT_FALSE(prepare({}));
    EXPECT_FALSE(prepare("not an image"));
    EXPECT_FALSE(prepare(png(4, 4), PasteboardType::plainText));
    EXPECT_FALSE(QFile::exists(store.folder()));
}

TEST_F(ClipboardImageStoreTest, InFlightFilesSurviveRemovalUntilFinished)
{
    const auto asset = prepare(png(8, 8));
    ASSERT_TRUE(asset);
    const QString file = store.folder() + "/" + asset->key + ".png";
    store.remove({*asset});
    EXPECT_TRUE(QFile::exists(file));
    store.finishPreparation(*asset, {asset->key});
    EXPECT_TRUE(QFile::exists(file)); // a clip holds it
    std::optional<QByteArray> bytes;
    store.data(*asset, false, [&](std::optional<QByteArray> b) { bytes = b; });
    EXPECT_EQ(bytes, png(8, 8));
    store.remove({*asset});
    EXPECT_FALSE(QFile::exists(file));
    store.data(*asset, false, [&](std::optional<QByteArray> b) { bytes = b; });
    EXPECT_FALSE(bytes);
}

TEST_F(ClipboardImageStoreTest, KeysThatAreNoDigestReadNothing)
{
    ClipboardImageAsset bad{"../../etc/passwd", PasteboardType::png, "x", 1, 1};
    std::optional<QByteArray> bytes = QByteArray("unset");
    store.data(bad, false, [&](std::optional<QByteArray> b) { bytes = b; });
    EXPECT_FALSE(bytes);
}

} // namespace

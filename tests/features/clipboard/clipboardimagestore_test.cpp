#include "features/clipboard/clipboardimagestore.h"
#include "platform/pasteboard.h"
#include "tests/support/tempfolder.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageWriter>
#include <QtGui/QImage>
#include <gtest/gtest.h>

using namespace tarvio;

namespace {

QByteArray pngImage(int w, int h)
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
    const auto asset = prepare(pngImage(300, 150));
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
    EXPECT_FALSE(prepare(pngImage(4, 4), PasteboardType::plainText));
    EXPECT_FALSE(QFile::exists(store.folder()));
}

TEST_F(ClipboardImageStoreTest, InFlightFilesSurviveRemovalUntilFinished)
{
    const auto asset = prepare(pngImage(8, 8));
    ASSERT_TRUE(asset);
    const QString file = store.folder() + "/" + asset->key + ".png";
    store.remove({*asset});
    EXPECT_TRUE(QFile::exists(file));
    store.finishPreparation(*asset, {asset->key});
    EXPECT_TRUE(QFile::exists(file)); // a clip holds it
    std::optional<QByteArray> bytes;
    store.data(*asset, false, [&](std::optional<QByteArray> b) { bytes = b; });
    EXPECT_EQ(bytes, pngImage(8, 8));
    store.remove({*asset});
    EXPECT_FALSE(QFile::exists(file));
    store.data(*asset, false, [&](std::optional<QByteArray> b) { bytes = b; });
    EXPECT_FALSE(bytes);
}

TEST_F(ClipboardImageStoreTest, SameBytesTwiceShareOneSetOfFilesWrittenOnce)
{
    const QByteArray bytes = pngImage(20, 10);
    const auto first = prepare(bytes);
    ASSERT_TRUE(first);
    const QString full = store.folder() + "/" + first->key + ".png";
    const QString thumb = store.folder() + "/" + first->key + "-thumbnail.png";
    // Marked, so a second write would show.
    folder.write("ClipboardImages/" + first->key + ".png", "marker");
    const auto second = prepare(bytes);
    ASSERT_TRUE(second);
    EXPECT_EQ(second->key, first->key);
    EXPECT_EQ(folder.read("ClipboardImages/" + first->key + ".png"), QByteArray("marker"));

    int open = -1;
    store.openPreparations(first->key, [&](int n) { open = n; });
    EXPECT_EQ(open, 2);
    store.finishPreparation(*first, {});
    EXPECT_TRUE(QFile::exists(full)) << "the second preparation is still open";
    store.finishPreparation(*second, {});
    EXPECT_FALSE(QFile::exists(full));
    EXPECT_FALSE(QFile::exists(thumb));
    store.openPreparations(first->key, [&](int n) { open = n; });
    EXPECT_EQ(open, 0);
}

TEST_F(ClipboardImageStoreTest, SpecialFileAtAnImageNameReadsNothingAndMakesWayForTheFile)
{
    const QByteArray bytes = pngImage(20, 10);
    const auto asset = prepare(bytes);
    ASSERT_TRUE(asset);
    for (const auto kind : {test::SpecialFile::fifo, test::SpecialFile::linkToFifo}) {
        SCOPED_TRACE(int(kind));
        for (const QString suffix : {QStringLiteral(".png"), QStringLiteral("-thumbnail.png")}) {
            const QString path = store.folder() + "/" + asset->key + suffix;
            QFile::remove(path);
            ASSERT_TRUE(test::makeSpecialFile(path, kind));
        }
        std::optional<QByteArray> full = QByteArray("unset"), thumb = QByteArray("unset");
        test::finishesWithin(5000, "reading an image", [&] {
            store.data(*asset, false, [&](std::optional<QByteArray> b) { full = b; });
            store.data(*asset, true, [&](std::optional<QByteArray> b) { thumb = b; });
        });
        EXPECT_FALSE(full);
        EXPECT_FALSE(thumb);

        ASSERT_TRUE(prepare(bytes));
        store.data(*asset, false, [&](std::optional<QByteArray> b) { full = b; });
        EXPECT_EQ(full, bytes);
        // Our own files, not writes through a link; the second round finds
        // the first round's aside names taken.
        for (const QString suffix : {QStringLiteral(".png"), QStringLiteral("-thumbnail.png")}) {
            const QFileInfo info(store.folder() + "/" + asset->key + suffix);
            EXPECT_TRUE(info.isFile() && !info.isSymLink()) << suffix.toStdString();
        }
    }
}

QByteArray monoPng(int w, int h)
{
    QImage image(w, h, QImage::Format_Mono);
    image.fill(1);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

TEST_F(ClipboardImageStoreTest, SizeAndPixelLimits)
{
    EXPECT_TRUE(prepare(pngImage(1, 1)));
    QByteArray padded = pngImage(3, 3);
    padded.append(QByteArray(20'000'000 - padded.size(), '\0'));
    EXPECT_TRUE(prepare(padded)) << "exactly 20,000,000 bytes";
    padded.append('\0');
    EXPECT_FALSE(prepare(padded));
    EXPECT_FALSE(prepare(monoPng(10'000, 10'001)));
    const auto largest = prepare(monoPng(10'000, 10'000));
    ASSERT_TRUE(largest) << "100,000,000 pixels are allowed";
    EXPECT_EQ(largest->pixelHeight, 10'000);
}

TEST_F(ClipboardImageStoreTest, RotatedTiffGetsAnUprightThumbnail)
{
    QImage wide(80, 40, QImage::Format_RGB32);
    wide.fill(Qt::blue);
    QByteArray tiff;
    QBuffer buffer(&tiff);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "tiff");
    writer.setTransformation(QImageIOHandler::TransformationRotate90);
    ASSERT_TRUE(writer.write(wide)) << writer.errorString().toStdString();

    const auto asset = prepare(tiff, PasteboardType::tiff);
    ASSERT_TRUE(asset);
    EXPECT_TRUE(QFile::exists(store.folder() + "/" + asset->key + ".tiff"));
    const QImage thumbnail(store.folder() + "/" + asset->key + "-thumbnail.png");
    EXPECT_EQ(thumbnail.size(), QSize(38, 76));
}

TEST_F(ClipboardImageStoreTest, CraftedKeysReadAndDeleteNothing)
{
    const auto asset = prepare(pngImage(8, 8));
    ASSERT_TRUE(asset);
    const QString upper = asset->key.toUpper();
    folder.write("ClipboardImages/" + upper + ".png", "other");
    folder.write("x.png", "outside");
    for (const QString& key : {QStringLiteral("../x"), upper, asset->key.left(63), asset->key + "0", QString()}) {
        const ClipboardImageAsset crafted{key, PasteboardType::png, "x", 1, 1};
        std::optional<QByteArray> bytes = QByteArray("unset");
        store.data(crafted, false, [&](std::optional<QByteArray> b) { bytes = b; });
        EXPECT_FALSE(bytes) << key.toStdString();
        store.data(crafted, true, [&](std::optional<QByteArray> b) { bytes = b; });
        EXPECT_FALSE(bytes) << key.toStdString();
        store.remove({crafted});
        store.finishPreparation(crafted, {});
    }
    EXPECT_TRUE(QFile::exists(folder.file("x.png")));
    EXPECT_TRUE(QFile::exists(store.folder() + "/" + upper + ".png"));
    EXPECT_EQ(QDir(store.folder()).entryList(QDir::Files).size(), 3);
}

TEST_F(ClipboardImageStoreTest, AnotherTypeReadsNothingButRemovesAsTiff)
{
    const auto asset = prepare(pngImage(8, 8), PasteboardType::png);
    ASSERT_TRUE(asset);
    const QString key = asset->key;
    folder.write("ClipboardImages/" + key + ".tiff", "tiff");
    store.finishPreparation(*asset, {key});
    const ClipboardImageAsset other{key, QStringLiteral("public.jpeg"), "x", 1, 1};
    std::optional<QByteArray> bytes = QByteArray("unset");
    store.data(other, true, [&](std::optional<QByteArray> b) { bytes = b; });
    EXPECT_FALSE(bytes);
    store.remove({other});
    EXPECT_FALSE(QFile::exists(store.folder() + "/" + key + ".tiff"));
    EXPECT_FALSE(QFile::exists(store.folder() + "/" + key + "-thumbnail.png"));
    EXPECT_TRUE(QFile::exists(store.folder() + "/" + key + ".png"));
}

} // namespace

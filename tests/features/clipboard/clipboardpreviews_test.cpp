#include "features/apps/fakeapplicationcatalog.h"
#include "features/clipboard/clipboardpreviews.h"
#include "features/clipboard/fakeclipboardimages.h"
#include "platform/pasteboard.h"

#include <QBuffer>
#include <QImage>
#include <gtest/gtest.h>

using namespace tarvio;

namespace {

QByteArray png(int side, QRgb color = qRgb(200, 0, 0))
{
    QImage image(side, side, QImage::Format_RGB32);
    image.fill(color);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

class PreviewCacheTest : public ::testing::Test {
protected:
    ClipboardImageAsset stored(const QByteArray& bytes)
    {
        std::optional<ClipboardImageAsset> asset;
        images.prepare(bytes, PasteboardType::png, "Image", [&](auto a) { asset = a; });
        return *asset;
    }
    std::optional<QImage> thumbnail(const ClipboardImageAsset& asset)
    {
        std::optional<QImage> got;
        cache.thumbnail(asset, [&](std::optional<QImage> i) { got = i; });
        return got;
    }

    test::FakeClipboardImageStore images;
    FakeApplications apps;
    int rendered = 0;
    ClipboardPreviewCache cache{&images, &apps, [this](const QString& name, int size) {
                                    ++rendered;
                                    QImage i(size, size, QImage::Format_ARGB32);
                                    i.fill(name == QLatin1String("editor") ? Qt::green : Qt::gray);
                                    return i;
                                }};
};

TEST_F(PreviewCacheTest, ThumbnailsAreCachedUpToTwoHundred)
{
    QList<ClipboardImageAsset> assets;
    for (int i = 0; i < 201; ++i)
        assets << stored(png(4, qRgb(i, 0, 0)));
    for (const auto& a : assets)
        ASSERT_TRUE(thumbnail(a));
    EXPECT_EQ(cache.cachedThumbnails(), 200);
    EXPECT_EQ(cache.cachedCost(), 200 * ClipboardPreviewCache::entryCost);
    EXPECT_LE(cache.cachedCost(), ClipboardPreviewCache::costLimit);

    // A hit is answered from memory, the file no longer needed.
    images.files.erase(assets.last().key);
    EXPECT_TRUE(thumbnail(assets.last()));
}

TEST_F(PreviewCacheTest, FailuresAreNotCached)
{
    ClipboardImageAsset missing{QString(64, 'a'), PasteboardType::png, "x", 1, 1};
    EXPECT_FALSE(thumbnail(missing));
    images.files[missing.key] = "not a png";
    EXPECT_FALSE(thumbnail(missing));
    EXPECT_EQ(cache.cachedThumbnails(), 0);
    images.files[missing.key] = png(6);
    const auto got = thumbnail(missing);
    ASSERT_TRUE(got);
    EXPECT_EQ(got->size(), QSize(6, 6));
}

TEST_F(PreviewCacheTest, IconsOfInstalledApplicationsAreKeptUnknownOnesAskedAgain)
{
    EXPECT_FALSE(cache.applicationIcon(std::nullopt));
    EXPECT_FALSE(cache.applicationIcon(QStringLiteral("org.example.Editor")));
    apps.installed[QStringLiteral("org.example.Editor")] = {QStringLiteral("org.example.Editor"), "Editor", "editor", {}};
    const auto icon = cache.applicationIcon(QStringLiteral("org.example.Editor"));
    ASSERT_TRUE(icon) << "a later call asks again";
    EXPECT_EQ(icon->pixel(0, 0), QColor(Qt::green).rgb());
    apps.installed.clear();
    EXPECT_TRUE(cache.applicationIcon(QStringLiteral("org.example.Editor")));
    EXPECT_EQ(rendered, 1);
}

} // namespace

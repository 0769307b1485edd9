#include "features/media/artworkdecoder.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QImageWriter>
#include <QThread>
#include <QThreadPool>

#include <gtest/gtest.h>

using namespace tarvio;

namespace {

QImage filled(int w, int h, QColor c)
{
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(c);
    return image;
}

QByteArray png(const QImage& image)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return buffer.data();
}

} // namespace

TEST(ArtworkTint, SamplesTheVividInnerArea)
{
    const auto rgb = [](double r, double g, double b) { return QColor::fromRgbF(float(r), float(g), float(b)); };
    EXPECT_FALSE(sampleArtworkTint(QImage()));
    for (const QColor grey : {QColor(Qt::gray), QColor(Qt::white), QColor(Qt::black)})
        EXPECT_FALSE(sampleArtworkTint(filled(32, 32, grey))) << grey.name().toStdString();
    EXPECT_FALSE(sampleArtworkTint(filled(4, 4, rgb(0.15, 0, 0)))) << "not brighter than 0.15";
    EXPECT_FALSE(sampleArtworkTint(filled(4, 4, rgb(0.5, 0.45, 0.45)))) << "saturation 0.1";

    const auto red = sampleArtworkTint(filled(1, 1, rgb(1, 0, 0)));
    ASSERT_TRUE(red);
    EXPECT_EQ(*red, (TintColor{1, 0, 0, 1}));

    const auto purple = sampleArtworkTint(filled(64, 64, QColor(102, 51, 153)));
    ASSERT_TRUE(purple);
    EXPECT_NEAR(purple->red, 0.46, 0.005);
    EXPECT_NEAR(purple->green, 0.23, 0.005);
    EXPECT_NEAR(purple->blue, 0.69, 0.005);

    // A vivid border around a grey centre is never sampled.
    QImage framed = filled(120, 120, rgb(1, 0, 0));
    for (int x = 9; x < 111; ++x)
        for (int y = 9; y < 111; ++y)
            framed.setPixelColor(x, y, Qt::gray);
    EXPECT_FALSE(sampleArtworkTint(framed));
}

TEST(ArtworkDecoding, RefusesWhatIsNoImageAndBoundsLargeOnes)
{
    EXPECT_FALSE(decodeArtworkNow({}));
    EXPECT_FALSE(decodeArtworkNow("GIF89a not really"));
    const auto big = decodeArtworkNow(png(filled(2048, 1024, Qt::red)));
    ASSERT_TRUE(big);
    EXPECT_EQ(big->image.size(), QSize(1024, 512));
    ASSERT_TRUE(big->tint);
}

TEST(ArtworkDecoding, AnswersOnTheMainThreadAndNotAfterTheDecoderIsGone)
{
    std::optional<std::optional<DecodedArtwork>> got;
    ThreadedArtworkDecoder decoder;
    decoder.decode(png(filled(8, 8, Qt::blue)), [&](std::optional<DecodedArtwork> r) {
        EXPECT_EQ(QThread::currentThread(), QCoreApplication::instance()->thread());
        got = std::move(r);
    });
    QDeadlineTimer deadline(5000);
    while (!got && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    ASSERT_TRUE(got && *got);
    EXPECT_EQ((*got)->image.size(), QSize(8, 8));

    bool late = false;
    {
        ThreadedArtworkDecoder gone;
        gone.decode(png(filled(8, 8, Qt::blue)), [&](std::optional<DecodedArtwork>) { late = true; });
    }
    QThreadPool::globalInstance()->waitForDone();
    QCoreApplication::processEvents();
    EXPECT_FALSE(late);
}

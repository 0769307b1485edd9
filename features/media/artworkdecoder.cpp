#include "features/media/artworkdecoder.h"

#include <QBuffer>
#include <QImageReader>
#include <QCoreApplication>
#include <QPointer>
#include <QThreadPool>

#include <algorithm>

namespace tarvio {

std::optional<TintColor> sampleArtworkTint(const QImage& image)
{
    const int w = image.width();
    const int h = image.height();
    if (image.isNull() || w < 1 || h < 1)
        return std::nullopt;
    const int stepX = w < 8 ? 1 : w / 8;
    const int stepY = h < 8 ? 1 : h / 8;
    double total = 0, red = 0, green = 0, blue = 0;
    for (int x = w / 12; x <= 11 * w / 12 && x < w; x += stepX) {
        for (int y = h / 12; y <= 11 * h / 12 && y < h; y += stepY) {
            const QColor c = image.pixelColor(x, y).toRgb();
            const double r = c.redF(), g = c.greenF(), b = c.blueF();
            const double max = std::max({r, g, b});
            if (max == 0)
                continue;
            const double saturation = (max - std::min({r, g, b})) / max;
            if (!(saturation > 0.18 && max > 0.15))
                continue;
            const double weight = saturation * max;
            total += weight;
            red += r * weight;
            green += g * weight;
            blue += b * weight;
        }
    }
    if (!(total > 0))
        return std::nullopt;
    const auto channel = [total](double sum) { return std::min(sum / total * 1.15, 1.0); };
    return TintColor{channel(red), channel(green), channel(blue), 1};
}

std::optional<DecodedArtwork> decodeArtworkNow(const QByteArray& bytes)
{
    if (bytes.isEmpty())
        return std::nullopt;
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    reader.setAllocationLimit(ThreadedArtworkDecoder::allocationLimitMb);
    const QSize size = reader.size();
    if (size.isValid() && (size.width() > ThreadedArtworkDecoder::maximumSide || size.height() > ThreadedArtworkDecoder::maximumSide))
        reader.setScaledSize(size.scaled(ThreadedArtworkDecoder::maximumSide, ThreadedArtworkDecoder::maximumSide,
                                         Qt::KeepAspectRatio));
    QImage image = reader.read();
    if (image.isNull() || image.width() < 1 || image.height() < 1)
        return std::nullopt;
    image = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    return DecodedArtwork{bytes, image, sampleArtworkTint(image)};
}

void ThreadedArtworkDecoder::decode(const QByteArray& bytes, std::function<void(std::optional<DecodedArtwork>)> done)
{
    // Checked on the main thread only: a result that arrives after the
    // decoder is gone reaches nobody.
    QPointer<ThreadedArtworkDecoder> self(this);
    auto deliver = [self, done = std::move(done)](std::optional<DecodedArtwork> result) {
        if (self)
            done(std::move(result));
    };
    QThreadPool::globalInstance()->start([bytes, deliver = std::move(deliver)]() mutable {
        auto result = decodeArtworkNow(bytes);
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [deliver = std::move(deliver), result = std::move(result)]() mutable { deliver(std::move(result)); },
            Qt::QueuedConnection);
    });
}

} // namespace tarvio

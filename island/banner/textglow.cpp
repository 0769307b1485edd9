#include "island/banner/textglow.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace tarvio {

QByteArray blurAlpha(const QByteArray& alpha, int width, int height, int radius)
{
    if (width <= 0 || height <= 0 || radius < 0 || alpha.size() < qsizetype(width) * height)
        return {};
    const double deviation = (radius + 1.0) / 3.3333;
    std::vector<double> weights(2 * radius + 1);
    double sum = 0;
    for (int i = -radius; i <= radius; ++i)
        sum += weights[i + radius] = std::exp(-double(i) * i / (2 * deviation * deviation));
    for (double& w : weights)
        w /= sum * 0.98 * 255.0;
    // One pass along lines of `count` samples `step` apart, lines `lineStep` apart.
    const auto pass = [&](const QByteArray& in, int step, int count, int lineStep, int lines) {
        QByteArray out(in.size(), '\0');
        const auto* src = reinterpret_cast<const unsigned char*>(in.constData());
        auto* dst = reinterpret_cast<unsigned char*>(out.data());
        for (int line = 0; line < lines; ++line) {
            const qsizetype base = qsizetype(line) * lineStep;
            for (int at = 0; at < count; ++at) {
                double total = 0;
                for (int k = std::max(0, at - radius), to = std::min(count - 1, at + radius); k <= to; ++k)
                    total += weights[k - at + radius] * src[base + qsizetype(k) * step];
                dst[base + qsizetype(at) * step] = static_cast<unsigned char>(std::lround(std::min(total, 1.0) * 255));
            }
        }
        return out;
    };
    return pass(pass(alpha, 1, width, width, height), width, height, 1, width);
}

QImage whiteTextOverGlow(const QImage& text, const QColor& color, int radius)
{
    const QImage mask = text.convertToFormat(QImage::Format_Alpha8);
    const int w = mask.width(), h = mask.height();
    QByteArray alpha(qsizetype(w) * h, '\0');
    for (int y = 0; y < h; ++y)
        std::copy_n(mask.constScanLine(y), w, alpha.data() + qsizetype(y) * w);
    const QByteArray glow = blurAlpha(alpha, w, h, radius);
    QImage out(w, h, QImage::Format_ARGB32_Premultiplied);
    out.fill(Qt::transparent);
    if (glow.isEmpty())
        return out;
    const QRgb c = color.rgba();
    const auto* g = reinterpret_cast<const unsigned char*>(glow.constData());
    const auto* m = reinterpret_cast<const unsigned char*>(alpha.constData());
    for (int y = 0; y < h; ++y) {
        auto* row = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < w; ++x) {
            const qsizetype at = qsizetype(y) * w + x;
            const QRgb under = qPremultiply(qRgba(qRed(c), qGreen(c), qBlue(c), g[at] * qAlpha(c) / 255));
            const int t = m[at], keep = 255 - t;
            row[x] = qRgba(t + qRed(under) * keep / 255, t + qGreen(under) * keep / 255, t + qBlue(under) * keep / 255,
                           t + qAlpha(under) * keep / 255);
        }
    }
    return out;
}

} // namespace tarvio

#include "island/tour/tourlayout.h"

#include <algorithm>
#include <array>

namespace tarvio::tour {

namespace {

double overlap(const QRectF& a, const QRectF& b)
{
    const double w = std::min(a.right(), b.right()) - std::max(a.left(), b.left());
    const double h = std::min(a.bottom(), b.bottom()) - std::max(a.top(), b.top());
    return w > 0 && h > 0 ? w * h : 0;
}

} // namespace

QPointF cardCenter(QSizeF overlay, double contentTop, QSizeF card, const std::optional<QRectF>& target)
{
    const double hw = card.width() / 2;
    const double hh = card.height() / 2;
    const double minX = hw + 16;
    const double minY = contentTop + hh + 8;
    const double maxX = std::max(minX, overlay.width() - hw - 16);
    const double maxY = std::max(minY, overlay.height() - hh - 12);
    if (!target)
        return {overlay.width() / 2, (minY + maxY) / 2};

    const std::array<QPointF, 4> candidates{QPointF(maxX, maxY), QPointF(minX, maxY), QPointF(maxX, minY),
                                            QPointF(minX, minY)};
    QPointF best = candidates.front();
    double least = -1;
    for (const QPointF& c : candidates) {
        const double covered = overlap(QRectF(c.x() - hw, c.y() - hh, card.width(), card.height()), *target);
        if (least < 0 || covered < least) {
            least = covered;
            best = c;
        }
    }
    return best;
}

double availableWidth(double overlayWidth) { return std::max(1.0, overlayWidth - 40); }

double availableHeight(double overlayHeight, double contentTop) { return std::max(1.0, overlayHeight - contentTop - 16); }

double cardWidth(bool releaseNotes, double overlayWidth)
{
    return std::min(releaseNotes ? 410.0 : 340.0, availableWidth(overlayWidth));
}

QRectF hole(const QRectF& target) { return target.adjusted(-6, -6, 6, 6); }

QRectF ring(const QRectF& target)
{
    const double w = std::max(1.0, target.width() + 8);
    const double h = std::max(1.0, target.height() + 8);
    const QPointF c = target.center();
    return {c.x() - w / 2, c.y() - h / 2, w, h};
}

QString shadePath(QSizeF overlay, const std::optional<QRectF>& hole)
{
    const auto n = [](double v) { return QString::number(v, 'g', 10); };
    QString d = QStringLiteral("M 0 0 H %1 V %2 H 0 Z").arg(n(overlay.width()), n(overlay.height()));
    if (!hole)
        return d;
    const QRectF& r = *hole;
    const double c = std::max(0.0, std::min({14.0, r.width() / 2, r.height() / 2}));
    const QString arc = QStringLiteral(" A %1 %1 0 0 1 ").arg(n(c));
    d += QStringLiteral(" M %1 %2 H %3").arg(n(r.left() + c), n(r.top()), n(r.right() - c));
    d += arc + n(r.right()) + QLatin1Char(' ') + n(r.top() + c);
    d += QStringLiteral(" V %1").arg(n(r.bottom() - c));
    d += arc + n(r.right() - c) + QLatin1Char(' ') + n(r.bottom());
    d += QStringLiteral(" H %1").arg(n(r.left() + c));
    d += arc + n(r.left()) + QLatin1Char(' ') + n(r.bottom() - c);
    d += QStringLiteral(" V %1").arg(n(r.top() + c));
    d += arc + n(r.left() + c) + QLatin1Char(' ') + n(r.top()) + QStringLiteral(" Z");
    return d;
}

double keptCardHeight(double previous, double reported) { return reported > 0 ? reported : previous; }

OverlayLayout layoutOverlay(QSizeF overlay, double contentTop, bool releaseNotes, double cardHeight,
                            const std::optional<QRectF>& target)
{
    OverlayLayout out;
    const std::optional<QRectF> shown = releaseNotes ? std::nullopt : target;
    out.maximumHeight = availableHeight(overlay.height(), contentTop);
    out.cardWidth = cardWidth(releaseNotes, overlay.width());
    out.cardHeight = std::min(cardHeight, out.maximumHeight);
    out.cardCenter = tour::cardCenter(overlay, contentTop, {out.cardWidth, out.cardHeight}, shown);
    if (shown) {
        out.hole = hole(*shown);
        out.ring = ring(*shown);
    }
    return out;
}

CardMeasurements merge(const CardMeasurements& accumulated, const CardMeasurements& report)
{
    CardMeasurements out = accumulated;
    if (report.header > 0)
        out.header = report.header;
    if (report.content > 0)
        out.content = report.content;
    if (report.footer > 0)
        out.footer = report.footer;
    return out;
}

CardMeasurements measure(double header, double content, double footer)
{
    return {std::max(0.0, header), std::max(0.0, content), std::max(0.0, footer)};
}

double bodyLimit(double maximumHeight, const CardMeasurements& measured)
{
    return std::max(1.0, maximumHeight - measured.header - measured.footer - 60);
}

double bodyHeight(double maximumHeight, const CardMeasurements& measured)
{
    return std::min(bodyLimit(maximumHeight, measured), measured.content);
}

} // namespace tarvio::tour

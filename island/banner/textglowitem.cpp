#include "island/banner/textglowitem.h"

#include "island/banner/textglow.h"

#include <QPainter>
#include <QQuickWindow>
#include <QTextLayout>

#include <algorithm>
#include <cmath>

namespace tarvio {

TextGlowItem::TextGlowItem(QQuickItem* parent) : QQuickPaintedItem(parent) {}

template <typename T>
void TextGlowItem::set(T& field, const T& value)
{
    if (field == value)
        return;
    field = value;
    Q_EMIT changed();
    update();
}

void TextGlowItem::setText(const QString& text) { set(m_text, text); }
void TextGlowItem::setFont(const QFont& font) { set(m_font, font); }
void TextGlowItem::setColor(const QColor& color) { set(m_color, color); }
void TextGlowItem::setRadius(int radius) { set(m_radius, std::max(0, radius)); }
void TextGlowItem::setRevealFrom(double x) { set(m_revealFrom, x); }
void TextGlowItem::setRevealWidth(double width) { set(m_revealWidth, width); }

void TextGlowItem::paint(QPainter* painter)
{
    if (m_text.isEmpty() || m_revealWidth <= 0)
        return;
    const qreal dpr = window() ? window()->effectiveDevicePixelRatio() : 1.0;
    const int w = int(std::ceil(width() * dpr)), h = int(std::ceil(height() * dpr));
    if (w <= 0 || h <= 0)
        return;
    // Laid out as a text item lays out one line: design metrics, unhinted
    // glyphs, grey antialiasing (a layer has no subpixel order).
    QImage mask(w, h, QImage::Format_Alpha8);
    mask.fill(0);
    {
        QPainter p(&mask);
        p.setRenderHint(QPainter::Antialiasing);
        p.scale(dpr, dpr);
        p.setClipRect(QRectF(m_radius + m_revealFrom, 0, m_revealWidth, height()));
        QFont font = m_font;
        font.setHintingPreference(QFont::PreferNoHinting);
        QTextLayout layout(m_text, font);
        QTextOption option;
        option.setUseDesignMetrics(true);
        option.setWrapMode(QTextOption::NoWrap);
        layout.setTextOption(option);
        layout.beginLayout();
        if (QTextLine line = layout.createLine(); line.isValid())
            line.setPosition(QPointF(0, 0));
        layout.endLayout();
        p.setPen(Qt::white);
        layout.draw(&p, QPointF(m_radius, m_radius));
    }
    QImage out = whiteTextOverGlow(mask, m_color, int(std::lround(m_radius * dpr)));
    out.setDevicePixelRatio(dpr);
    painter->drawImage(QPointF(0, 0), out);
}

} // namespace tarvio

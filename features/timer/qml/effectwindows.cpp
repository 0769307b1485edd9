#include "features/timer/qml/effectwindows.h"

#include "features/timer/characterpainter.h"

#include <QBitmap>
#include <QPainter>
#include <QRegion>
#include <cmath>

namespace tarvio {

EffectRasterWindow::EffectRasterWindow(ScreenSpace space) : m_space(space)
{
    setFlags(Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::WindowTransparentForInput
             | Qt::WindowDoesNotAcceptFocus | Qt::X11BypassWindowManagerHint | Qt::Tool);
    QSurfaceFormat f = format();
    f.setAlphaBufferSize(8);
    setFormat(f);
}

void EffectRasterWindow::showAt(const ScreenRect& frame)
{
    const QRect r = m_space.toQt(frame).toAlignedRect();
    if (geometry() != r)
        setGeometry(r);
    if (!isVisible())
        show();
    raise();
}

PointerOverlayWindow::PointerOverlayWindow(ScreenSpace space, PointerDecoration& decoration, std::function<double()> now)
    : EffectRasterWindow(space), m_decoration(decoration), m_now(std::move(now))
{
    setTitle(QStringLiteral("Tarvio pointer effects"));
}

void PointerOverlayWindow::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setCompositionMode(QPainter::CompositionMode_Source);
    p.fillRect(QRect(QPoint(), size()), Qt::transparent);
    p.setCompositionMode(QPainter::CompositionMode_SourceOver);
    m_decoration.paint(p, height(), m_now());
}

PetWindow::PetWindow(ScreenSpace space, QString character, std::function<double()> time,
                     std::function<bool()> reduceMotion, std::function<bool()> compositing)
    : EffectRasterWindow(space), m_character(std::move(character)), m_time(std::move(time)),
      m_reduceMotion(std::move(reduceMotion)), m_compositing(std::move(compositing))
{
    setTitle(QStringLiteral("Tarvio companion"));
}

QImage PetWindow::frameImage() const
{
    const qreal dpr = devicePixelRatio();
    QImage image = companion::characterImage(m_character, (QSizeF(size()) * dpr).toSize(), m_time(), false,
                                             m_reduceMotion());
    image.setDevicePixelRatio(dpr);
    return image;
}

void PetWindow::redraw()
{
    // The figure's own timeline runs at 15 frames a second.
    const long long step = std::llround(std::floor(m_time() * 15));
    if (step == m_step && !m_reduceMotion())
        return;
    m_step = step;
    if (!m_compositing()) {
        const QImage image = frameImage();
        if (!image.isNull())
            setMask(QRegion(QBitmap::fromImage(image.createAlphaMask().scaled(size()))));
    } else if (!mask().isEmpty()) {
        setMask(QRegion());
    }
    update();
}

void PetWindow::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setCompositionMode(QPainter::CompositionMode_Source);
    p.fillRect(QRect(QPoint(), size()), Qt::transparent);
    p.setCompositionMode(QPainter::CompositionMode_SourceOver);
    p.drawImage(QPoint(), frameImage());
}

} // namespace tarvio

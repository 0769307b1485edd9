#include "features/timer/qml/companionitem.h"

#include "features/timer/characterimport.h"
#include "features/timer/characterpainter.h"

#include <QImageReader>
#include <QPainter>
#include <QPointer>
#include <QThreadPool>

namespace tarvio {

namespace {

QString& folder()
{
    static QString f;
    return f;
}

} // namespace

void PomodoroCompanionItem::setCharactersFolder(const QString& f) { folder() = f; }

PomodoroCompanionItem::PomodoroCompanionItem(QQuickItem* parent) : QQuickPaintedItem(parent)
{
    setAntialiasing(true);
    connect(this, &PomodoroCompanionItem::changed, this, [this] { update(); });
}

void PomodoroCompanionItem::setCharacter(const QString& v)
{
    if (v == m_character)
        return;
    m_character = v;
    // Another animated picture keeps the sprite's start.
    m_animation = companion::CompanionAnimation::forCharacter(v);
    Q_EMIT changed();
}

void PomodoroCompanionItem::setIsBreak(bool v)
{
    if (v != m_isBreak) {
        m_isBreak = v;
        Q_EMIT changed();
    }
}

void PomodoroCompanionItem::setTime(double v)
{
    if (v != m_time) {
        m_time = v;
        Q_EMIT changed();
    }
}

void PomodoroCompanionItem::setReduceMotion(bool v)
{
    if (v != m_reduceMotion) {
        m_reduceMotion = v;
        Q_EMIT changed();
    }
}

void PomodoroCompanionItem::setDrawnOnly(bool v)
{
    if (v != m_drawnOnly) {
        m_drawnOnly = v;
        Q_EMIT changed();
    }
}

void PomodoroCompanionItem::setCustomImagePath(const QString& v)
{
    if (v == m_customPath)
        return;
    m_customPath = v;
    loadImage();
    Q_EMIT changed();
}

void PomodoroCompanionItem::loadImage()
{
    m_image = QImage();
    const int generation = ++m_generation;
    const auto usable = companion::usableCustomImage(m_customPath, folder());
    if (!usable)
        return;
    // Outside data: decoded off the main thread, within an allocation limit.
    QPointer<PomodoroCompanionItem> self(this);
    const QString path = *usable;
    QThreadPool::globalInstance()->start([self, path, generation] {
        QImageReader reader(path);
        reader.setAllocationLimit(64);
        reader.setAutoTransform(true);
        const QSize size = reader.size();
        if (size.isValid() && (size.width() > 512 || size.height() > 512))
            reader.setScaledSize(size.scaled(512, 512, Qt::KeepAspectRatio));
        QImage image = reader.read();
        QMetaObject::invokeMethod(
            qApp,
            [self, image, generation] {
                if (!self || self->m_generation != generation)
                    return;
                self->m_image = image;
                Q_EMIT self->changed();
            },
            Qt::QueuedConnection);
    });
}

QString PomodoroCompanionItem::rendering() const
{
    using companion::Rendering;
    if (m_drawnOnly)
        return QStringLiteral("drawn");
    switch (companion::choose(m_character, m_isBreak, {m_animation != nullptr, !m_image.isNull()})) {
    case Rendering::animation: return QStringLiteral("animation");
    case Rendering::drawn: return QStringLiteral("drawn");
    case Rendering::image: return QStringLiteral("image");
    case Rendering::focusBuddy: return QStringLiteral("focusBuddy");
    case Rendering::teaCup: return QStringLiteral("teaCup");
    }
    return {};
}

void PomodoroCompanionItem::paint(QPainter* p)
{
    const QRectF frame = boundingRect();
    const QString r = rendering();
    if (r == QLatin1String("drawn")) {
        companion::paintCharacter(*p, frame, m_character, m_time, m_drawnOnly ? false : m_isBreak, m_reduceMotion);
        return;
    }
    if (r == QLatin1String("animation")) {
        if (m_began < 0)
            m_began = m_time;
        const QImage image = m_animation->image(m_reduceMotion ? 0 : m_time - m_began);
        if (image.isNull())
            return;
        const QSizeF fit = QSizeF(image.size()).scaled(frame.size(), Qt::KeepAspectRatio);
        p->drawImage(QRectF(frame.center() - QPointF(fit.width() / 2, fit.height() / 2), fit), image);
        return;
    }
    const double offset = companion::bob(m_character, m_time, m_reduceMotion);
    const QRectF moved = frame.translated(0, offset);
    if (r == QLatin1String("image")) {
        p->setRenderHint(QPainter::SmoothPixmapTransform);
        const QSizeF fit = QSizeF(m_image.size()).scaled(frame.size(), Qt::KeepAspectRatio);
        p->drawImage(QRectF(moved.center() - QPointF(fit.width() / 2, fit.height() / 2), fit), m_image);
        return;
    }
    companion::paintBuiltInFigure(*p, moved, m_isBreak, m_time, m_reduceMotion);
}

} // namespace tarvio

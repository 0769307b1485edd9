#include "features/windows/qml/snappalettewindow.h"

#include "features/windows/windowsnapservice.h"
#include "ui/notchsilhouette.h"

#include <QAccessible>
#include <QAccessibleObject>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QRegion>

namespace tarvio {

namespace {

// A tile as one accessible element; its drawing has no parts of its own.
class PaletteTileAccessible final : public QAccessibleInterface {
public:
    PaletteTileAccessible(SnapPaletteWindow* window, int index) : m_window(window), m_index(index) {}
    bool isValid() const override { return m_window && tile(); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return m_window; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(m_window); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QString text(QAccessible::Text t) const override
    {
        const auto z = tile();
        return t == QAccessible::Name && z ? m_window->tileLabel(z->first) : QString();
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override
    {
        const auto z = tile();
        const auto layout = m_window ? m_window->layout() : std::nullopt;
        if (!z || !layout)
            return {};
        const ScreenRect& t = z->second;
        const QPoint origin = m_window->geometry().topLeft();
        return QRect(origin.x() + int(t.x - layout->panel.x), origin.y() + int(layout->panel.maxY() - t.maxY()),
                     int(t.width), int(t.height));
    }
    QAccessible::Role role() const override { return QAccessible::Button; }
    QAccessible::State state() const override
    {
        QAccessible::State s;
        s.invisible = !m_window || !m_window->isVisible();
        return s;
    }

private:
    std::optional<std::pair<WindowSnapZone, ScreenRect>> tile() const
    {
        const auto layout = m_window ? m_window->layout() : std::nullopt;
        if (!layout || m_index < 0 || m_index >= int(layout->tiles.size()))
            return std::nullopt;
        return layout->tiles[size_t(m_index)];
    }
    QPointer<SnapPaletteWindow> m_window;
    int m_index;
};

class PaletteAccessible final : public QAccessibleObject {
public:
    explicit PaletteAccessible(SnapPaletteWindow* window) : QAccessibleObject(window), m_window(window) {}
    ~PaletteAccessible() override
    {
        for (QAccessible::Id id : m_tiles)
            QAccessible::deleteAccessibleInterface(id);
    }
    QWindow* window() const override { return m_window; }
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(qApp); }
    int childCount() const override
    {
        const auto layout = m_window ? m_window->layout() : std::nullopt;
        return layout ? int(layout->tiles.size()) : 0;
    }
    QAccessibleInterface* child(int index) const override
    {
        if (index < 0 || index >= childCount())
            return nullptr;
        while (int(m_tiles.size()) <= index)
            m_tiles.push_back(QAccessible::registerAccessibleInterface(
                new PaletteTileAccessible(m_window, int(m_tiles.size()))));
        return QAccessible::accessibleInterface(m_tiles[size_t(index)]);
    }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        for (size_t i = 0; i < m_tiles.size(); ++i)
            if (QAccessible::accessibleInterface(m_tiles[i]) == child)
                return int(i);
        return -1;
    }
    QAccessibleInterface* childAt(int x, int y) const override
    {
        for (int i = 0; i < childCount(); ++i)
            if (QAccessibleInterface* c = child(i); c && c->rect().contains(x, y))
                return c;
        return nullptr;
    }
    QString text(QAccessible::Text t) const override
    {
        return t == QAccessible::Name && m_window ? m_window->title() : QString();
    }
    QRect rect() const override { return m_window ? m_window->geometry() : QRect(); }
    QAccessible::Role role() const override { return QAccessible::Window; }
    QAccessible::State state() const override
    {
        QAccessible::State s;
        s.invisible = !m_window || !m_window->isVisible();
        return s;
    }

private:
    QPointer<SnapPaletteWindow> m_window;
    mutable std::vector<QAccessible::Id> m_tiles;
};

QAccessibleInterface* paletteAccessible(const QString&, QObject* object)
{
    if (auto* w = dynamic_cast<SnapPaletteWindow*>(object))
        return new PaletteAccessible(w);
    return nullptr;
}

} // namespace

void paintZoneGlyph(QPainter& p, const QRectF& box, WindowSnapZone zone, const QColor& color)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF outline = box.adjusted(1, 1, -1, -1);
    QPainterPath frame;
    addContinuousRoundedRect(frame, outline.x(), outline.y(), outline.width(), outline.height(), 3);
    p.setPen(QPen(color, 1.3));
    p.setBrush(Qt::NoBrush);
    p.drawPath(frame);
    const QRectF inner = outline.adjusted(3, 3, -3, -3);
    const UnitFrame u = unitFrame(zone);
    QPainterPath fill;
    addContinuousRoundedRect(fill, inner.x() + u.x * inner.width(), inner.y() + u.y * inner.height(),
                             u.width * inner.width(), u.height * inner.height(), 1);
    p.setPen(Qt::NoPen);
    p.setBrush(color);
    p.drawPath(fill);
    p.restore();
}

void paintPalette(QPainter& p, const PaletteLayout& layout, std::optional<WindowSnapZone> selected,
                  const QColor& accent)
{
    p.setRenderHint(QPainter::Antialiasing);
    const NotchSilhouette shape{28, true, 0, false};
    p.fillPath(shape.path(layout.panel.width, layout.panel.height), Qt::black);
    for (const auto& [zone, tile] : layout.tiles) {
        // Screen space (y up) to the panel's top-left coordinates.
        const QRectF r(tile.x - layout.panel.x, layout.panel.maxY() - tile.maxY(), tile.width, tile.height);
        const bool lit = selected == zone;
        QPainterPath plate;
        addContinuousRoundedRect(plate, r.x(), r.y(), r.width(), r.height(), 11);
        p.fillPath(plate, lit ? accent : QColor(255, 255, 255, int(255 * 0.08)));
        const QRectF glyph(r.center().x() - 13.5, r.center().y() - 9.5, 27, 19);
        paintZoneGlyph(p, glyph, zone, lit ? QColor(Qt::white) : QColor(255, 255, 255, int(255 * 0.65)));
    }
}

SnapPaletteWindow::SnapPaletteWindow(WindowSnapService& service, std::function<QString(const QString&)> translate)
    : m_service(service), m_translate(std::move(translate))
{
    static const bool installed = (QAccessible::installFactory(paletteAccessible), true);
    (void)installed;
    setTitle(QStringLiteral("Tarvio layout palette"));
    setFlags(Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::WindowTransparentForInput |
             Qt::WindowDoesNotAcceptFocus | Qt::X11BypassWindowManagerHint | Qt::Tool);
    QSurfaceFormat f = format();
    f.setAlphaBufferSize(8);
    setFormat(f);
    QObject::connect(&service, &WindowSnapService::selectedZoneChanged, this, [this] { update(); });
}

SnapPaletteWindow::~SnapPaletteWindow() = default;

QString SnapPaletteWindow::tileLabel(WindowSnapZone zone) const
{
    const QString english = tarvio::title(zone);
    return m_translate ? m_translate(english) : english;
}

void SnapPaletteWindow::showLayout(const PaletteLayout& layout, const ScreenSpace& space)
{
    m_layout = layout;
    setGeometry(space.toQt(layout.panel).toAlignedRect());
    // Without a compositor the corners beside the shape would show black.
    const NotchSilhouette shape{28, true, 0, false};
    setMask(QRegion(shape.path(layout.panel.width, layout.panel.height).toFillPolygon().toPolygon()));
    if (!isVisible())
        show();
    raise();
    update();
    if (QAccessible::isActive()) {
        QAccessibleEvent e(this, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&e);
    }
}

void SnapPaletteWindow::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setCompositionMode(QPainter::CompositionMode_Source);
    p.fillRect(QRect(QPoint(), size()), Qt::transparent);
    p.setCompositionMode(QPainter::CompositionMode_SourceOver);
    if (m_layout)
        paintPalette(p, *m_layout, m_service.selectedZone(), QColor(0x0a, 0x84, 0xff));
}

} // namespace tarvio

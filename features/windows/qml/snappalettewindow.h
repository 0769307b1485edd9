#pragma once

#include "model/windowsnap.h"
#include "platform/screenrect.h"

#include <QColor>
#include <QRasterWindow>
#include <functional>
#include <optional>

class QPainter;

namespace tarvio {

class WindowSnapService;

// The small drawing of a zone in a w x h box: a rounded outline and the
// zone filled inside it.
void paintZoneGlyph(QPainter& p, const QRectF& box, WindowSnapZone zone, const QColor& color);

// The layout palette in the panel's own coordinates (top left, y down):
// the black notch shape and a tile per zone, the selected one lit.
void paintPalette(QPainter& p, const PaletteLayout& layout, std::optional<WindowSnapZone> selected,
                  const QColor& accent);

// The palette's window: frameless, above everything, out of the window
// manager's hands and transparent for input (the pointer belongs to the
// dragged window). Follows the service's palette and selection.
class SnapPaletteWindow final : public QRasterWindow {
public:
    // `translate` gives the tiles' accessibility labels in the settings'
    // language; without it they stay English.
    explicit SnapPaletteWindow(WindowSnapService& service, std::function<QString(const QString&)> translate = {});
    ~SnapPaletteWindow() override;
    void showLayout(const PaletteLayout& layout, const ScreenSpace& space);
    // What assistive technology reads: one element per tile, in order.
    std::optional<PaletteLayout> layout() const { return m_layout; }
    QString tileLabel(WindowSnapZone zone) const;

protected:
    void paintEvent(QPaintEvent*) override;

private:
    WindowSnapService& m_service;
    std::function<QString(const QString&)> m_translate;
    std::optional<PaletteLayout> m_layout;
};

} // namespace tarvio

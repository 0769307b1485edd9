#pragma once

#include "model/windowsnap.h"
#include "platform/screenrect.h"

#include <QColor>
#include <QRasterWindow>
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
    explicit SnapPaletteWindow(WindowSnapService& service);
    void showLayout(const PaletteLayout& layout, const ScreenSpace& space);

protected:
    void paintEvent(QPaintEvent*) override;

private:
    WindowSnapService& m_service;
    std::optional<PaletteLayout> m_layout;
};

} // namespace tarvio

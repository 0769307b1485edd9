#pragma once

#include "features/timer/desktopeffects.h"

#include <QRasterWindow>
#include <functional>

namespace tarvio {

// A frameless ARGB window over everything: an empty input shape (clicks
// reach the windows beneath), never focused, kept out of the window
// manager's hands, raised on every show.
class EffectRasterWindow : public QRasterWindow, public EffectWindow {
public:
    EffectRasterWindow(ScreenSpace space);
    void showAt(const ScreenRect& frame) override;
    void hide() override { QRasterWindow::hide(); }
    bool shown() const override { return isVisible(); }
    void redraw() override { update(); }
    void setSpace(ScreenSpace space) { m_space = space; }

protected:
    ScreenSpace m_space;
};

class PointerOverlayWindow final : public EffectRasterWindow {
public:
    PointerOverlayWindow(ScreenSpace space, PointerDecoration& decoration, std::function<double()> now);

protected:
    void paintEvent(QPaintEvent*) override;

private:
    PointerDecoration& m_decoration;
    std::function<double()> m_now;
};

// The walking companion. Without a compositor its shape follows the
// figure's alpha, so no dark box stands over the desktop.
class PetWindow final : public EffectRasterWindow {
public:
    PetWindow(ScreenSpace space, QString character, std::function<double()> time, std::function<bool()> reduceMotion,
              std::function<bool()> compositing);
    void redraw() override;

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QImage frameImage() const;
    QString m_character;
    std::function<double()> m_time;
    std::function<bool()> m_reduceMotion;
    std::function<bool()> m_compositing;
    long long m_step = -1;
};

} // namespace tarvio

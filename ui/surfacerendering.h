#pragma once

#include <QObject>
#include <QPointer>

class QWindow;

namespace tarvio {

// Whether a window's views can be seen at all: the window is shown, exposed
// and not minimised. Views pause repeating animations while it is false.
// Changes are published only when the value really changes.
class SurfaceRenderingState final : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool active READ active NOTIFY activeChanged)
public:
    explicit SurfaceRenderingState(QObject* parent = nullptr) : QObject(parent) {}

    bool active() const { return m_active; }
    static bool visibleNow(const QWindow* window);
    void update(const QWindow* window);
    // Follows `window` from now on (and stops following the previous one).
    void follow(QWindow* window);

Q_SIGNALS:
    void activeChanged(bool active);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QPointer<QWindow> m_window;
    bool m_active = false;
};

} // namespace tarvio

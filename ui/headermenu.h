#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace tarvio {

// The tracking rule of the header menu: (true, true) when it opens; when it
// closes, the pointer counts as inside after a chosen entry, otherwise when it
// is over the button's window.
class HeaderMenuState : public QObject {
    Q_OBJECT
    QML_ELEMENT
public:
    explicit HeaderMenuState(QObject* parent = nullptr) : QObject(parent) {}

    Q_INVOKABLE void opened();
    // True when `index` names an entry; the caller then runs its action.
    Q_INVOKABLE bool choose(int index, int count);
    Q_INVOKABLE void closed(bool pointerInWindow);
    // Whether the pointer is within `window` (a QWindow) now; false without one.
    Q_INVOKABLE bool pointerInWindow(QObject* window) const;

Q_SIGNALS:
    void tracking(bool open, bool inside);

private:
    bool m_selectedItem = false;
};

} // namespace tarvio

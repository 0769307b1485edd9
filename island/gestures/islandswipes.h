#pragma once

#include "island/gestures/islandswipe.h"
#include "platform/scrollmonitor.h"
#include "platform/screenrect.h"

#include <QObject>
#include <QPointer>
#include <functional>

class QWheelEvent;

namespace tarvio {

class AppModel;
class SpacesService;

// Feeds the swipe recogniser from the island window's wheel events and the
// global scroll monitor, and carries out what it recognises on the model.
class IslandSwipes final : public QObject {
    Q_OBJECT
public:
    struct Hooks {
        std::function<ScreenPoint()> pointer;       // screen space, y up
        std::function<ScreenRect()> surface;        // the visible island surface
        std::function<double()> now;                // monotonic seconds
        std::function<void(const QString&)> musicCommand; // the media area's transport
    };
    IslandSwipes(AppModel& model, SpacesService* spaces, ScrollMonitor* global, Hooks hooks,
                 QObject* parent = nullptr);
    ~IslandSwipes() override;

    // Watches `window`'s wheel events and the global monitor; twice adds
    // nothing. Removing resets the gesture.
    void install(QObject* window);
    void remove();
    bool installed() const { return m_active; }

    // One sample; true when it was used up.
    bool handle(const ScrollSample& sample);
    SwipeContext context() const;
    static ScrollSample sampleFrom(const QWheelEvent& event, const ScrollMonitor* devices, double now);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void perform(SwipeAction action);

    AppModel& m_model;
    SpacesService* m_spaces;
    ScrollMonitor* m_global;
    Hooks m_hooks;
    QPointer<QObject> m_window;
    bool m_active = false;
    IslandSwipeRecognizer m_recognizer;
};

} // namespace tarvio

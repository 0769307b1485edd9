#pragma once

#include "island/header/headercontrols.h"
#include "island/header/headerrules.h"

#include <QColor>
#include <QObject>
#include <QVariantList>
#include <QVariantMap>
#include <functional>
#include <memory>

namespace tarvio {

class AppModel;
class SystemModule;
class FocusTimer;
class Stopwatch;
class ColorSampler;
class KeyboardCleaner;
class PanelState;

// The header's actions and their two popovers as the panel's views see
// them: what each action shows (translated), what its clicks, hovers and
// long presses do, the keep-awake popover and menu, the microphone list and
// the stopwatch slot. Main thread.
class HeaderViewModel : public QObject {
    Q_OBJECT
    // [{id, kind ("hover"|"battery"|"stopwatch"|"lock"), symbol, title,
    //   hoverID, accent, selected, selectedForeground, tooltip, anchor,
    //   tourID, popoverOnHover}]
    Q_PROPERTY(QVariantList actions READ actions NOTIFY changed)
    // The ids of the row in order (announced only when they change, so the
    // row keeps its items), and each action's map by id.
    Q_PROPERTY(QStringList actionIds READ actionIds NOTIFY actionIdsChanged)
    Q_PROPERTY(QVariantMap actionMap READ actionMap NOTIFY changed)
    // {symbol, text, color, foreground, fill, surfaceTint}; empty without a battery.
    Q_PROPERTY(QVariantMap battery READ battery NOTIFY changed)
    Q_PROPERTY(bool stopwatchRunning READ stopwatchRunning NOTIFY changed)
    Q_PROPERTY(QColor stopwatchTint READ stopwatchTint NOTIFY changed)
    // {title, untilLine, presets: [{minutes, title}], untilStopped, scrollHeight}
    Q_PROPERTY(QVariantMap keepAwake READ keepAwake NOTIFY changed)
    // [{kind ("preset"|"divider"|"untilStopped"|"stop"), minutes, title}]
    Q_PROPERTY(QVariantList keepAwakeMenu READ keepAwakeMenu NOTIFY changed)
    // {title, rows: [{id, name, symbol, warning, status}], note}
    Q_PROPERTY(QVariantMap microphones READ microphones NOTIFY changed)
    Q_PROPERTY(bool showHint READ showHint NOTIFY changed)
    Q_PROPERTY(double shakeOffset READ shakeOffset NOTIFY changed)
    Q_PROPERTY(bool reduceMotion READ reduceMotion NOTIFY changed)
    // The controls draw glass with Liquid Touch on, else a solid plate.
    Q_PROPERTY(bool glass READ glass NOTIFY changed)
    Q_PROPERTY(QString stopwatchResetTitle READ stopwatchResetTitle NOTIFY changed)
    Q_PROPERTY(QString lockHint READ lockHint NOTIFY changed)
    Q_PROPERTY(double longPressSeconds READ longPressSeconds CONSTANT)
    Q_PROPERTY(double longPressMovement READ longPressMovement CONSTANT)
    Q_PROPERTY(double holdSeconds READ holdSeconds CONSTANT)
    Q_PROPERTY(double holdMovement READ holdMovement CONSTANT)
    Q_PROPERTY(double stopwatchRefresh READ stopwatchRefresh CONSTANT)

public:
    // Services other parts provide; each may be unset, and its action then
    // does only the panel's part.
    struct Hooks {
        KeyboardCleaner* cleaner = nullptr;
        ColorSampler* colorSampler = nullptr;
        // The system capture tool, screenshot (false) or video (true).
        std::function<void(bool video)> openSystemCapture;
        std::function<bool()> recognitionListening;
        std::function<void()> startRecognition;
        std::function<void()> cancelRecognition;
    };

    HeaderViewModel(AppModel& model, SystemModule& system, FocusTimer& timer, Stopwatch& stopwatch, PanelState& panel,
                    Clock& clock, Hooks hooks, QObject* parent = nullptr);
    ~HeaderViewModel() override;

    header::HeaderInputs inputs() const;
    QVariantList actions() const;
    QStringList actionIds() const { return m_actionIds; }
    QVariantMap actionMap() const;
    QVariantMap battery() const;
    bool stopwatchRunning() const;
    QColor stopwatchTint() const;
    QVariantMap keepAwake() const;
    QVariantList keepAwakeMenu() const;
    QVariantMap microphones() const;
    bool showHint() const { return m_hint.showHint(); }
    double shakeOffset() const { return m_hint.shakeOffset(); }
    bool reduceMotion() const;
    bool glass() const;
    QString stopwatchResetTitle() const { return tr(QStringLiteral("Reset")); }
    QString lockHint() const { return tr(QStringLiteral("Hold")); }
    double longPressSeconds() const { return header::longPressSeconds; }
    double longPressMovement() const { return header::longPressMovement; }
    double holdSeconds() const { return header::holdToLockSeconds; }
    double holdMovement() const { return header::holdToLockMovement; }
    double stopwatchRefresh() const { return header::stopwatchRefresh; }

    // The stopwatch slot now: {plainButton, running, time, width, symbol,
    // accessibleName}; the view asks again every 0.25 s while it runs.
    Q_INVOKABLE QVariantMap stopwatchLook() const;

    // A click on action `id`.
    Q_INVOKABLE void click(const QString& id);
    // The pointer entered or left an action with this hover identity: it
    // widens at once and narrows a moment after leaving (the lock's moment
    // is longer).
    Q_INVOKABLE void hoverIdentity(const QString& hoverID, bool inside, bool lock = false);
    // The pointer entered or left action `id`: the popovers that follow the
    // pointer (battery, statistics, volume).
    Q_INVOKABLE void hover(const QString& id, bool inside);
    // The action with this hover identity left the row: its pending hover
    // clear is dropped.
    Q_INVOKABLE void forget(const QString& hoverID);
    // A completed long press: keep awake opens its popover.
    Q_INVOKABLE void longPress(const QString& id);
    // The secondary click: the microphone list for the microphone action.
    Q_INVOKABLE void secondaryClick(const QString& id);
    // The lock: a plain click shows the hint; a completed hold locks.
    Q_INVOKABLE void lockClicked();
    Q_INVOKABLE void lockHoldCompleted();
    // The keep-awake popover's rows.
    Q_INVOKABLE void keepAwakeFor(int minutes);
    Q_INVOKABLE void keepAwakeUntilStopped();
    // The keep-awake menu; the menu closes itself.
    Q_INVOKABLE void keepAwakeMenuChosen(const QString& kind, int minutes);
    // The stopwatch's "Reset" menu item.
    Q_INVOKABLE void resetStopwatch();

    const header::HeaderHover& hoverState() const { return m_hover; }

Q_SIGNALS:
    void changed();
    void actionIdsChanged();

private:
    QString tr(const QString& english) const;
    void keyboardClicked();
    void keepAwakeClicked();
    void pickColor();
    void closePanel();

    AppModel& m_model;
    SystemModule& m_system;
    FocusTimer& m_timer;
    Stopwatch& m_stopwatch;
    PanelState& m_panel;
    Clock& m_clock;
    Hooks m_hooks;
    header::HeaderHover m_hover;
    header::HoldHint m_hint;
    // A keep-awake started by a click becomes the compact activity once the
    // session grants it.
    bool m_selectAwakeWhenHeld = false;
    QStringList m_actionIds;
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};

} // namespace tarvio

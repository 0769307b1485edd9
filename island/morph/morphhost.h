#pragma once

#include "island/morph/previewfaces.h"
#include "model/miniactivity.h"

#include <QObject>
#include <QUrl>
#include <QVariantList>
#include <QVariantMap>
#include <functional>

namespace tarvio {

class AppModel;
class FocusTimer;
class Stopwatch;
class SystemModule;

namespace morph {

// What the morphing previews show and what their controls do, over the one
// model. Texts come translated; `revision` moves whenever anything a preview
// shows may have changed (the clocks also need the views' own refresh).
class MorphHost : public QObject {
    Q_OBJECT
    Q_PROPERTY(int revision READ revision NOTIFY changed)
    Q_PROPERTY(double closedWidth READ closedWidth NOTIFY changed)
    Q_PROPERTY(double closedHeight READ closedHeight NOTIFY changed)
    Q_PROPERTY(bool hasLiveActivity READ hasLiveActivity NOTIFY changed)
    Q_PROPERTY(bool reduceMotion READ reduceMotion NOTIFY changed)

public:
    // Services of other parts; each may be unset.
    struct Hooks {
        std::function<void()> stopKeyboardCleaning;
        // The system capture tool in video mode; false when there is none.
        std::function<bool()> openScreenRecording;
        std::function<RecognitionState()> recognition;
        std::function<void()> startRecognition;
        std::function<void()> cancelRecognition;
        std::function<void()> copyRecognitionResult;
        std::function<void(const QUrl&)> openURL;
    };

    MorphHost(AppModel& model, SystemModule& system, FocusTimer& timer, Stopwatch& stopwatch, Hooks hooks,
              QObject* parent = nullptr);

    int revision() const { return m_revision; }
    double closedWidth() const;
    double closedHeight() const;
    bool hasLiveActivity() const;
    bool reduceMotion() const;

    // One map per preview: texts, colours, symbols, "controls" (a list of
    // {id, symbol, label, prominent}) and "refresh" (seconds between clock
    // updates, 0 when the clock stands still).
    Q_INVOKABLE QVariantMap timeFace(const QString& activity) const;
    Q_INVOKABLE QVariantMap awakeFace() const;
    Q_INVOKABLE QVariantMap activityFace(const QString& activity) const;
    Q_INVOKABLE QVariantMap keyboardFace() const;

    // The whole preview's click: the model opens the controls, or the panel
    // while they are open.
    Q_INVOKABLE void open(const QString& activity);
    Q_INVOKABLE void showControls(const QString& activity);
    // Runs control `id` of the activity's preview; false when nothing ran.
    Q_INVOKABLE bool trigger(const QString& activity, const QString& id);
    // The slider's unlock: ends keyboard cleaning and closes the preview.
    Q_INVOKABLE void unlockKeyboard();

    RecognitionState recognition() const;
    TimeState timeState(bool stopwatch) const;

Q_SIGNALS:
    void changed();

private:
    QString tr(const QString& english) const;
    QVariantList controls(const QList<Control>& list) const;
    void bump();
    bool timeControl(bool stopwatch, const QString& id);
    void toggleStopwatch();
    void resetStopwatch();
    bool activityControl(MiniActivity activity, const QString& id);

    AppModel& m_model;
    SystemModule& m_system;
    FocusTimer& m_timer;
    Stopwatch& m_stopwatch;
    Hooks m_hooks;
    int m_revision = 0;
};

} // namespace morph
} // namespace tarvio

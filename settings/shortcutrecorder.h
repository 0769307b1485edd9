#pragma once

#include "island/state/appmodel.h"
#include "model/globalshortcut.h"

#include <QColor>
#include <QObject>
#include <QPointer>
#include <QtQml/qqml.h>
#include <functional>
#include <optional>

class QKeyEvent;

namespace tarvio {

// Modifier keys held with a key press, by meaning (Command is Super on Linux,
// Option is Alt).
struct RecorderModifiers {
    bool command = false;
    bool shift = false;
    bool option = false;
    bool control = false;
};

// The Carbon mask of the held modifiers; nothing else ever enters it.
quint32 carbonMask(RecorderModifiers modifiers);

// What a key press does while a recorder records.
struct RecorderDecision {
    enum class Step {
        cancel, // end recording, binding unchanged
        clear,  // store `binding` (the current one, disabled), end recording
        ignore, // keep recording
        refuse, // keep recording, show `error`
        store,  // store `binding`, end recording
    };
    Step step = Step::ignore;
    GlobalShortcutBinding binding;
    QString error; // an English key
};

namespace recorder {
inline constexpr auto pressShortcut = "Press shortcut…";
inline constexpr auto notSet = "Not set";
inline constexpr auto alreadyAssigned = "This shortcut is already assigned.";
inline constexpr auto usedElsewhere =
    "This shortcut is used by another application. Choose a different key combination.";
inline constexpr auto howTo = "Click to record. Escape cancels; Delete clears.";
inline constexpr auto clearShortcut = "Clear shortcut";
inline constexpr auto restoreDefault = "Restore default";
} // namespace recorder

RecorderDecision decideRecorderKey(GlobalShortcutAction action, const GlobalShortcutMap& shortcuts, quint32 keyCode,
                                   RecorderModifiers modifiers);

using Translate = std::function<QString(const QString& english)>;

// "Not set" for the two Space actions when disabled, else the binding's label.
QString recorderBindingLabel(GlobalShortcutAction action, const GlobalShortcutMap& shortcuts,
                             const Translate& translate);
// The tooltip: the refusal, else the registration failure, else how to use it.
QString recorderHelpText(const QString& error, bool registrationFailed, const Translate& translate);

// The state behind one recorder control: shows the binding of `action`, and
// while recording takes every key press of the application (the presses
// never reach a window) until a combination is accepted or the recording is
// cancelled. Posts the recording notice on start and end.
class ShortcutRecorder : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(ShortcutRecorderState)
    Q_PROPERTY(tarvio::AppModel* model READ model WRITE setModel NOTIFY modelChanged)
    Q_PROPERTY(QString action READ actionRaw WRITE setActionRaw NOTIFY modelChanged)
    Q_PROPERTY(QString title READ title NOTIFY displayChanged)
    Q_PROPERTY(bool recording READ recording NOTIFY displayChanged)
    Q_PROPERTY(QString error READ error NOTIFY displayChanged)
    Q_PROPERTY(QString label READ label NOTIFY displayChanged)
    Q_PROPERTY(QString helpText READ helpText NOTIFY displayChanged)
    Q_PROPERTY(QString accessibleName READ accessibleName NOTIFY displayChanged)
    Q_PROPERTY(bool registrationFailed READ registrationFailed NOTIFY displayChanged)
    Q_PROPERTY(QColor labelColor READ labelColor NOTIFY displayChanged)
    Q_PROPERTY(QString clearText READ clearText NOTIFY displayChanged)
    Q_PROPERTY(QString restoreText READ restoreText NOTIFY displayChanged)

public:
    // Turns a key press into a macOS virtual key code; the composition root
    // installs the one that knows the keyboard.
    using KeyReader = std::function<std::optional<quint32>(const QKeyEvent&)>;
    static void setKeyReader(KeyReader reader);

    explicit ShortcutRecorder(QObject* parent = nullptr);
    ~ShortcutRecorder() override;

    AppModel* model() const { return m_model; }
    void setModel(AppModel* model);
    QString actionRaw() const;
    void setActionRaw(const QString& raw);
    std::optional<GlobalShortcutAction> action() const { return m_action; }

    bool recording() const { return m_recording; }
    bool monitoring() const { return m_monitoring; }
    QString error() const;
    QString title() const;
    QString label() const;
    QString helpText() const;
    QString accessibleName() const;
    bool registrationFailed() const;
    QColor labelColor() const;
    QString clearText() const { return translated(recorder::clearShortcut); }
    QString restoreText() const { return translated(recorder::restoreDefault); }
    GlobalShortcutBinding binding() const;

    Q_INVOKABLE void click();
    Q_INVOKABLE void begin();
    Q_INVOKABLE void finish();
    Q_INVOKABLE void clearShortcut();
    Q_INVOKABLE void restoreDefault();
    // One key press while recording (also what the installed monitor calls).
    void handleKey(quint32 keyCode, RecorderModifiers modifiers);

Q_SIGNALS:
    void modelChanged();
    void displayChanged();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QString translated(const QString& english) const;
    void set(const GlobalShortcutBinding& binding);
    void watchModel();

    QPointer<AppModel> m_model;
    std::optional<GlobalShortcutAction> m_action;
    bool m_recording = false;
    bool m_monitoring = false;
    QString m_error; // English key
    QMetaObject::Connection m_settingsWatch;
    QMetaObject::Connection m_failuresWatch;
};

} // namespace tarvio

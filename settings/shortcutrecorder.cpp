#include "settings/shortcutrecorder.h"

#include "settings/shortcutrecording.h"
#include "island/state/appmodel.h"
#include "model/localizer.h"

#include <QCoreApplication>
#include <QKeyEvent>

namespace tarvio {

namespace {

constexpr quint32 escapeKey = 53;
constexpr quint32 deleteKey = 51;
constexpr quint32 forwardDeleteKey = 117;

// X sends presses of the modifier keys themselves (macOS does not); they
// are never a combination's key.
bool isModifierKey(quint32 keyCode) { return keyCode >= 54 && keyCode <= 63; }

ShortcutRecorder::KeyReader& keyReader()
{
    static ShortcutRecorder::KeyReader reader;
    return reader;
}

RecorderModifiers modifiersOf(const QKeyEvent& event)
{
    const Qt::KeyboardModifiers m = event.modifiers();
    return {m.testFlag(Qt::MetaModifier), m.testFlag(Qt::ShiftModifier), m.testFlag(Qt::AltModifier),
            m.testFlag(Qt::ControlModifier)};
}

} // namespace

quint32 carbonMask(RecorderModifiers modifiers)
{
    quint32 mask = 0;
    if (modifiers.command)
        mask |= GlobalShortcutBinding::command;
    if (modifiers.control)
        mask |= GlobalShortcutBinding::control;
    if (modifiers.option)
        mask |= GlobalShortcutBinding::option;
    if (modifiers.shift)
        mask |= GlobalShortcutBinding::shift;
    return mask;
}

RecorderDecision decideRecorderKey(GlobalShortcutAction action, const GlobalShortcutMap& shortcuts, quint32 keyCode,
                                   RecorderModifiers modifiers)
{
    RecorderDecision out;
    if (keyCode == escapeKey) {
        out.step = RecorderDecision::Step::cancel;
        return out;
    }
    if (keyCode == deleteKey || keyCode == forwardDeleteKey) {
        out.step = RecorderDecision::Step::clear;
        out.binding = bindingFor(shortcuts, action);
        out.binding.enabled = false;
        return out;
    }
    if (isModifierKey(keyCode) || !(modifiers.control || modifiers.option || modifiers.command))
        return out;
    const GlobalShortcutBinding candidate{keyCode, carbonMask(modifiers), true};
    for (GlobalShortcutAction other : allGlobalShortcutActions()) {
        if (other == action)
            continue;
        const GlobalShortcutBinding taken = bindingFor(shortcuts, other);
        if (taken.enabled && taken.keyCode == candidate.keyCode && taken.modifiers == candidate.modifiers) {
            out.step = RecorderDecision::Step::refuse;
            out.error = QString::fromUtf8(recorder::alreadyAssigned);
            return out;
        }
    }
    out.step = RecorderDecision::Step::store;
    out.binding = candidate;
    return out;
}

QString recorderBindingLabel(GlobalShortcutAction action, const GlobalShortcutMap& shortcuts,
                             const Translate& translate)
{
    const GlobalShortcutBinding binding = bindingFor(shortcuts, action);
    if (!binding.enabled
        && (action == GlobalShortcutAction::previousSpace || action == GlobalShortcutAction::nextSpace))
        return translate(QString::fromUtf8(recorder::notSet));
    return binding.label();
}

QString recorderHelpText(const QString& error, bool registrationFailed, const Translate& translate)
{
    if (!error.isEmpty())
        return translate(error);
    if (registrationFailed)
        return translate(QString::fromUtf8(recorder::usedElsewhere));
    return translate(QString::fromUtf8(recorder::howTo));
}

// ---- ShortcutRecorder ----------------------------------------------------

void ShortcutRecorder::setKeyReader(KeyReader reader) { keyReader() = std::move(reader); }

ShortcutRecorder::ShortcutRecorder(QObject* parent) : QObject(parent) {}

ShortcutRecorder::~ShortcutRecorder()
{
    // A recorder that goes away mid-recording must give the hot keys back.
    finish();
}

void ShortcutRecorder::setModel(AppModel* model)
{
    if (m_model == model)
        return;
    finish();
    m_model = model;
    watchModel();
    Q_EMIT modelChanged();
    Q_EMIT displayChanged();
}

void ShortcutRecorder::watchModel()
{
    disconnect(m_settingsWatch);
    disconnect(m_failuresWatch);
    if (!m_model)
        return;
    m_settingsWatch = connect(m_model, &AppModel::settingsChanged, this, &ShortcutRecorder::displayChanged);
    m_failuresWatch =
        connect(m_model, &AppModel::globalShortcutFailuresChanged, this, &ShortcutRecorder::displayChanged);
}

QString ShortcutRecorder::actionRaw() const { return m_action ? rawValue(*m_action) : QString(); }

void ShortcutRecorder::setActionRaw(const QString& raw)
{
    const auto action = globalShortcutActionFromRawValue(raw);
    if (action == m_action)
        return;
    finish();
    m_action = action;
    m_error.clear();
    Q_EMIT modelChanged();
    Q_EMIT displayChanged();
}

QString ShortcutRecorder::translated(const QString& english) const
{
    return Localizer::translate(english, m_model ? m_model->settings().language : QString());
}

GlobalShortcutBinding ShortcutRecorder::binding() const
{
    if (!m_action)
        return {};
    return m_model ? bindingFor(m_model->settings().globalShortcuts, *m_action) : defaultBinding(*m_action);
}

QString ShortcutRecorder::error() const { return m_error.isEmpty() ? QString() : translated(m_error); }

QString ShortcutRecorder::title() const { return m_action ? translated(tarvio::title(*m_action)) : QString(); }

QString ShortcutRecorder::label() const
{
    if (m_recording)
        return translated(QString::fromUtf8(recorder::pressShortcut));
    if (!m_action)
        return {};
    const GlobalShortcutMap empty;
    return recorderBindingLabel(*m_action, m_model ? m_model->settings().globalShortcuts : empty,
                                [this](const QString& key) { return translated(key); });
}

bool ShortcutRecorder::registrationFailed() const
{
    return m_model && m_action && m_model->globalShortcutFailures().contains(rawValue(*m_action));
}

QString ShortcutRecorder::helpText() const
{
    return recorderHelpText(m_error, registrationFailed(), [this](const QString& key) { return translated(key); });
}

QString ShortcutRecorder::accessibleName() const { return title() + QStringLiteral(": ") + label(); }

QColor ShortcutRecorder::labelColor() const
{
    if (m_recording)
        return Qt::white;
    if (registrationFailed())
        return QColor::fromRgbF(1.0f, 0.584f, 0.0f); // the system orange
    return QColor::fromRgbF(1.0f, 1.0f, 1.0f, 0.55f); // secondary label on dark
}

void ShortcutRecorder::click()
{
    if (m_recording)
        finish();
    else
        begin();
}

void ShortcutRecorder::begin()
{
    if (!m_action)
        return;
    m_error.clear();
    const bool wasRecording = m_recording;
    m_recording = true;
    Q_EMIT displayChanged();
    if (!wasRecording)
        ShortcutRecordingNotice::instance().post(true);
    if (!m_monitoring && QCoreApplication::instance()) {
        QCoreApplication::instance()->installEventFilter(this);
        m_monitoring = true;
    }
}

void ShortcutRecorder::finish()
{
    if (m_monitoring) {
        if (QCoreApplication::instance())
            QCoreApplication::instance()->removeEventFilter(this);
        m_monitoring = false;
    }
    if (m_recording) {
        m_recording = false;
        Q_EMIT displayChanged();
        ShortcutRecordingNotice::instance().post(false);
    }
}

void ShortcutRecorder::set(const GlobalShortcutBinding& binding)
{
    if (!m_model || !m_action)
        return;
    const QString key = rawValue(*m_action);
    m_model->updateSettings([&](TarvioSettings& s) { s.globalShortcuts[key] = binding; });
}

void ShortcutRecorder::clearShortcut()
{
    GlobalShortcutBinding b = binding();
    b.enabled = false;
    set(b);
}

void ShortcutRecorder::restoreDefault()
{
    if (m_action)
        set(defaultBinding(*m_action));
}

void ShortcutRecorder::handleKey(quint32 keyCode, RecorderModifiers modifiers)
{
    if (!m_recording || !m_action)
        return;
    const GlobalShortcutMap empty;
    const RecorderDecision d =
        decideRecorderKey(*m_action, m_model ? m_model->settings().globalShortcuts : empty, keyCode, modifiers);
    switch (d.step) {
    case RecorderDecision::Step::cancel:
        finish();
        break;
    case RecorderDecision::Step::clear:
    case RecorderDecision::Step::store:
        set(d.binding);
        finish();
        break;
    case RecorderDecision::Step::refuse:
        m_error = d.error;
        Q_EMIT displayChanged();
        break;
    case RecorderDecision::Step::ignore:
        break;
    }
}

bool ShortcutRecorder::eventFilter(QObject* watched, QEvent* event)
{
    if (!m_monitoring)
        return false;
    if (event->type() == QEvent::ShortcutOverride) {
        // Accepted so no window shortcut fires; the press itself follows.
        event->accept();
        return true;
    }
    if (event->type() != QEvent::KeyPress)
        return false;
    const auto& key = static_cast<const QKeyEvent&>(*event);
    const KeyReader& reader = keyReader();
    if (const std::optional<quint32> code = reader ? reader(key) : std::nullopt)
        handleKey(*code, modifiersOf(key));
    return true;
}

} // namespace tarvio

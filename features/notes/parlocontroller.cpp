#include "features/notes/parlocontroller.h"

#include "platform/base/saturating.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <algorithm>

namespace tarvio {

ParloController::ParloController(QObject* parent) : QObject(parent) {}

ParloController::~ParloController()
{
    if (m_window)
        qApp->removeEventFilter(this);
}

void ParloController::setStore(ParloStore* store)
{
    if (store == m_store)
        return;
    if (m_store)
        disconnect(m_store, nullptr, this, nullptr);
    m_store = store;
    if (m_store) {
        connect(m_store, &ParloStore::speedChanged, this, &ParloController::speedTextChanged);
        connect(m_store, &ParloStore::scriptChanged, this, &ParloController::wordCountChanged);
    }
    Q_EMIT storeChanged();
    Q_EMIT speedTextChanged();
    Q_EMIT wordCountChanged();
}

void ParloController::setEditing(bool editing)
{
    if (editing == m_editing)
        return;
    if (editing && m_playback.isPlaying() && m_store) {
        m_playback.toggle(now(), m_store->speed());
        Q_EMIT playbackChanged();
    }
    m_editing = editing;
    Q_EMIT editingChanged();
    if (m_editing)
        Q_EMIT focusEditor();
}

void ParloController::setContentHeight(double h)
{
    if (std::abs(h - m_contentHeight) <= 0.5)
        return;
    m_contentHeight = h;
    Q_EMIT contentHeightChanged();
}

QString ParloController::speedReadout(double speed)
{
    return QStringLiteral("%1 pt/s").arg(saturatingInt<qint64>(speed));
}

QString ParloController::speedText() const
{
    return speedReadout(m_store ? m_store->speed() : 30);
}

int ParloController::countWords(const QString& text)
{
    int words = 0;
    bool inWord = false;
    for (const QChar c : text) {
        const bool space = c.isSpace() || c.unicode() == 0x85 || c.unicode() == 0x2028 || c.unicode() == 0x2029;
        if (!space && !inWord)
            ++words;
        inWord = !space;
    }
    return words;
}

int ParloController::wordCount() const
{
    return m_store ? countWords(m_store->script()) : 0;
}

double ParloController::shownOffset() const
{
    return std::min(m_playback.offset(now()), m_contentHeight);
}

void ParloController::toggle()
{
    if (!m_store)
        return;
    m_playback.toggle(now(), m_store->speed());
    Q_EMIT playbackChanged();
}

void ParloController::startOrPause()
{
    if (!m_store || m_store->script().isEmpty())
        return;
    setEditing(false);
    toggle();
}

void ParloController::restart()
{
    m_playback.restart();
    Q_EMIT playbackChanged();
}

void ParloController::toggleEditing()
{
    setEditing(!m_editing);
}

void ParloController::setSpeed(double speed)
{
    m_playback.changeSpeed(speed, now());
    if (m_store)
        m_store->setSpeed(speed);
    Q_EMIT playbackChanged();
}

void ParloController::slide(double speed)
{
    setSpeed(std::clamp(speed, 5.0, 120.0));
}

void ParloController::smaller()
{
    if (m_store)
        m_store->setFontSize(std::max(m_store->fontSize() - 2, 16.0));
}

void ParloController::larger()
{
    if (m_store)
        m_store->setFontSize(std::min(m_store->fontSize() + 2, 60.0));
}

void ParloController::paste(const QString& text)
{
    if (m_store && !text.isNull())
        m_store->setScript(text);
}

void ParloController::pasteFromPasteboard()
{
    paste(QGuiApplication::clipboard()->text());
}

bool ParloController::handleKey(int key, int modifiers)
{
    if (m_editing || !m_store)
        return false;
    const ParloKey k = parloKey(key, modifiers & Qt::ShiftModifier);
    const double speed = m_store->speed();
    switch (k.action) {
    case ParloKeyAction::Toggle:
        if (!m_store->script().isEmpty())
            toggle();
        break;
    case ParloKeyAction::Restart: restart(); break;
    case ParloKeyAction::SeekBack:
        m_playback.seek(-5 * speed, now());
        Q_EMIT playbackChanged();
        break;
    case ParloKeyAction::SeekAhead:
        m_playback.seek(5 * speed, now());
        Q_EMIT playbackChanged();
        break;
    case ParloKeyAction::Slower: setSpeed(std::max(speed - 5, 5.0)); break;
    case ParloKeyAction::Faster: setSpeed(std::min(speed + 5, 120.0)); break;
    case ParloKeyAction::None: break;
    }
    return k.consumed;
}

void ParloController::attach(QWindow* window)
{
    if (m_window == window)
        return;
    // On the application, installed after the island's own key handling, so
    // the tab sees the island window's keys first (Escape restarts here
    // instead of closing the panel).
    if (m_window)
        qApp->removeEventFilter(this);
    m_window = window;
    if (m_window)
        qApp->installEventFilter(this);
}

bool ParloController::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_window && event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        return handleKey(key->key(), int(key->modifiers()));
    }
    return QObject::eventFilter(watched, event);
}

void ParloController::disappear()
{
    if (m_playback.isPlaying())
        toggle();
    attach(nullptr);
    if (m_store)
        m_store->flush();
}

} // namespace tarvio

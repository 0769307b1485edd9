#include "app/gui/keyrouter.h"
#include "features/clipboard/clipboardhistory.h"

#include "app/shell/localkeys.h"
#include "island/state/appmodel.h"
#include "model/contentrecords.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QQuickItem>
#include <QQuickWindow>

namespace tarvio {

KeyRouter::KeyRouter(AppModel& model, Context context)
    : m_model(model)
    , m_context(std::move(context))
{
}

KeyRouter::~KeyRouter() { stop(); }

void KeyRouter::start()
{
    if (m_started)
        return;
    m_started = true;
    qApp->installEventFilter(this);
}

void KeyRouter::stop()
{
    if (!m_started)
        return;
    m_started = false;
    qApp->removeEventFilter(this);
}

bool KeyRouter::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        if (auto* window = qobject_cast<QWindow*>(watched))
            return localKeyDown(window, *static_cast<QKeyEvent*>(event));
    }
    return QObject::eventFilter(watched, event);
}

namespace {

bool editingText(QWindow* window)
{
    auto* quick = qobject_cast<QQuickWindow*>(window);
    QQuickItem* item = quick ? quick->activeFocusItem() : nullptr;
    return item && (item->inherits("QQuickTextInput") || item->inherits("QQuickTextEdit"));
}

} // namespace

bool islandPopupOpen(QWindow* window)
{
    auto* quick = qobject_cast<QQuickWindow*>(window);
    QQuickItem* content = quick ? quick->contentItem() : nullptr;
    if (!content)
        return false;
    // Open popups live as items on the window's overlay layer.
    for (QQuickItem* layer : content->childItems()) {
        if (!layer->inherits("QQuickOverlay"))
            continue;
        for (QQuickItem* item : layer->childItems()) {
            const QObject* popup = item->parent();
            if (item->isVisible() && !(popup && popup->inherits("QQuickToolTip")))
                return true;
        }
    }
    return false;
}

bool KeyRouter::localKeyDown(QWindow* window, const QKeyEvent& e)
{
    LocalKeyPress press;
    // Only Command shortcuts and Escape go by key code; reading it can ask
    // the X server, so plain typing does not.
    const bool byCode = (e.modifiers() & Qt::ControlModifier) || e.key() == Qt::Key_Escape;
    const bool readCode = byCode && !(e.modifiers() & Qt::KeypadModifier) && m_context.keyCode;
    press.keyCode = readCode ? int(m_context.keyCode(e).value_or(-1)) : -1;
    // Ctrl stands for Command here, Super for Control.
    press.command = e.modifiers() & Qt::ControlModifier;
    press.option = e.modifiers() & Qt::AltModifier;
    press.control = e.modifiers() & Qt::MetaModifier;
    press.shift = e.modifiers() & Qt::ShiftModifier;
    const QString text = e.text();
    press.charactersIgnoringModifiers = text.isEmpty() || !text.front().isDigit() ? text : text.left(1);
    press.hasWindow = window != nullptr;
    QWindow* island = m_context.islandWindow ? m_context.islandWindow() : nullptr;
    press.islandWindowExists = island != nullptr;
    press.inIslandWindow = window && window == island;
    press.editingText = editingText(window);

    LocalKeyState state;
    state.menusTracking = (m_context.menusTracking && m_context.menusTracking()) || islandPopupOpen(island);
    state.isExpanded = m_model.isExpanded();
    state.activeTab = m_model.activeTab();
    state.commandPaletteOpen = m_model.commandPaletteOpen();
    state.visibleTabs = m_model.visibleTabs();
    if (state.isExpanded && state.activeTab == IslandTab::clipboard && m_context.clipboard) {
        for (const Clip& clip : m_context.clipboard->clips())
            state.clipTexts << clip.searchableText();
        state.clipboardQuery = m_context.clipboard->query();
    }
    const LocalKeyDecision d = decideLocalKey(press, state);
    switch (d.action) {
    case LocalKeyDecision::pass:
        return false;
    case LocalKeyDecision::openSettings:
        if (m_model.onOpenSettings)
            m_model.onOpenSettings();
        break;
    case LocalKeyDecision::openPalette:
        m_model.openPalette();
        break;
    case LocalKeyDecision::toggleTab:
        m_model.toggleExpanded(d.tab);
        break;
    case LocalKeyDecision::collapse:
        m_model.toggleExpanded(std::nullopt);
        break;
    case LocalKeyDecision::copyClip: {
        const Clip clip = m_context.clipboard->clips().at(d.clipIndex);
        m_context.clipboard->copyClip(clip);
        if (m_model.isExpanded())
            m_model.toggleExpanded(std::nullopt);
        break;
    }
    }
    return true;
}

} // namespace tarvio

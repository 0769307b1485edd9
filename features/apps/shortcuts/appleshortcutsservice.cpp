#include "features/apps/shortcuts/appleshortcutsservice.h"

namespace tarvio {

AppleShortcutsService::AppleShortcutsService(Clock& clock, Command command, std::function<bool()> authorization,
                                             QList<AppleShortcut> initialShortcuts, QObject* parent)
    : QObject(parent)
    , m_clock(clock)
    , m_command(std::move(command))
    , m_authorization(std::move(authorization))
    , m_shortcuts(std::move(initialShortcuts))
{
}

AppleShortcutsService::~AppleShortcutsService()
{
    *m_alive = false;
    if (m_loadCancel)
        m_loadCancel->store(true);
    if (m_runCancel)
        m_runCancel->store(true);
}

AppleShortcutsService::Command AppleShortcutsService::toolCommand(const QString& executable)
{
    return [executable, start = backgroundChildStarter()](const QStringList& arguments, double timeout, bool capture,
                                                          std::function<void(AppleShortcutCommand::Result)> done) {
        auto cancel = std::make_shared<std::atomic<bool>>(false);
        start(AppleShortcutCommand::command(executable, arguments, timeout, capture), cancel,
              [done = std::move(done)](ChildOutcome outcome) { done(AppleShortcutCommand::interpret(outcome)); });
        return cancel;
    };
}


void AppleShortcutsService::reload()
{
    if (m_loadCancel)
        m_loadCancel->store(true);
    const quint64 generation = ++m_loadGeneration;
    m_loading = true;
    m_error.clear();
    Q_EMIT changed();
    std::weak_ptr<bool> alive = m_alive;
    m_loadCancel = m_command({QStringLiteral("list"), QStringLiteral("--show-identifiers")}, listTimeout, true,
                             [this, alive, generation](AppleShortcutCommand::Result result) {
                                 if (alive.expired() || result.cancelled || generation != m_loadGeneration)
                                     return;
                                 if (result.output) {
                                     if (auto list = AppleShortcutCommand::parseList(*result.output))
                                         m_shortcuts = std::move(*list);
                                     else
                                         m_error = AppleShortcutError{AppleShortcutErrorKind::invalidList}.description();
                                 } else if (result.error) {
                                     m_error = result.error->description();
                                 }
                                 m_loading = false;
                                 m_loadCancel.reset();
                                 Q_EMIT changed();
                             });
}

void AppleShortcutsService::run(const AppleShortcut& shortcut)
{
    if (m_runningID)
        return;
    if (!m_shortcuts.contains(shortcut))
        return;
    if (!m_authorization || !m_authorization()) {
        m_error = AppleShortcutError{AppleShortcutErrorKind::permission}.description();
        Q_EMIT changed();
        return;
    }
    m_flash.cancel();
    m_completedID.reset();
    const quint64 generation = ++m_runGeneration;
    m_runningID = shortcut.id;
    m_error.clear();
    Q_EMIT changed();
    std::weak_ptr<bool> alive = m_alive;
    const QUuid id = shortcut.id;
    m_runCancel = m_command({QStringLiteral("run"), id.toString(QUuid::WithoutBraces).toUpper()}, runTimeout, false,
                            [this, alive, generation, id](AppleShortcutCommand::Result result) {
                                if (alive.expired() || result.cancelled || generation != m_runGeneration)
                                    return;
                                if (result.error) {
                                    m_error = result.error->description();
                                } else {
                                    m_completedID = id;
                                    m_flash.start(m_clock, flashSeconds, [this] {
                                        m_completedID.reset();
                                        Q_EMIT changed();
                                    });
                                }
                                m_runningID.reset();
                                m_runCancel.reset();
                                Q_EMIT changed();
                            });
}

void AppleShortcutsService::cancelRun()
{
    ++m_runGeneration;
    if (m_runCancel)
        m_runCancel->store(true);
    m_runCancel.reset();
    if (m_runningID) {
        m_runningID.reset();
        Q_EMIT changed();
    }
}

void AppleShortcutsService::stop()
{
    ++m_loadGeneration;
    if (m_loadCancel)
        m_loadCancel->store(true);
    m_loadCancel.reset();
    m_loading = false;
    cancelRun();
    m_flash.cancel();
    m_completedID.reset();
    Q_EMIT changed();
}

} // namespace tarvio

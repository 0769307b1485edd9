#pragma once

#include "features/apps/shortcuts/appleshortcut.h"
#include "platform/clock.h"

#include <QObject>
#include <atomic>
#include <functional>
#include <memory>

namespace tarvio {

// The user's shortcuts and the one run at a time, for the Shortcuts tab,
// the palette and the selection settings. A generation on each request
// drops the answer of a superseded one. Main thread.
class AppleShortcutsService final : public QObject {
    Q_OBJECT
public:
    // Runs the tool; setting the returned flag abandons the run (its answer
    // then reports `cancelled`). `done` is called on the main thread.
    using Command = std::function<std::shared_ptr<std::atomic<bool>>(
        const QStringList& arguments, double timeout, bool captureOutput,
        std::function<void(AppleShortcutCommand::Result)> done)>;

    static constexpr double listTimeout = 20;
    static constexpr double runTimeout = 600;
    static constexpr double flashSeconds = 2;

    AppleShortcutsService(Clock& clock, Command command, std::function<bool()> authorization,
                          QList<AppleShortcut> initialShortcuts = {}, QObject* parent = nullptr);
    ~AppleShortcutsService() override;

    // The tool at `executable`, started on the thread pool.
    static Command toolCommand(const QString& executable);

    const QList<AppleShortcut>& shortcuts() const { return m_shortcuts; }
    bool loading() const { return m_loading; }
    std::optional<QUuid> runningID() const { return m_runningID; }
    std::optional<QUuid> completedID() const { return m_completedID; }
    const QString& error() const { return m_error; }

    void reload();
    void run(const AppleShortcut& shortcut);
    void cancelRun();
    void stop();

Q_SIGNALS:
    void changed();

private:

    Clock& m_clock;
    Command m_command;
    std::function<bool()> m_authorization;
    QList<AppleShortcut> m_shortcuts;
    bool m_loading = false;
    std::optional<QUuid> m_runningID;
    std::optional<QUuid> m_completedID;
    QString m_error;
    std::shared_ptr<std::atomic<bool>> m_loadCancel;
    std::shared_ptr<std::atomic<bool>> m_runCancel;
    ClockTask m_flash;
    quint64 m_loadGeneration = 0;
    quint64 m_runGeneration = 0;
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};

} // namespace tarvio

#pragma once

#include "model/keyedlistmodel.h"
#include "platform/clock.h"
#include "platform/defaults.h"

#include <QDateTime>
#include <QObject>
#include <QSet>
#include <QUuid>
#include <functional>
#include <nlohmann/json_fwd.hpp>

namespace tarvio {

struct LocalTodo {
    QUuid id;
    QString title;
    bool completed = false;
    QDateTime createdAt;
    bool operator==(const LocalTodo&) const = default;
};

// The tasks, oldest first, and the recently deleted ones, latest first.
struct LocalTodoArchive {
    QList<LocalTodo> tasks;
    QList<LocalTodo> deleted;
    bool operator==(const LocalTodoArchive&) const = default;

    static constexpr qsizetype maximumTasks = 10'000;
    static constexpr qsizetype maximumTitleLength = 2'000;
    static bool valid(const LocalTodoArchive& archive);
};

void to_json(nlohmann::json& j, const LocalTodo& v);
void from_json(const nlohmann::json& j, LocalTodo& v);
void to_json(nlohmann::json& j, const LocalTodoArchive& v);
void from_json(const nlohmann::json& j, LocalTodoArchive& v);

// The to-do list, kept as one data value in the user defaults. Every change
// goes through `restore`, which validates, writes and only then publishes.
// Nothing ever trims the recently deleted tasks.
class LocalTodoStore : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString error READ error NOTIFY errorChanged)
    Q_PROPERTY(bool empty READ empty NOTIFY archiveChanged)
    Q_PROPERTY(int completedCount READ completedCount NOTIFY archiveChanged)
    Q_PROPERTY(tarvio::KeyedListModelBase* activeTasks READ activeTasks CONSTANT)
    Q_PROPERTY(tarvio::KeyedListModelBase* completedTasks READ completedTasks CONSTANT)
    Q_PROPERTY(tarvio::KeyedListModelBase* deletedTasks READ deletedTasks CONSTANT)

public:
    static inline const QString key = QStringLiteral("tarvio.todos.archive");
    // A stored value that could not be read is kept here before the first
    // save replaces it; later ones under this key followed by ".2", ".3", …
    static inline const QString unreadableKey = QStringLiteral("tarvio.todos.archive.unreadable");
    static QString saveFailedMessage() { return QStringLiteral("The tasks could not be saved."); }

    struct Host {
        std::function<void(const QString&)> copyText; // past the clipboard history
    };

    LocalTodoStore(Defaults& defaults, Clock& clock, Host host = {}, QObject* parent = nullptr);

    const LocalTodoArchive& archive() const { return m_archive; }
    QString error() const { return m_error; }
    QList<LocalTodo> active() const;
    QList<LocalTodo> completed() const;
    bool empty() const { return m_archive.tasks.isEmpty(); }
    int completedCount() const { return int(completed().size()); }

    bool restore(const LocalTodoArchive& archive);
    bool add(const QString& title);
    void toggle(const QUuid& id);
    void remove(const QSet<QUuid>& ids);
    void recover(const QUuid& id);

    KeyedListModelBase* activeTasks() { return &m_activeModel; }
    KeyedListModelBase* completedTasks() { return &m_completedModel; }
    KeyedListModelBase* deletedTasks() { return &m_deletedModel; }

    // The tab's calls; ids as the rows carry them.
    Q_INVOKABLE bool addTask(const QString& title) { return add(title); }
    Q_INVOKABLE void toggleTask(const QString& id);
    Q_INVOKABLE void deleteTask(const QString& id);
    Q_INVOKABLE void clearCompleted();
    Q_INVOKABLE void recoverTask(const QString& id);
    Q_INVOKABLE void copyTask(const QString& id);

Q_SIGNALS:
    void archiveChanged();
    void errorChanged();

private:
    void setError(const QString& error);
    void publishRows();

    Defaults& m_defaults;
    Clock& m_clock;
    Host m_host;
    LocalTodoArchive m_archive;
    QString m_error;
    std::optional<DefaultsValue> m_unreadable;
    VariantRowListModel m_activeModel{{QStringLiteral("taskId"), QStringLiteral("title"), QStringLiteral("completed")}};
    VariantRowListModel m_completedModel{{QStringLiteral("taskId"), QStringLiteral("title"), QStringLiteral("completed")}};
    VariantRowListModel m_deletedModel{{QStringLiteral("taskId"), QStringLiteral("title"), QStringLiteral("completed")}};
};

} // namespace tarvio

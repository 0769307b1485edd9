#include "features/notes/localtodostore.h"
#include "platform/base/jsontext.h"

#include "model/unreadablevalue.h"
#include "features/notes/noteeditordocument.h"
#include "platform/storedform.h"

#include <cmath>
#include <nlohmann/json.hpp>

namespace tarvio {

using json = nlohmann::json;

namespace {

QString uuidText(const QUuid& id)
{
    return storedform::uuidString(id);
}

std::optional<QUuid> uuidOf(const QString& text)
{
    return storedform::parseUuid(text);
}

QString trimmed(const QString& s)
{
    // White space and line breaks, the Unicode sets.
    qsizetype from = 0;
    qsizetype to = s.size();
    auto space = [](QChar c) { return c.isSpace() || c.unicode() == 0x85 || c.unicode() == 0x2028 || c.unicode() == 0x2029; };
    while (from < to && space(s.at(from)))
        ++from;
    while (to > from && space(s.at(to - 1)))
        --to;
    return s.mid(from, to - from);
}

} // namespace

void to_json(json& j, const LocalTodo& v)
{
    j = json{{"id", uuidText(v.id).toStdString()},
             {"title", v.title.toStdString()},
             {"completed", v.completed},
             {"createdAt", storedform::secondsSince2001(v.createdAt)}};
}

void from_json(const json& j, LocalTodo& v)
{
    const auto id = uuidOf(QString::fromStdString(j.at("id").get<std::string>()));
    if (!id)
        throw json::type_error::create(302, "id is not an identifier", &j);
    v.id = *id;
    v.title = QString::fromStdString(j.at("title").get<std::string>());
    v.completed = j.at("completed").get<bool>();
    const json& created = j.at("createdAt");
    if (!created.is_number())
        throw json::type_error::create(302, "createdAt is not a number", &j);
    v.createdAt = storedform::dateFromSecondsSince2001(created.get<double>());
}

void to_json(json& j, const LocalTodoArchive& v)
{
    j = json{{"tasks", json::array()}, {"deleted", json::array()}};
    for (const LocalTodo& t : v.tasks)
        j["tasks"].push_back(t);
    for (const LocalTodo& t : v.deleted)
        j["deleted"].push_back(t);
}

void from_json(const json& j, LocalTodoArchive& v)
{
    v.tasks = {};
    v.deleted = {};
    for (const json& t : j.at("tasks"))
        v.tasks.append(t.get<LocalTodo>());
    for (const json& t : j.at("deleted"))
        v.deleted.append(t.get<LocalTodo>());
    if (!j.at("tasks").is_array() || !j.at("deleted").is_array())
        throw json::type_error::create(302, "lists are arrays", &j);
}

bool LocalTodoArchive::valid(const LocalTodoArchive& archive)
{
    const QList<LocalTodo> all = archive.tasks + archive.deleted;
    if (all.size() > maximumTasks)
        return false;
    QSet<QUuid> ids;
    for (const LocalTodo& t : all)
        ids.insert(t.id);
    if (ids.size() != all.size())
        return false;
    for (const LocalTodo& t : all) {
        if (trimmed(t.title).isEmpty())
            return false;
        if (notedocument::graphemeCount(t.title, maximumTitleLength) > maximumTitleLength)
            return false;
        if (!t.createdAt.isValid())
            return false;
        if (notedocument::containsControlCharacter(t.title))
            return false;
    }
    return true;
}

LocalTodoStore::LocalTodoStore(Defaults& defaults, Clock& clock, Host host, QObject* parent)
    : QObject(parent), m_defaults(defaults), m_clock(clock), m_host(std::move(host))
{
    const std::optional<DefaultsValue> stored = m_defaults.value(key);
    if (!stored)
        return;
    const std::optional<QByteArray> bytes = stored->toData();
    bool read = false;
    if (bytes && stored->type() == DefaultsValue::Type::Data) {
        const json j = jsontext::parse(std::string_view(bytes->constData(), size_t(bytes->size())))
                           .value_or(json(json::value_t::discarded));
        if (!j.is_discarded()) {
            try {
                LocalTodoArchive archive = j.get<LocalTodoArchive>();
                if (LocalTodoArchive::valid(archive)) {
                    m_archive = std::move(archive);
                    read = true;
                }
            } catch (const json::exception&) {
            }
        }
    }
    if (!read)
        m_unreadable = stored;
    publishRows();
}

QList<LocalTodo> LocalTodoStore::active() const
{
    QList<LocalTodo> out;
    for (const LocalTodo& t : m_archive.tasks)
        if (!t.completed)
            out.append(t);
    return out;
}

QList<LocalTodo> LocalTodoStore::completed() const
{
    QList<LocalTodo> out;
    for (const LocalTodo& t : m_archive.tasks)
        if (t.completed)
            out.append(t);
    return out;
}

void LocalTodoStore::setError(const QString& error)
{
    if (error == m_error)
        return;
    m_error = error;
    Q_EMIT errorChanged();
}

bool LocalTodoStore::restore(const LocalTodoArchive& archive)
{
    if (!LocalTodoArchive::valid(archive)) {
        setError(saveFailedMessage());
        return false;
    }
    std::string encoded;
    try {
        encoded = json(archive).dump();
    } catch (const json::exception&) {
        setError(saveFailedMessage());
        return false;
    }
    if (m_unreadable) {
        // Set aside what could not be read before it is replaced.
        setAside(m_defaults, unreadableKey, *m_unreadable);
        m_unreadable.reset();
    }
    m_defaults.setValue(key, DefaultsValue::data(QByteArray::fromStdString(encoded)));
    const bool changed = archive != m_archive;
    m_archive = archive;
    setError(QString());
    if (changed) {
        publishRows();
        Q_EMIT archiveChanged();
    }
    return true;
}

bool LocalTodoStore::add(const QString& title)
{
    const QString t = trimmed(title);
    if (t.isEmpty())
        return false;
    LocalTodoArchive next = m_archive;
    next.tasks.append(LocalTodo{QUuid::createUuid(), t, false, m_clock.now()});
    return restore(next);
}

void LocalTodoStore::toggle(const QUuid& id)
{
    LocalTodoArchive next = m_archive;
    for (LocalTodo& t : next.tasks)
        if (t.id == id) {
            t.completed = !t.completed;
            restore(next);
            return;
        }
}

void LocalTodoStore::remove(const QSet<QUuid>& ids)
{
    QList<LocalTodo> taken;
    QList<LocalTodo> kept;
    for (const LocalTodo& t : m_archive.tasks)
        (ids.contains(t.id) ? taken : kept).append(t);
    if (taken.isEmpty())
        return;
    LocalTodoArchive next;
    next.tasks = kept;
    next.deleted = taken + m_archive.deleted;
    restore(next);
}

void LocalTodoStore::recover(const QUuid& id)
{
    LocalTodoArchive next = m_archive;
    for (qsizetype i = 0; i < next.deleted.size(); ++i)
        if (next.deleted[i].id == id) {
            next.tasks.append(next.deleted.takeAt(i));
            restore(next);
            return;
        }
}

void LocalTodoStore::toggleTask(const QString& id)
{
    if (const auto u = uuidOf(id))
        toggle(*u);
}

void LocalTodoStore::deleteTask(const QString& id)
{
    if (const auto u = uuidOf(id))
        remove({*u});
}

void LocalTodoStore::clearCompleted()
{
    QSet<QUuid> ids;
    for (const LocalTodo& t : completed())
        ids.insert(t.id);
    remove(ids);
}

void LocalTodoStore::recoverTask(const QString& id)
{
    if (const auto u = uuidOf(id))
        recover(*u);
}

void LocalTodoStore::copyTask(const QString& id)
{
    const auto u = uuidOf(id);
    if (!u || !m_host.copyText)
        return;
    for (const LocalTodo& t : m_archive.tasks + m_archive.deleted)
        if (t.id == *u) {
            m_host.copyText(t.title);
            return;
        }
}

void LocalTodoStore::publishRows()
{
    auto rows = [](const QList<LocalTodo>& list) {
        QList<QVariantMap> out;
        for (const LocalTodo& t : list)
            out.append({{QStringLiteral("id"), uuidText(t.id)},
                        {QStringLiteral("taskId"), uuidText(t.id)},
                        {QStringLiteral("title"), t.title},
                        {QStringLiteral("completed"), t.completed}});
        return out;
    };
    m_activeModel.update(rows(active()));
    m_completedModel.update(rows(completed()));
    m_deletedModel.update(rows(m_archive.deleted));
}

} // namespace tarvio

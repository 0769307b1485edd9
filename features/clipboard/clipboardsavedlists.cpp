#include "features/clipboard/clipboardsavedlists.h"
#include "platform/base/jsontext.h"

#include "platform/clock.h"
#include "platform/privatefile.h"
#include "platform/storedform.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <nlohmann/json.hpp>

#include <unicode/brkiter.h>
#include <unicode/unistr.h>
#include <cmath>
#include <memory>

namespace tarvio {

using nlohmann::json;

namespace {

QString trimmedName(const QString& name) { return name.trimmed(); }

QString stringAt(const json& j, const char* key)
{
    const json& v = j.at(key);
    if (!v.is_string())
        throw std::runtime_error(key);
    return QString::fromStdString(v.get<std::string>());
}

QUuid uuidAt(const json& j, const char* key)
{
    const auto id = storedform::parseUuid(stringAt(j, key));
    if (!id)
        throw std::runtime_error(key);
    return *id;
}

} // namespace

ClipboardSavedListStore::ClipboardSavedListStore(QString storagePath, Clock& clock, QObject* parent)
    : QObject(parent), m_path(std::move(storagePath)), m_clock(clock)
{
    const StoredFile file = readRegularFile(m_path, maximumFileBytes);
    if (file.state == StoredFile::State::Missing)
        return;
    std::optional<QList<ClipboardSavedList>> lists;
    if (file.state == StoredFile::State::Read)
        lists = decode(file.bytes);
    if (lists && valid(*lists))
        m_lists = *lists;
    else
        m_damaged = true;
}

qsizetype ClipboardSavedListStore::graphemeCount(const QString& text)
{
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::BreakIterator> it(icu::BreakIterator::createCharacterInstance(icu::Locale::getRoot(), status));
    if (U_FAILURE(status))
        return text.size();
    const icu::UnicodeString s(reinterpret_cast<const UChar*>(text.utf16()), int32_t(text.size()));
    it->setText(s);
    qsizetype n = 0;
    for (int32_t p = it->next(); p != icu::BreakIterator::DONE; p = it->next())
        ++n;
    return n;
}

bool ClipboardSavedListStore::valid(const QList<ClipboardSavedList>& lists)
{
    if (lists.size() > maximumLists)
        return false;
    QSet<QUuid> listIDs;
    for (const auto& list : lists)
        listIDs.insert(list.id);
    if (listIDs.size() != lists.size())
        return false;
    qsizetype total = 0;
    for (const auto& list : lists) {
        if (trimmedName(list.name).isEmpty() || graphemeCount(list.name) > maximumNameCharacters)
            return false;
        if (list.items.size() > maximumItems)
            return false;
        QSet<QUuid> itemIDs;
        for (const auto& item : list.items)
            itemIDs.insert(item.id);
        if (itemIDs.size() != list.items.size())
            return false;
        for (const auto& item : list.items) {
            const qsizetype bytes = item.text.toUtf8().size();
            if (bytes < 1 || bytes > maximumItemBytes)
                return false;
            total += bytes;
            if (total > maximumTotalBytes)
                return false;
        }
    }
    return true;
}

QByteArray ClipboardSavedListStore::encode(const QList<ClipboardSavedList>& lists)
{
    json out = json::array();
    for (const auto& list : lists) {
        json items = json::array();
        for (const auto& item : list.items)
            items.push_back({{"id", storedform::uuidString(item.id).toStdString()},
                             {"text", item.text.toStdString()},
                             {"savedAt", storedform::secondsSince2001(item.savedAt)}});
        out.push_back({{"id", storedform::uuidString(list.id).toStdString()},
                       {"name", list.name.toStdString()},
                       {"items", std::move(items)}});
    }
    return QByteArray::fromStdString(out.dump());
}

std::optional<QList<ClipboardSavedList>> ClipboardSavedListStore::decode(const QByteArray& bytes)
{
    try {
        const auto parsed = jsontext::parse(std::string_view(bytes.constData(), size_t(bytes.size())));
        if (!parsed || !parsed->is_array())
            return std::nullopt;
        const json& root = *parsed;
        if (!root.is_array())
            return std::nullopt;
        QList<ClipboardSavedList> lists;
        for (const json& l : root) {
            ClipboardSavedList list;
            list.id = uuidAt(l, "id");
            list.name = stringAt(l, "name");
            const json& items = l.at("items");
            if (!items.is_array())
                return std::nullopt;
            for (const json& i : items) {
                ClipboardSavedItem item;
                item.id = uuidAt(i, "id");
                item.text = stringAt(i, "text");
                const json& at = i.at("savedAt");
                if (!at.is_number())
                    return std::nullopt;
                item.savedAt = storedform::dateFromSecondsSince2001(at.get<double>());
                if (!item.savedAt.isValid())
                    return std::nullopt;
                list.items.append(item);
            }
            lists.append(list);
        }
        return lists;
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

bool ClipboardSavedListStore::commit(const QList<ClipboardSavedList>& lists)
{
    if (!valid(lists))
        return false;
    const QByteArray bytes = encode(lists);
    if (ensurePrivateFolder(QFileInfo(m_path).absolutePath()))
        return false;
    if (m_damaged) {
        const QString aside = m_path + QStringLiteral(".unreadable-")
                            + m_clock.now().toUTC().toString(QStringLiteral("yyyyMMdd-HHmmss"));
        if (QFile::exists(m_path) && !QFile::rename(m_path, aside))
            return false;
        m_damaged = false;
    }
    if (writePrivateFile(m_path, bytes))
        return false;
    m_lists = lists;
    Q_EMIT listsChanged();
    return true;
}

std::optional<QUuid> ClipboardSavedListStore::create(const QString& name)
{
    const QString trimmed = trimmedName(name);
    if (trimmed.isEmpty() || graphemeCount(trimmed) > maximumNameCharacters || m_lists.size() >= maximumLists)
        return std::nullopt;
    ClipboardSavedList list{QUuid::createUuid(), trimmed, {}};
    QList<ClipboardSavedList> next = m_lists;
    next.prepend(list);
    if (!commit(next))
        return std::nullopt;
    return list.id;
}

bool ClipboardSavedListStore::rename(const QUuid& listID, const QString& name)
{
    const QString trimmed = trimmedName(name);
    if (trimmed.isEmpty() || graphemeCount(trimmed) > maximumNameCharacters)
        return false;
    QList<ClipboardSavedList> next = m_lists;
    for (auto& list : next) {
        if (list.id == listID) {
            list.name = trimmed;
            return commit(next);
        }
    }
    return false;
}

bool ClipboardSavedListStore::remove(const QUuid& listID)
{
    QList<ClipboardSavedList> next = m_lists;
    if (next.removeIf([&](const ClipboardSavedList& l) { return l.id == listID; }) == 0)
        return false;
    return commit(next);
}

bool ClipboardSavedListStore::save(const QString& text, const QUuid& listID)
{
    const qsizetype bytes = text.toUtf8().size();
    if (bytes == 0 || bytes > maximumItemBytes)
        return false;
    QList<ClipboardSavedList> next = m_lists;
    for (auto& list : next) {
        if (list.id != listID)
            continue;
        list.items.removeIf([&](const ClipboardSavedItem& i) { return i.text == text; });
        list.items.prepend({QUuid::createUuid(), text, m_clock.now()});
        if (list.items.size() > maximumItems)
            list.items.resize(maximumItems);
        return commit(next);
    }
    return false;
}

bool ClipboardSavedListStore::removeItem(const QUuid& itemID, const QUuid& listID)
{
    QList<ClipboardSavedList> next = m_lists;
    for (auto& list : next) {
        if (list.id != listID)
            continue;
        if (list.items.removeIf([&](const ClipboardSavedItem& i) { return i.id == itemID; }) == 0)
            return false;
        return commit(next);
    }
    return false;
}

} // namespace tarvio

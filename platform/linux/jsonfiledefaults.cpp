#include "platform/linux/jsonfiledefaults.h"

#include "platform/base/jsontext.h"
#include "platform/privatefile.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>

#include <algorithm>
#include <limits>

Q_LOGGING_CATEGORY(lcDefaults, "Defaults")

namespace tarvio {

using nlohmann::json;

namespace {

std::string encoded(const json& j) { return j.dump(-1, ' ', false, json::error_handler_t::replace); }

} // namespace

JsonFileDefaults::JsonFileDefaults(QString path, bool readOnly) : m_path(std::move(path)), m_readOnly(readOnly)
{
    m_saveTimer.setSingleShot(true);
    m_saveTimer.setInterval(writeDelayMilliseconds);
    m_saveTimer.callOnTimeout([this] { save(); });
    load();
}

JsonFileDefaults::~JsonFileDefaults() { flush(); }

void JsonFileDefaults::load()
{
    QFile file(m_path);
    if (!file.exists())
        return;
    if (!file.open(QIODevice::ReadOnly)) {
        m_lastError = file.errorString();
        qCWarning(lcDefaults) << "cannot read" << m_path;
        return;
    }
    const QByteArray bytes = file.readAll();
    file.close();
    const std::string_view text(bytes.constData(), static_cast<std::size_t>(bytes.size()));
    // The entries are located by a scan that builds nothing, then each is
    // read on its own, so one deep value costs neither stack nor memory.
    const std::size_t begin = jsontext::valueStart(text);
    auto members = jsontext::members(text, begin);
    if (members && !std::all_of(text.begin() + jsontext::valueEnd(text, begin), text.end(), [](char c) {
            return c == ' ' || c == '\t' || c == '\n' || c == '\r';
        }))
        members.reset();
    std::vector<std::optional<nlohmann::json>> stored;
    if (members) {
        stored.reserve(members->size());
        for (const auto& m : *members) {
            const std::string_view raw = text.substr(m.valueBegin, m.valueEnd - m.valueBegin);
            if (jsontext::nestingDepth(raw) <= jsontext::maximumDepth) {
                auto j = json::parse(raw.begin(), raw.end(), nullptr, false);
                if (j.is_discarded()) {
                    members.reset();
                    break;
                }
                stored.emplace_back(std::move(j));
            } else if (jsontext::check(raw, std::numeric_limits<std::size_t>::max())) {
                members.reset(); // not JSON at all
                break;
            } else {
                stored.emplace_back(std::nullopt);
            }
        }
    }
    if (!members) {
        m_lastError = QStringLiteral("The preferences file is damaged.");
        if (!m_readOnly) {
            // Keep the damaged bytes for the user; start with an empty domain.
            const QString aside = m_path + QStringLiteral(".damaged-")
                + QString::number(QDateTime::currentSecsSinceEpoch());
            if (!QFile::rename(m_path, aside))
                m_readOnly = true; // cannot move it aside: never overwrite it
            qCWarning(lcDefaults) << "damaged preferences moved aside to" << aside;
        }
        return;
    }
    QStringList unreadable;
    for (std::size_t i = 0; i < members->size(); ++i) {
        const auto& m = (*members)[i];
        const QString key = QString::fromStdString(m.key);
        Entry entry;
        entry.stored.assign(text.substr(m.valueBegin, m.valueEnd - m.valueBegin));
        if (stored[i])
            entry.value = DefaultsValue::fromStored(*stored[i]);
        if (!entry.value)
            unreadable << key;
        else
            unreadable.removeAll(key);
        m_entries.insert_or_assign(key, std::move(entry));
    }
    if (!unreadable.isEmpty()) {
        m_lastError = QStringLiteral("Some preferences could not be read and are kept as they are.");
        qCWarning(lcDefaults) << "unreadable preferences kept:" << unreadable;
    }
}

void JsonFileDefaults::scheduleSave()
{
    if (!m_saveTimer.isActive())
        m_saveTimer.start();
}

void JsonFileDefaults::flush()
{
    if (!m_saveTimer.isActive())
        return;
    m_saveTimer.stop();
    save();
}

void JsonFileDefaults::save()
{
    if (m_readOnly)
        return;
    // One entry per line, each as compact as its value: the size never
    // grows with the nesting of a value.
    std::string text;
    std::size_t size = 4;
    for (const auto& [key, entry] : m_entries)
        size += key.size() * 3 + entry.stored.size() + 8;
    text.reserve(size);
    text += '{';
    for (const auto& [key, entry] : m_entries) {
        text += text.size() == 1 ? "\n" : ",\n";
        text += encoded(key.toStdString());
        text += ':';
        text += entry.stored;
    }
    text += "\n}\n";
    const QString folder = QFileInfo(m_path).absolutePath();
    if (auto err = ensurePrivateFolder(folder)) {
        m_lastError = *err;
        return;
    }
    if (auto err = writePrivateFile(m_path, QByteArray::fromStdString(text))) {
        m_lastError = *err;
        qCWarning(lcDefaults) << "cannot write" << m_path;
    }
}

std::optional<DefaultsValue> JsonFileDefaults::value(const QString& key) const
{
    auto it = m_entries.find(key);
    if (it == m_entries.end())
        return std::nullopt;
    return it->second.value;
}

void JsonFileDefaults::setValue(const QString& key, const DefaultsValue& value)
{
    if (m_readOnly)
        return;
    if (const auto it = m_entries.find(key); it != m_entries.end() && it->second.value == value)
        return;
    m_entries.insert_or_assign(key, Entry{value, encoded(value.toStored())});
    scheduleSave();
}

void JsonFileDefaults::remove(const QString& key)
{
    if (m_readOnly || m_entries.erase(key) == 0)
        return;
    scheduleSave();
}

QStringList JsonFileDefaults::keys() const
{
    QStringList result;
    for (const auto& [k, entry] : m_entries)
        if (entry.value)
            result << k;
    return result;
}

JsonFileDefaultsDomains::JsonFileDefaultsDomains(AppPaths paths)
    : m_paths(std::move(paths)),
      m_standard(std::make_unique<JsonFileDefaults>(m_paths.defaultsFile(QString::fromLatin1(kDefaultsDomain))))
{
}

Defaults* JsonFileDefaultsDomains::suite(const QString& domain)
{
    if (domain.isEmpty() || domain.contains(QLatin1Char('/')) || domain.startsWith(QLatin1Char('.')))
        return nullptr;
    if (domain == QString::fromLatin1(kDefaultsDomain))
        return m_standard.get();
    auto& slot = m_suites[domain];
    if (!slot)
        slot = std::make_unique<JsonFileDefaults>(m_paths.defaultsFile(domain), true);
    return slot.get();
}

} // namespace tarvio

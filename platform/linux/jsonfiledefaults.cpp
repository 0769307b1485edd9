#include "platform/linux/jsonfiledefaults.h"

#include "platform/privatefile.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcDefaults, "Defaults")

namespace tarvio {

using nlohmann::json;

JsonFileDefaults::JsonFileDefaults(QString path, bool readOnly) : m_path(std::move(path)), m_readOnly(readOnly)
{
    load();
}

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
    json doc = json::parse(bytes.constBegin(), bytes.constEnd(), nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) {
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
    for (auto& [key, stored] : doc.items()) {
        // A single unreadable value is skipped; the rest of the domain stays.
        if (auto v = DefaultsValue::fromStored(stored))
            m_values.insert_or_assign(QString::fromStdString(key), *v);
    }
}

void JsonFileDefaults::save()
{
    if (m_readOnly)
        return;
    json doc = json::object();
    for (const auto& [key, v] : m_values)
        doc[key.toStdString()] = v.toStored();
    const std::string text = doc.dump(1, '\t');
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
    auto it = m_values.find(key);
    if (it == m_values.end())
        return std::nullopt;
    return it->second;
}

void JsonFileDefaults::setValue(const QString& key, const DefaultsValue& value)
{
    if (m_readOnly)
        return;
    m_values.insert_or_assign(key, value);
    save();
}

void JsonFileDefaults::remove(const QString& key)
{
    if (m_readOnly || m_values.erase(key) == 0)
        return;
    save();
}

QStringList JsonFileDefaults::keys() const
{
    QStringList result;
    for (const auto& [k, v] : m_values)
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

#include "platform/fake/memorydefaults.h"

namespace tarvio {

std::optional<DefaultsValue> MemoryDefaults::value(const QString& key) const
{
    auto it = m_values.find(key);
    if (it == m_values.end())
        return std::nullopt;
    return it->second;
}

void MemoryDefaults::setValue(const QString& key, const DefaultsValue& value)
{
    m_values.insert_or_assign(key, value);
    ++m_writes;
}

void MemoryDefaults::remove(const QString& key)
{
    m_values.erase(key);
    ++m_writes;
}

QStringList MemoryDefaults::keys() const
{
    QStringList result;
    for (const auto& [k, v] : m_values)
        result << k;
    return result;
}

Defaults* MemoryDefaultsDomains::suite(const QString& domain)
{
    if (m_unavailable.value(domain))
        return nullptr;
    return &m_suites[domain];
}

} // namespace tarvio

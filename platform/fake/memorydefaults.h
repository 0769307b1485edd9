#pragma once

#include "platform/defaults.h"

#include <QHash>
#include <map>

namespace tarvio {

class MemoryDefaults final : public Defaults {
public:
    std::optional<DefaultsValue> value(const QString& key) const override;
    void setValue(const QString& key, const DefaultsValue& value) override;
    void remove(const QString& key) override;
    QStringList keys() const override;
    int writeCount() const { return m_writes; }

private:
    std::map<QString, DefaultsValue> m_values;
    int m_writes = 0;
};

// The standard domain plus any suites a test opens; a suite can be made
// unavailable to test the "cannot open" path.
class MemoryDefaultsDomains final : public DefaultsDomains {
public:
    Defaults& standard() override { return m_standard; }
    Defaults* suite(const QString& domain) override;
    MemoryDefaults& memoryStandard() { return m_standard; }
    MemoryDefaults& memorySuite(const QString& domain) { return m_suites[domain]; }
    void setUnavailable(const QString& domain) { m_unavailable.insert(domain, true); }

private:
    MemoryDefaults m_standard;
    std::map<QString, MemoryDefaults> m_suites;
    QHash<QString, bool> m_unavailable;
};

} // namespace tarvio

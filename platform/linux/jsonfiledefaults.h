#pragma once

#include "platform/apppaths.h"
#include "platform/defaults.h"

#include <map>
#include <memory>

namespace tarvio {

// One defaults domain kept as a typed JSON file, rewritten atomically (0600)
// on every change. A file that cannot be read is moved aside, never
// overwritten, and the domain starts empty.
class JsonFileDefaults final : public Defaults {
public:
    explicit JsonFileDefaults(QString path, bool readOnly = false);

    std::optional<DefaultsValue> value(const QString& key) const override;
    void setValue(const QString& key, const DefaultsValue& value) override;
    void remove(const QString& key) override;
    QStringList keys() const override;

    QString path() const { return m_path; }
    // The error of the last failed write or load, for the log.
    QString lastError() const { return m_lastError; }

private:
    void load();
    void save();

    QString m_path;
    bool m_readOnly;
    std::map<QString, DefaultsValue> m_values;
    QString m_lastError;
};

class JsonFileDefaultsDomains final : public DefaultsDomains {
public:
    explicit JsonFileDefaultsDomains(AppPaths paths);
    Defaults& standard() override { return *m_standard; }
    // Other domains open read-only: they belong to other programs.
    Defaults* suite(const QString& domain) override;

private:
    AppPaths m_paths;
    std::unique_ptr<JsonFileDefaults> m_standard;
    std::map<QString, std::unique_ptr<JsonFileDefaults>> m_suites;
};

} // namespace tarvio

#pragma once

#include "platform/apppaths.h"
#include "platform/defaults.h"

#include <QTimer>
#include <map>
#include <memory>

namespace tarvio {

// One defaults domain kept as a typed JSON file, one entry per line,
// rewritten atomically (0600) shortly after a change, so changes that follow
// each other closely make one write; flush() and the destructor write what
// is pending. A file that cannot be read is moved aside, never overwritten,
// and the domain starts empty. An entry that cannot be read (a type this
// version does not know, a malformed value, nesting too deep) reads as
// absent and is written back byte for byte.
class JsonFileDefaults final : public Defaults {
public:
    static constexpr int writeDelayMilliseconds = 500;

    explicit JsonFileDefaults(QString path, bool readOnly = false);
    ~JsonFileDefaults() override;

    std::optional<DefaultsValue> value(const QString& key) const override;
    void setValue(const QString& key, const DefaultsValue& value) override;
    void remove(const QString& key) override;
    QStringList keys() const override;
    void flush() override;

    QString path() const { return m_path; }
    // The error of the last failed write or load, for the log.
    QString lastError() const { return m_lastError; }

private:
    // A readable value with its file form, or only the bytes found.
    struct Entry {
        std::optional<DefaultsValue> value;
        std::string stored;
    };

    void load();
    void scheduleSave();
    void save();

    QString m_path;
    bool m_readOnly;
    std::map<QString, Entry> m_entries;
    QString m_lastError;
    QTimer m_saveTimer;
};

class JsonFileDefaultsDomains final : public DefaultsDomains {
public:
    explicit JsonFileDefaultsDomains(AppPaths paths);
    Defaults& standard() override { return *m_standard; }
    void flush() { m_standard->flush(); }
    // Other domains open read-only: they belong to other programs.
    Defaults* suite(const QString& domain) override;

private:
    AppPaths m_paths;
    std::unique_ptr<JsonFileDefaults> m_standard;
    std::map<QString, std::unique_ptr<JsonFileDefaults>> m_suites;
};

} // namespace tarvio

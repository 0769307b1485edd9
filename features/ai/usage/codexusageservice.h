#pragma once

#include "features/ai/usage/codexusagereader.h"
#include "platform/clock.h"

#include <QDateTime>
#include <QObject>
#include <QUuid>
#include <QVariantList>
#include <functional>
#include <memory>

namespace tarvio {

class AIQuotaAlerts;
class IslandContext;

// Reads the Codex account limits at start and every 60 s while the setting
// is on; reads never overlap, and one that ends after stop() changes nothing.
class CodexUsageService : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool loading READ loading NOTIFY changed)
    Q_PROPERTY(bool hasUsage READ hasUsage NOTIFY changed)
    Q_PROPERTY(QVariantList windows READ windowsList NOTIFY changed)
    Q_PROPERTY(QVariant lifetimeTokens READ lifetimeTokens NOTIFY changed)
    Q_PROPERTY(QVariant peakDailyTokens READ peakDailyTokens NOTIFY changed)
    Q_PROPERTY(QDateTime updated READ updated NOTIFY changed)
    Q_PROPERTY(QString error READ error NOTIFY changed)
public:
    static constexpr double interval = 60;
    using Result = std::variant<CodexAccountUsage, CodexUsageError>;
    // Runs one read away from the main thread and calls `done` on it.
    using Reader = std::function<void(CodexUsageReader::Options, std::function<void(Result)> done)>;

    CodexUsageService(IslandContext& island, AIQuotaAlerts& alerts, Clock& clock,
                      CodexUsageReader::Options options = {}, Reader reader = {}, QObject* parent = nullptr);
    ~CodexUsageService() override;

    void sync();
    void stop();
    Q_INVOKABLE void refresh();

    bool loading() const { return m_loading; }
    bool hasUsage() const { return m_usage.has_value(); }
    const std::optional<CodexAccountUsage>& usage() const { return m_usage; }
    QVariantList windowsList() const;
    QVariant lifetimeTokens() const;
    QVariant peakDailyTokens() const;
    QDateTime updated() const { return m_updated; }
    QString error() const { return m_error; }
    bool running() const { return m_timer.isActive(); }

    // The thread-pool reader the program uses.
    static Reader backgroundReader();

Q_SIGNALS:
    void changed();

private:
    void finished(const QUuid& generation, Result result);

    IslandContext& m_island;
    AIQuotaAlerts& m_alerts;
    Clock& m_clock;
    CodexUsageReader::Options m_options;
    Reader m_reader;
    ClockTask m_timer;
    std::optional<CodexAccountUsage> m_usage;
    QDateTime m_updated;
    QString m_error;
    bool m_loading = false;
    QUuid m_generation = QUuid::createUuid();
    std::shared_ptr<std::atomic<bool>> m_cancel;
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};

} // namespace tarvio

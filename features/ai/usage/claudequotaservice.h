#pragma once

#include "features/ai/statusline/claudequota.h"
#include "platform/clock.h"

#include <QDateTime>
#include <QObject>
#include <QVariantList>
#include <optional>

namespace tarvio {

class AIQuotaAlerts;
class IslandContext;

// Reads the Claude Code account limits that the status-line command leaves
// in the quota folder, every 5 s while the setting is on, and hands each
// fresh observation to the warnings once.
class ClaudeQuotaService : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool connected READ connected NOTIFY changed)
    Q_PROPERTY(bool hasSnapshot READ hasSnapshot NOTIFY changed)
    Q_PROPERTY(QVariantList windows READ windowsList NOTIFY changed)
    Q_PROPERTY(QDateTime observedAt READ observedAt NOTIFY changed)
    Q_PROPERTY(QString error READ error NOTIFY changed)
public:
    static constexpr double interval = 5;

    ClaudeQuotaService(ClaudeQuotaConnection connection, IslandContext& island, AIQuotaAlerts& alerts, Clock& clock,
                       QObject* parent = nullptr);

    void sync();
    void stop();
    Q_INVOKABLE void refresh();
    Q_INVOKABLE void connect();
    Q_INVOKABLE void disconnect();

    bool connected() const { return m_connected; }
    bool hasSnapshot() const { return m_snapshot.has_value(); }
    const std::optional<ClaudeQuotaSnapshot>& snapshot() const { return m_snapshot; }
    // The usable windows now: length, used share and reset time of each.
    QVariantList windowsList() const;
    QDateTime observedAt() const;
    QString error() const { return m_error; }
    bool running() const { return m_timer.isActive(); }

Q_SIGNALS:
    void changed();

private:
    void setState(std::optional<ClaudeQuotaSnapshot> snapshot, QString error);
    QuotaInstant now() const;

    ClaudeQuotaConnection m_connection;
    IslandContext& m_island;
    AIQuotaAlerts& m_alerts;
    Clock& m_clock;
    ClockTask m_timer;
    std::optional<ClaudeQuotaSnapshot> m_snapshot;
    QString m_error;
    bool m_connected = false;
    std::optional<QuotaInstant> m_lastObserved;
};

QString claudeQuotaErrorText(const ClaudeQuotaFailure& failure);
// A window's length on the card: "5h", "7d".
QString claudeLengthText(std::int64_t minutes);

} // namespace tarvio

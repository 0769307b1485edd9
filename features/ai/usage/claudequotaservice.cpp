#include "features/ai/usage/claudequotaservice.h"

#include "features/ai/usage/quotaalerts.h"
#include "model/islandcontext.h"
#include "model/tarviosettings.h"

#include <QPointer>
#include <QVariantMap>

namespace tarvio {

QString claudeLengthText(std::int64_t minutes)
{
    // Days and hours only; a window shorter than an hour keeps its minutes.
    return AIQuotaAlerts::lengthText(minutes >= 60 ? minutes / 60 * 60 : minutes);
}

QString claudeQuotaErrorText(const ClaudeQuotaFailure& failure)
{
    if (failure.kind == ClaudeQuotaFailure::Kind::quota)
        return QString::fromUtf8(describe(failure.error));
    return QString::fromStdString(failure.description);
}

ClaudeQuotaService::ClaudeQuotaService(ClaudeQuotaConnection connection, IslandContext& island, AIQuotaAlerts& alerts,
                                       Clock& clock, QObject* parent)
    : QObject(parent)
    , m_connection(std::move(connection))
    , m_island(island)
    , m_alerts(alerts)
    , m_clock(clock)
    , m_connected(m_connection.hasBackup())
{
}

QuotaInstant ClaudeQuotaService::now() const
{
    return quotaInstant(m_clock.now().toMSecsSinceEpoch() / 1000.0);
}

void ClaudeQuotaService::setState(std::optional<ClaudeQuotaSnapshot> snapshot, QString error)
{
    m_snapshot = std::move(snapshot);
    m_error = std::move(error);
    Q_EMIT changed();
}

void ClaudeQuotaService::sync()
{
    if (!m_island.settings().extra.claudeUsage)
        return stop();
    if (m_timer.isActive())
        return;
    QPointer<ClaudeQuotaService> self(this);
    m_timer.repeat(m_clock, interval, [self] {
        if (self)
            self->refresh();
    });
    refresh();
}

void ClaudeQuotaService::stop()
{
    m_timer.cancel();
    m_lastObserved.reset();
    setState(std::nullopt, QString());
}

void ClaudeQuotaService::refresh()
{
    if (!m_island.settings().extra.claudeUsage || m_island.screenIsLocked())
        return;
    m_connected = m_connection.hasBackup();
    auto read = m_connection.read();
    if (!read)
        return setState(std::nullopt, claudeQuotaErrorText(read.failure()));
    std::optional<ClaudeQuotaSnapshot> snapshot;
    if (read.value() && m_connection.isConnected())
        snapshot = *read.value();
    QString error;
    if (m_connected && !m_connection.isConnected())
        error = QString::fromUtf8(describe(ClaudeQuotaError::settingsChanged));
    setState(snapshot, error);
    if (!snapshot)
        return;
    const QuotaInstant observed = snapshot->observedAt;
    if (m_lastObserved == observed)
        return;
    const double age = secondsSince1970(now()) - secondsSince1970(observed);
    if (age < -ClaudeQuotaSnapshot::aheadToleranceSeconds || age > ClaudeQuotaSnapshot::freshForSeconds)
        return;
    m_lastObserved = observed;
    m_alerts.receive(snapshot->windows, observed);
}

void ClaudeQuotaService::connect()
{
    if (const auto failure = m_connection.connect()) {
        m_error = claudeQuotaErrorText(*failure);
        Q_EMIT changed();
        return;
    }
    m_connected = true;
    Q_EMIT changed();
    refresh();
}

void ClaudeQuotaService::disconnect()
{
    if (const auto failure = m_connection.disconnect()) {
        m_error = claudeQuotaErrorText(*failure);
        Q_EMIT changed();
        return;
    }
    m_connected = false;
    m_lastObserved.reset();
    setState(std::nullopt, QString());
}

QVariantList ClaudeQuotaService::windowsList() const
{
    QVariantList out;
    if (!m_snapshot)
        return out;
    for (const auto& w : m_snapshot->availableWindows(now())) {
        out.append(QVariantMap{
            {QStringLiteral("length"), claudeLengthText(w.minutes)},
            {QStringLiteral("usedPercent"), w.usedPercent},
            {QStringLiteral("percentText"), AIQuotaAlerts::percentText(w.usedPercent)},
            {QStringLiteral("warning"), w.usedPercent >= 80},
            {QStringLiteral("resetsAt"), QDateTime::fromMSecsSinceEpoch(qint64(secondsSince1970(w.resetsAt) * 1000))},
        });
    }
    return out;
}

QDateTime ClaudeQuotaService::observedAt() const
{
    if (!m_snapshot)
        return {};
    return QDateTime::fromMSecsSinceEpoch(qint64(secondsSince1970(m_snapshot->observedAt) * 1000));
}

} // namespace tarvio

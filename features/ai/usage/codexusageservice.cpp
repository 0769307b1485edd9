#include "features/ai/usage/codexusageservice.h"

#include "features/ai/usage/quotaalerts.h"
#include "model/islandcontext.h"
#include "model/tarviosettings.h"

#include <QCoreApplication>
#include <QPointer>
#include <QThreadPool>
#include <QVariantMap>

namespace tarvio {

CodexUsageService::CodexUsageService(IslandContext& island, AIQuotaAlerts& alerts, Clock& clock,
                                     CodexUsageReader::Options options, Reader reader, QObject* parent)
    : QObject(parent)
    , m_island(island)
    , m_alerts(alerts)
    , m_clock(clock)
    , m_options(std::move(options))
    , m_reader(reader ? std::move(reader) : backgroundReader())
{
}

CodexUsageService::~CodexUsageService()
{
    *m_alive = false;
    if (m_cancel)
        m_cancel->store(true);
}

CodexUsageService::Reader CodexUsageService::backgroundReader()
{
    return [](CodexUsageReader::Options options, std::function<void(Result)> done) {
        QObject* home = QCoreApplication::instance();
        QThreadPool::globalInstance()->start([options = std::move(options), done = std::move(done), home] {
            auto result = std::make_shared<Result>(CodexUsageReader::read(options));
            QMetaObject::invokeMethod(home, [done, result] { done(std::move(*result)); }, Qt::QueuedConnection);
        });
    };
}

void CodexUsageService::sync()
{
    if (!m_island.settings().extra.codexUsage)
        return stop();
    if (m_timer.isActive())
        return;
    QPointer<CodexUsageService> self(this);
    m_timer.repeat(m_clock, interval, [self] {
        if (self)
            self->refresh();
    });
    refresh();
}

void CodexUsageService::stop()
{
    m_generation = QUuid::createUuid();
    m_timer.cancel();
    if (m_cancel)
        m_cancel->store(true); // ends the read and its child
    m_cancel.reset();
    m_loading = false;
    m_usage.reset();
    m_updated = QDateTime();
    m_error.clear();
    Q_EMIT changed();
}

void CodexUsageService::refresh()
{
    if (!m_island.settings().extra.codexUsage || m_loading || m_island.screenIsLocked())
        return;
    m_loading = true;
    m_error.clear();
    Q_EMIT changed();
    m_cancel = std::make_shared<std::atomic<bool>>(false);
    CodexUsageReader::Options options = m_options;
    options.cancelled = m_cancel.get();
    const QUuid generation = m_generation;
    std::weak_ptr<bool> alive = m_alive;
    // The flag lives as long as the read that polls it.
    m_reader(options, [this, alive, generation, keep = m_cancel](Result result) {
        if (!alive.expired())
            finished(generation, std::move(result));
    });
}

void CodexUsageService::finished(const QUuid& generation, Result result)
{
    if (generation != m_generation)
        return;
    m_loading = false;
    m_cancel.reset();
    if (auto* failure = std::get_if<CodexUsageError>(&result)) {
        m_usage.reset();
        m_updated = QDateTime();
        m_error = QString::fromStdString(failure->description());
        Q_EMIT changed();
        return;
    }
    m_usage = std::get<CodexAccountUsage>(std::move(result));
    m_updated = m_clock.now();
    Q_EMIT changed();
    const auto observed = quotaInstant(m_updated.toMSecsSinceEpoch() / 1000.0);
    m_alerts.receive(quotaWindowsFromCodex(*m_usage, observed), observed);
}

QVariantList CodexUsageService::windowsList() const
{
    QVariantList out;
    if (!m_usage)
        return out;
    for (const auto& w : m_usage->windows) {
        QVariantMap row{{QStringLiteral("id"), QString::fromStdString(w.id())},
                        {QStringLiteral("name"), QString::fromStdString(w.name)},
                        {QStringLiteral("usedPercent"), w.usedPercent},
                        {QStringLiteral("percentText"), AIQuotaAlerts::percentText(w.usedPercent)},
                        {QStringLiteral("warning"), w.usedPercent >= 80}};
        if (w.minutes)
            row.insert(QStringLiteral("length"), AIQuotaAlerts::lengthText(*w.minutes));
        if (w.resetsAt)
            row.insert(QStringLiteral("resetsAt"),
                       QDateTime::fromMSecsSinceEpoch(qint64(secondsSince1970(*w.resetsAt) * 1000)));
        out.append(row);
    }
    return out;
}

QVariant CodexUsageService::lifetimeTokens() const
{
    return m_usage && m_usage->lifetimeTokens ? QVariant(qint64(*m_usage->lifetimeTokens)) : QVariant();
}

QVariant CodexUsageService::peakDailyTokens() const
{
    return m_usage && m_usage->peakDailyTokens ? QVariant(qint64(*m_usage->peakDailyTokens)) : QVariant();
}

} // namespace tarvio

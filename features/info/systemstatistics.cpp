#include "features/info/systemstatistics.h"

#include "features/info/hardwaresensors.h"
#include "platform/processlist.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QStringDecoder>
#include <QThreadPool>
#include <algorithm>
#include <cmath>

namespace tarvio {

std::optional<double> cpuUsage(const CPUCounters& now, const CPUCounters& before)
{
    const std::uint64_t user = std::uint32_t(now.user - before.user);
    const std::uint64_t system = std::uint32_t(now.system - before.system);
    const std::uint64_t nice = std::uint32_t(now.nice - before.nice);
    const std::uint64_t idle = std::uint32_t(now.idle - before.idle);
    const std::uint64_t busy = user + system + nice;
    const std::uint64_t total = busy + idle;
    if (total == 0)
        return std::nullopt;
    return std::min(1.0, double(busy) / double(total));
}

std::vector<CPUProcess> parseTopProcesses(const QString& text)
{
    static const QRegularExpression lineBreaks(QStringLiteral("[\\n\\v\\f\\r\\x{0085}\\x{2028}\\x{2029}]"));
    static const QRegularExpression space(QStringLiteral("\\s+"));
    const QStringList lines = text.split(lineBreaks, Qt::SkipEmptyParts);
    qsizetype header = -1;
    for (qsizetype i = lines.size() - 1; i >= 0; --i)
        if (lines[i].startsWith(QLatin1String("PID")) && lines[i].contains(QLatin1String("COMMAND"))) {
            header = i;
            break;
        }
    std::vector<CPUProcess> out;
    if (header < 0)
        return out;
    for (qsizetype i = header + 1; i < lines.size() && out.size() < 40; ++i) {
        const QStringList pieces = lines[i].split(space, Qt::SkipEmptyParts);
        if (pieces.size() < 4)
            continue;
        bool pidOk = false, percentOk = false, energyOk = false;
        pieces[0].toLongLong(&pidOk);
        const double percent = pieces[pieces.size() - 2].toDouble(&percentOk);
        const double energy = pieces.last().toDouble(&energyOk);
        if (!pidOk || !percentOk || !energyOk || !std::isfinite(percent) || !std::isfinite(energy))
            continue;
        out.push_back({pieces[0], pieces.mid(1, pieces.size() - 3).join(QLatin1Char(' ')), percent, energy});
    }
    return out;
}

StatisticsSampler::StatisticsSampler(MachineLoad* load, ProcessList* processes, SMCDriver* sensors, QString homeFolder)
    : m_load(load)
    , m_processes(processes)
    , m_sensors(std::make_unique<HardwareSensors>(sensors))
    , m_home(std::move(homeFolder))
{
}

StatisticsSampler::~StatisticsSampler() = default;

StatisticsSnapshot StatisticsSampler::sample(bool detailed)
{
    StatisticsSnapshot s;
    const bool detailJustOn = detailed && !m_lastSampleWasDetailed;
    m_lastSampleWasDetailed = detailed;

    if (const auto now = m_load ? m_load->cpuCounters() : std::nullopt) {
        if (m_previous)
            s.cpu = cpuUsage(*now, *m_previous);
        m_previous = now;
    }

    if (const auto memory = m_load ? m_load->memory() : std::nullopt; memory && memory->total > 0) {
        s.usedMemory = memory->used;
        s.memory = std::min(1.0, double(memory->used) / double(memory->total));
    }

    if (detailJustOn || m_samples % 30 == 0) {
        if (m_load) {
            const DiskSpace disk = m_load->disk(m_home);
            s.diskFree = disk.free;
            s.diskTotal = disk.total;
        }
        s.didSampleDisk = true;
    }

    s.temperature = m_sensors->temperature();

    if (!detailed) {
        m_previousNetwork.reset();
    } else {
        s.fans = m_sensors->fans();
        s.gpu = HardwareSensors::gpuUsage(m_load ? m_load->graphicsBusy() : std::vector<std::optional<double>>{});
        const auto bytes = m_load ? m_load->networkBytes() : std::nullopt;
        if (!bytes) {
            m_previousNetwork.reset();
        } else {
            const double now = m_load->uptime();
            if (m_previousNetwork && now > m_previousNetwork->at) {
                const double span = now - m_previousNetwork->at;
                const auto rate = [span](std::uint64_t current, std::uint64_t before) {
                    return current >= before ? double(current - before) / span : 0.0;
                };
                s.downloadRate = rate(bytes->received, m_previousNetwork->bytes.received);
                s.uploadRate = rate(bytes->sent, m_previousNetwork->bytes.sent);
            }
            m_previousNetwork = NetworkReading{*bytes, now};
        }
        if (detailJustOn || m_samples % 5 == 0) {
            std::vector<CPUProcess> list;
            if (const auto text = m_processes ? m_processes->topProcesses() : std::nullopt) {
                QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
                const QString decoded = utf8.decode(*text);
                if (!utf8.hasError())
                    list = parseTopProcesses(decoded);
            }
            s.topProcesses = std::move(list);
        }
    }
    ++m_samples;
    return s;
}

SystemStatistics::SystemStatistics(Clock& clock, Collect collect, QObject* parent)
    : QObject(parent)
    , m_clock(clock)
    , m_collect(std::move(collect))
{
}

SystemStatistics::~SystemStatistics() = default;

SystemStatistics::Collect SystemStatistics::onBackgroundThread(std::shared_ptr<StatisticsSampler> sampler)
{
    // One thread, so measurements never overlap; destroying the collect waits
    // for the one running.
    struct Executor {
        QThreadPool pool;
        Executor() { pool.setMaxThreadCount(1); }
    };
    auto executor = std::make_shared<Executor>();
    return [executor, sampler](bool detailed, Reply reply) {
        executor->pool.start([sampler, detailed, reply = std::move(reply)]() mutable {
            StatisticsSnapshot snapshot = sampler->sample(detailed);
            QMetaObject::invokeMethod(
                QCoreApplication::instance(),
                [reply = std::move(reply), snapshot = std::move(snapshot)]() mutable { reply(std::move(snapshot)); },
                Qt::QueuedConnection);
        });
    };
}

void SystemStatistics::start(bool detailed)
{
    const bool firstDetailed = detailed && m_detailedUsers == 0;
    ++m_users;
    if (detailed)
        ++m_detailedUsers;
    if (m_timer.isActive()) {
        if (firstDetailed)
            sample(true);
        return;
    }
    m_timer.repeat(m_clock, period, [this] { sample(false); });
    sample(true);
}

void SystemStatistics::stop(bool detailed)
{
    const int before = m_users;
    m_users = std::max(0, m_users - 1);
    if (detailed)
        m_detailedUsers = std::max(0, m_detailedUsers - 1);
    if (before <= 1) {
        m_timer.cancel();
        ++m_generation;
        m_pendingImmediateSample = false;
    }
}

void SystemStatistics::sample(bool immediate)
{
    if (m_sampleInFlight) {
        if (immediate)
            m_pendingImmediateSample = true;
        return;
    }
    if (!m_collect)
        return;
    m_sampleInFlight = true;
    const std::uint64_t generation = m_generation;
    std::weak_ptr<bool> alive = m_alive;
    m_collect(m_detailedUsers > 0, [this, alive, generation](StatisticsSnapshot snapshot) {
        if (alive.lock())
            apply(generation, std::move(snapshot));
    });
}

void SystemStatistics::apply(std::uint64_t generation, StatisticsSnapshot s)
{
    const bool follow = m_users > 0 && m_pendingImmediateSample;
    m_sampleInFlight = false;
    m_pendingImmediateSample = false;
    if (m_users > 0 && generation == m_generation) {
        if (s.cpu)
            m_cpu = s.cpu;
        m_memory = s.memory;
        m_usedMemory = s.usedMemory;
        if (s.didSampleDisk) {
            m_diskFree = s.diskFree;
            m_diskTotal = s.diskTotal;
        }
        m_temperature = s.temperature;
        m_fans = std::move(s.fans);
        m_gpu = s.gpu;
        m_downloadRate = s.downloadRate;
        m_uploadRate = s.uploadRate;
        if (s.topProcesses)
            m_topProcesses = std::move(*s.topProcesses);
        Q_EMIT changed();
    }
    if (follow)
        sample(false);
}

} // namespace tarvio

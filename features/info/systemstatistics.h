#pragma once

#include "platform/clock.h"
#include "platform/machineload.h"

#include <QObject>
#include <QString>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace tarvio {

class HardwareSensors;
class ProcessList;
class SMCDriver;

struct CPUProcess {
    QString id;   // the pid as the tool printed it
    QString name; // outside text
    double percent = 0;
    double energy = 0;
    bool operator==(const CPUProcess&) const = default;
};

// One measurement. An absent `topProcesses` keeps the shown list; the disk
// figures count only when `didSampleDisk`.
struct StatisticsSnapshot {
    std::optional<double> cpu;
    std::optional<double> memory;
    std::uint64_t usedMemory = 0;
    std::optional<std::int64_t> diskFree;
    std::optional<std::int64_t> diskTotal;
    bool didSampleDisk = false;
    std::optional<double> temperature;
    std::vector<double> fans;
    std::optional<double> gpu;
    double downloadRate = 0;
    double uploadRate = 0;
    std::optional<std::vector<CPUProcess>> topProcesses;
};

// The processor load between two readings; each counter's difference is
// taken modulo 2^32, so a wrapped counter still gives the small step.
std::optional<double> cpuUsage(const CPUCounters& now, const CPUCounters& before);

// The process tool's listing after its last header line; rows that do not
// parse are dropped, at most 40 kept.
std::vector<CPUProcess> parseTopProcesses(const QString& text);

// Takes the measurements, one at a time on one background thread. Costly
// readings are rationed by the sample count: the disk every 30th sample,
// the process list every 5th and only when detailed.
class StatisticsSampler {
public:
    // Any may be null (that reading is absent).
    StatisticsSampler(MachineLoad* load, ProcessList* processes, SMCDriver* sensors, QString homeFolder);
    ~StatisticsSampler();
    StatisticsSnapshot sample(bool detailed);

private:
    MachineLoad* m_load;
    ProcessList* m_processes;
    std::unique_ptr<HardwareSensors> m_sensors;
    QString m_home;
    std::optional<CPUCounters> m_previous;
    long long m_samples = 0;
    struct NetworkReading {
        NetworkBytes bytes;
        double at = 0;
    };
    std::optional<NetworkReading> m_previousNetwork;
    bool m_lastSampleWasDetailed = false;
};

// The machine's live load, sampled once a second while some view uses it.
// Plain users need the cheap figures; detailed users also fans, graphics,
// network rates and processes. Main thread.
class SystemStatistics final : public QObject {
    Q_OBJECT

public:
    using Reply = std::function<void(StatisticsSnapshot)>;
    // Takes one measurement and answers on the main thread, later.
    using Collect = std::function<void(bool detailed, Reply)>;

    static constexpr double period = 1.0;

    SystemStatistics(Clock& clock, Collect collect, QObject* parent = nullptr);
    ~SystemStatistics() override;

    // A collect that runs `sampler` on a thread of its own.
    static Collect onBackgroundThread(std::shared_ptr<StatisticsSampler> sampler);

    void start(bool detailed);
    void stop(bool detailed);

    std::optional<double> cpu() const { return m_cpu; }
    std::optional<double> memory() const { return m_memory; }
    std::uint64_t usedMemory() const { return m_usedMemory; }
    std::optional<std::int64_t> diskFree() const { return m_diskFree; }
    std::optional<std::int64_t> diskTotal() const { return m_diskTotal; }
    std::optional<double> temperature() const { return m_temperature; }
    const std::vector<double>& fans() const { return m_fans; }
    std::optional<double> gpu() const { return m_gpu; }
    double downloadRate() const { return m_downloadRate; }
    double uploadRate() const { return m_uploadRate; }
    const std::vector<CPUProcess>& topProcesses() const { return m_topProcesses; }
    int users() const { return m_users; }
    int detailedUsers() const { return m_detailedUsers; }
    bool running() const { return m_timer.isActive(); }

Q_SIGNALS:
    // Once per accepted sample, when all of its values are in place.
    void changed();

private:
    void sample(bool immediate);
    void apply(std::uint64_t generation, StatisticsSnapshot snapshot);

    Clock& m_clock;
    Collect m_collect;
    ClockTask m_timer;
    int m_users = 0, m_detailedUsers = 0;
    bool m_sampleInFlight = false;
    bool m_pendingImmediateSample = false;
    std::uint64_t m_generation = 0;
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);

    std::optional<double> m_cpu, m_memory;
    std::uint64_t m_usedMemory = 0;
    std::optional<std::int64_t> m_diskFree, m_diskTotal;
    std::optional<double> m_temperature;
    std::vector<double> m_fans;
    std::optional<double> m_gpu;
    double m_downloadRate = 0, m_uploadRate = 0;
    std::vector<CPUProcess> m_topProcesses;
};

} // namespace tarvio

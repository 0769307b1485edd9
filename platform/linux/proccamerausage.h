#pragma once

#include "platform/camerausage.h"
#include "platform/clock.h"

#include <QObject>
#include <set>

class QSocketNotifier;

namespace tarvio {

// A camera is in use while any process holds its video node open: a scan
// of /proc/*/fd every second, and at once when inotify sees a node opened,
// closed, added or removed.
class ProcCameraUsage final : public CameraUsage {
public:
    explicit ProcCameraUsage(Clock& clock, QString sysFolder = QStringLiteral("/sys/class/video4linux"),
                             QString devFolder = QStringLiteral("/dev"), QString procFolder = QStringLiteral("/proc"));
    ~ProcCameraUsage() override;
    void start(std::function<void()> changed) override;
    void stop() override;
    std::vector<CameraDevice> devicesInUse() const override { return m_inUse; }

private:
    void scan();
    void watchNodes(const std::vector<CameraDevice>& nodes);
    void readInotify();

    Clock& m_clock;
    QString m_sys, m_dev, m_proc;
    QObject m_owner;
    std::function<void()> m_changed;
    std::vector<CameraDevice> m_inUse;
    ClockTask m_timer;
    int m_inotify = -1;
    QSocketNotifier* m_notifier = nullptr;
    std::set<QString> m_watched;
    bool m_scanning = false, m_again = false;
    bool m_noNodes = false;
    std::uint64_t m_generation = 0;
};

} // namespace tarvio

// One detailed statistics sample with its process listing against one run of
// the same ps command, side by side; prints both medians and their ratio,
// which should stay at or below 1.2.
#include "features/info/systemstatistics.h"
#include "platform/linux/hwmonsmcdriver.h"
#include "platform/linux/procmachineload.h"
#include "platform/linux/psprocesslist.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <algorithm>
#include <cstdio>
#include <vector>

using namespace tarvio;

namespace {

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const int rounds = argc > 1 ? std::max(3, atoi(argv[1])) : 21;
    ProcMachineLoad load;
    PsProcessList processes;
    HwmonSMCDriver sensors;
    std::vector<double> sampleMs, psMs;
    std::size_t listed = 0;
    for (int i = 0; i < rounds; ++i) {
        // A fresh sampler each round: its first detailed sample always lists.
        StatisticsSampler sampler(&load, &processes, &sensors, QDir::homePath());
        QElapsedTimer t;
        t.start();
        const StatisticsSnapshot s = sampler.sample(true);
        sampleMs.push_back(double(t.nsecsElapsed()) / 1e6);
        listed = s.topProcesses ? s.topProcesses->size() : 0;

        t.start();
        QProcess ps;
        ps.setStandardErrorFile(QProcess::nullDevice());
        ps.start(QStringLiteral("ps"), PsProcessList::arguments());
        ps.waitForFinished(5000);
        (void)ps.readAllStandardOutput();
        psMs.push_back(double(t.nsecsElapsed()) / 1e6);
    }
    const double a = median(sampleMs), b = median(psMs);
    std::printf("detailed sample: %.2f ms (%zu processes)\nps alone:        %.2f ms\nratio:           %.2f\n", a,
                listed, b, a / b);
    return a / b <= 1.2 ? 0 : 1;
}

#include "model/miniactivity.h"

#include <array>

namespace tarvio {

namespace {
constexpr std::array<const char*, 8> kRaw{"music", "keyboard", "timer", "stopwatch",
                                          "recording", "recognition", "awake", "meeting"};
}

const QList<MiniActivity>& allMiniActivities()
{
    static const QList<MiniActivity> all{MiniActivity::music,     MiniActivity::keyboard,  MiniActivity::timer,
                                         MiniActivity::stopwatch, MiniActivity::recording, MiniActivity::recognition,
                                         MiniActivity::awake,     MiniActivity::meeting};
    return all;
}

const QList<MiniActivity>& liveMiniActivityOrder()
{
    static const QList<MiniActivity> order{MiniActivity::recording, MiniActivity::keyboard,  MiniActivity::meeting,
                                           MiniActivity::music,     MiniActivity::timer,     MiniActivity::stopwatch,
                                           MiniActivity::recognition, MiniActivity::awake};
    return order;
}

QString rawValue(MiniActivity activity) { return QString::fromLatin1(kRaw[static_cast<size_t>(activity)]); }

std::optional<MiniActivity> miniActivityFromRawValue(const QString& raw)
{
    for (MiniActivity a : allMiniActivities())
        if (raw == QLatin1String(kRaw[static_cast<size_t>(a)]))
            return a;
    return std::nullopt;
}

} // namespace tarvio

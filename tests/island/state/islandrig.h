#pragma once

#include "tests/island/state/modelrig.h"

#include <gtest/gtest.h>

namespace tarvio::test {

// The rig's model, not started, over a 1512-point screen with a 200-point
// notch, attached to it; counts layout calls and settings-window requests.
class IslandRig : public testing::Test {
protected:
    IslandRig()
    {
        model.onLayoutChange = [this] { ++layouts; };
        model.onOpenSettings = [this] { ++settingsOpened; };
        model.setNotchGeometry(notch(true));
        settings([](TarvioSettings& s) {
            s.placement = QStringLiteral("auto");
            s.animationSpeed = 1;
        });
        layouts = 0;
    }

    static NotchGeometry notch(bool hasNotch)
    {
        NotchGeometry f;
        f.screenFrame = {0, 0, 1512, 982};
        f.notchWidth = hasNotch ? 200 : 170;
        f.notchHeight = 32;
        f.centerX = 756;
        f.hasNotch = hasNotch;
        return f;
    }

    void settings(const std::function<void(TarvioSettings&)>& change) { model.updateSettings(change); }
    void live(const std::function<void(LiveActivityInputs&)>& change) { model.updateLiveActivityInputs(change); }

    static IslandBanner banner(const QString& title)
    {
        IslandBanner b;
        b.title = title;
        b.symbol = QStringLiteral("info.circle");
        return b;
    }
    QString shownTitle() const { return model.banner() ? model.banner()->title : QString(); }
    QStringList waitingTitles() const
    {
        QStringList titles;
        for (const auto& b : model.pendingBanners())
            titles.append(b.title);
        return titles;
    }

    ModelRig rig;
    TempFolder& folder = rig.folder;
    MemoryDefaultsDomains& domains = rig.domains;
    FakeClock& clock = rig.clock;
    AppModel& model = rig.make();
    int layouts = 0;
    int settingsOpened = 0;
};

} // namespace tarvio::test

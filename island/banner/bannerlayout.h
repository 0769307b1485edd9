#pragma once

#include "island/banner/textmeasure.h"
#include "model/geometry/notchgeometry.h"
#include "model/islandbanner.h"

#include <functional>
#include <optional>

namespace tarvio {

class AppModel;

// The mark before the Pomodoro card's first action (PomodoroCompletionBanner.qml
// draws the same), measured with its label.
inline const QString pomodoroPrimaryMark = QStringLiteral("\u25B6\uFE0E ");

// The island surface's size for one banner: `width` wide, and either
// `fixedHeight` tall (caps lock) or `contentHeight` below the top spacer.
struct BannerLayout {
    std::optional<double> fixedHeight;
    double width = 0;
    double contentHeight = 0;

    // What the layout reads of the model and the settings.
    struct Inputs {
        bool attached = true;
        bool hasLiveActivity = false;
        double collapsedIslandWidth = 0;
        NotchGeometry notch;
        double idlePillScale = 1;
        double closedHeightAdjustment = 0;
    };
    using Translate = std::function<QString(const QString& english)>;

    static BannerLayout forBanner(const IslandBanner& banner, const Inputs& in, const TextMeasure& measure,
                                  const Translate& translate);
    // With the model's state, the settings' language and the system font.
    static BannerLayout forBanner(const IslandBanner& banner, const AppModel& model);
    static Inputs inputsFrom(const AppModel& model);

    // The whole surface height: the content starts under the notch when
    // the island hangs from the edge, 12 below the top otherwise.
    double surfaceHeight(bool attached, double notchHeight) const;

    bool operator==(const BannerLayout&) const = default;
};

} // namespace tarvio

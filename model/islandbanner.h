#pragma once

#include "model/islandtab.h"

#include <QList>
#include <QString>
#include <QUrl>
#include <QUuid>
#include <QVariantMap>
#include <functional>
#include <optional>

namespace tarvio {

// One accessory battery row of a banner.
struct AccessoryBatteryLevel {
    QString label;
    int percent = 0;
    bool operator==(const AccessoryBatteryLevel&) const = default;
};

// One banner: built fresh for every event and handed to
// AppModel::showBanner. Identified by `id`; copies are independent. Fields a
// builder has no use for keep their neutral defaults.
struct IslandBanner {
    QUuid id = QUuid::createUuid();
    QString title;  // an English key unless verbatimTitle
    QString detail; // translated when not empty
    QString symbol; // "video.fill" is the camera-in-use banner
    bool isWarning = false;
    bool isGreeting = false;
    bool isBattery = false;
    bool isNeutral = false;
    std::optional<double> preferredWidth;
    std::optional<QUrl> artworkURL;
    QList<AccessoryBatteryLevel> accessoryLevels;
    std::optional<QString> primaryTitle;
    std::function<void()> primaryAction; // main thread
    std::optional<QString> secondaryTitle;
    std::function<void()> secondaryAction; // main thread
    bool persistent = false;
    bool isPomodoroCompletion = false;
    bool isUpdate = false;
    bool isDiskInstaller = false;
    std::optional<double> replacingActivityWidth; // filled when presented
    bool isSpaceChange = false;
    bool verbatimTitle = false;
    std::optional<QString> sampledColorHex;
    bool isAIQuota = false;
    std::optional<IslandTab> destinationTab;
    std::optional<bool> capsLockState;

    static constexpr auto cameraSymbol = "video.fill";
    bool isCameraBanner() const { return symbol == QLatin1String(cameraSymbol); }

    // Text over the sampled colour must be dark (its luminance is above 0.62).
    bool sampledColorNeedsDarkInk() const;

    // What the banner view reads; absent optionals are left out.
    QVariantMap toVariantMap() const;
};

// Relative luminance of an "#RRGGBB"-style text ("#" optional, a higher
// byte ignored) is above 0.62; false for anything that does not parse into
// 32 bits.
bool sampledColorNeedsDarkInk(const std::optional<QString>& hex);

} // namespace tarvio

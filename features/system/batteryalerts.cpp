#include "features/system/batteryalerts.h"

#include "model/localizer.h"
#include "platform/base/saturating.h"

namespace tarvio {

std::optional<BatteryAlertPolicy::Event> BatteryAlertPolicy::update(const BatteryStatus& status, int threshold,
                                                                    int fullThreshold)
{
    if (status.externalPower || status.percent > threshold + 3)
        lowAlerted = false;

    std::optional<Event> event;
    const bool lowNow = !status.externalPower && status.percent <= threshold && !lowAlerted;
    if (!previous) {
        if (lowNow)
            event = Event::low;
    } else if (previous->externalPower != status.externalPower) {
        event = status.externalPower ? Event::powerConnected : Event::powerDisconnected;
    } else if (status.externalPower) {
        if (previous->percent < fullThreshold && status.percent >= fullThreshold)
            event = Event::fullyCharged;
    } else if (lowNow) {
        event = Event::low;
    }
    if (event == Event::low)
        lowAlerted = true;
    previous = status;
    return event;
}

void BatteryAlerts::setBattery(std::optional<BatteryStatus> status)
{
    if (m_battery == status)
        return;
    m_battery = status;
    if (m_host.publish)
        m_host.publish(m_battery);
}

void BatteryAlerts::applyBatteryStatus(const std::optional<BatteryStatus>& status)
{
    if (!status) {
        setBattery(std::nullopt);
        return;
    }
    const TarvioSettings& s = m_island.settings();
    const int threshold = saturatingInt<int>(s.batteryThreshold);
    const int fullThreshold = saturatingInt<int>(s.fullChargeThreshold);

    if (!m_seeded) {
        m_seeded = true;
        setBattery(status);
        // The first reading only seeds: starting low must not use up the low
        // alert, or the user would never be warned until charging.
        m_policy.update(*status, threshold, fullThreshold);
        m_policy.lowAlerted = false;
        return;
    }

    if (m_battery && m_battery->externalPower != status->externalPower && m_host.powerSourceChanged)
        m_host.powerSourceChanged();
    setBattery(status);

    const auto event = m_policy.update(*status, threshold, fullThreshold);
    if (!event)
        return;

    if (!m_island.screenIsLocked() && s.batteryScreenGlow && m_host.glow) {
        switch (*event) {
        case BatteryAlertPolicy::Event::low:
            if (s.batteryAlerts)
                m_host.glow(BatteryScreenGlowPolicy::Tone::red);
            break;
        case BatteryAlertPolicy::Event::powerConnected:
            m_host.glow(BatteryScreenGlowPolicy::Tone::green);
            break;
        case BatteryAlertPolicy::Event::powerDisconnected:
            break;
        case BatteryAlertPolicy::Event::fullyCharged:
            if (s.fullChargeAlerts)
                m_host.glow(BatteryScreenGlowPolicy::Tone::green);
            break;
        }
    }

    bool on = false;
    switch (*event) {
    case BatteryAlertPolicy::Event::low:
        on = s.batteryAlerts;
        break;
    case BatteryAlertPolicy::Event::powerConnected:
    case BatteryAlertPolicy::Event::powerDisconnected:
        on = s.chargingAlerts;
        break;
    case BatteryAlertPolicy::Event::fullyCharged:
        on = s.fullChargeAlerts;
        break;
    }
    if (!on)
        return;
    m_island.playAlertSound(AlertSoundCategory::battery, false);
    m_island.showBanner(banner(*event, status->percent, s.language));
}

void BatteryAlerts::previewBatteryAlert()
{
    m_island.playAlertSound(AlertSoundCategory::battery, true);
    m_island.showBanner(banner(BatteryAlertPolicy::Event::low, 20, m_island.settings().language));
}

IslandBanner BatteryAlerts::banner(BatteryAlertPolicy::Event event, int percent, const QString& language)
{
    const QString p = QString::number(percent);
    auto L = [&language](const char* english) { return Localizer::translate(QString::fromUtf8(english), language); };
    IslandBanner b;
    switch (event) {
    case BatteryAlertPolicy::Event::low:
        b.title = QStringLiteral("Low battery");
        b.detail = p + QStringLiteral("% \u00B7 ") + L("Connect your charger soon.");
        b.symbol = QStringLiteral("battery.25percent");
        b.isWarning = true;
        break;
    case BatteryAlertPolicy::Event::powerConnected:
        b.symbol = QStringLiteral("battery.100percent.bolt");
        b.isBattery = true;
        if (percent < 100) {
            b.title = QStringLiteral("Charging");
            b.detail = L("Battery") + QStringLiteral(" ") + p + QStringLiteral("%");
            b.preferredWidth = 320;
        } else {
            b.title = QStringLiteral("Ready to unplug");
            b.detail = QStringLiteral("100%");
            b.preferredWidth = 300;
        }
        break;
    case BatteryAlertPolicy::Event::powerDisconnected:
        b.title = QStringLiteral("Running on battery");
        b.detail = L("Battery") + QStringLiteral(" ") + p + QStringLiteral("%");
        b.symbol = QStringLiteral("powerplug");
        b.isBattery = true;
        b.isNeutral = true;
        b.preferredWidth = 320;
        break;
    case BatteryAlertPolicy::Event::fullyCharged:
        b.title = QStringLiteral("Ready to unplug");
        b.detail = p + QStringLiteral("%");
        b.symbol = QStringLiteral("battery.100percent.bolt");
        b.isBattery = true;
        b.preferredWidth = 300;
        break;
    }
    return b;
}

} // namespace tarvio

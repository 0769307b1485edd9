#pragma once

#include "platform/brightness.h"
#include "platform/clock.h"
#include "platform/linux/logindsession.h"

#include <QDBusConnection>
#include <QObject>

namespace tarvio {

// Reads /sys/class/backlight; writes through logind (no root needed).
class BacklightBrightness final : public Brightness {
public:
    explicit BacklightBrightness(Clock& clock, QDBusConnection systemBus = QDBusConnection::systemBus(),
                                 QString backlightFolder = QStringLiteral("/sys/class/backlight"));
    void read(std::function<void(std::optional<double>)> done) override;
    void write(double level, std::function<void(bool ok)> done) override;

private:
    Clock& m_clock;
    QString m_folder;
    static constexpr double kNoBacklightRecheck = 30;
    double m_noBacklightUntil = 0;
    QObject m_owner;
    LogindSession m_logind;
};

} // namespace tarvio

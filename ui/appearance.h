#pragma once

#include "platform/clock.h"

#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

#include <optional>

class QProcess;

namespace tarvio {

// The desktop's accessibility look: reduce motion comes from GNOME's
// enable-animations (read once, with a deadline); reduce transparency has no
// desktop setting here and stays off. Both start off.
class SystemAppearance : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool reduceMotion READ reduceMotion NOTIFY changed)
    Q_PROPERTY(bool reduceTransparency READ reduceTransparency NOTIFY changed)
public:
    explicit SystemAppearance(Clock& clock, QObject* parent = nullptr);
    ~SystemAppearance() override;

    bool reduceMotion() const { return m_reduceMotion; }
    bool reduceTransparency() const { return m_reduceTransparency; }
    void setReduceMotion(bool on);
    void setReduceTransparency(bool on);

    // Asks the desktop without blocking; `program` stands in for gsettings in tests.
    void refresh(const QString& program = QStringLiteral("gsettings"));
    // "true"/"false" from gsettings; anything else keeps the current value.
    static std::optional<bool> parseEnableAnimations(const QByteArray& output);

    static constexpr double kDeadlineSeconds = 2.0;

Q_SIGNALS:
    void changed();
    void refreshed();

private:
    Clock& m_clock;
    ClockTask m_deadline;
    QPointer<QProcess> m_process;
    bool m_reduceMotion = false;
    bool m_reduceTransparency = false;
};

} // namespace tarvio

#pragma once

#include "platform/smcdriver.h"

#include <QByteArray>
#include <QString>
#include <map>
#include <optional>

namespace tarvio {

// The kernel's hwmon sensors answering the controller's key protocol:
// "TC0P" is the processor package, the twelve core keys the cores in order,
// "FNum" the fan count and "F<i>Ac" each fan's speed. Which file stands for
// which key is settled when the driver is made; values are read per call.
class HwmonSMCDriver final : public SMCDriver {
public:
    explicit HwmonSMCDriver(const QString& hwmonFolder = QStringLiteral("/sys/class/hwmon"));
    int callStructMethod(std::uint32_t selector, const QByteArray& input, QByteArray& output) override;

    // Result codes in the answer record.
    static constexpr std::uint8_t keyNotFound = 132;
    static constexpr std::uint8_t readFailed = 133;

    // Key to the file behind it, for tests.
    const std::map<QString, QString>& layout() const { return m_files; }

private:
    std::map<QString, QString> m_files;
    int m_fans = 0;
};

// A hwmon value file: one decimal integer (millidegrees, rpm) and a newline.
std::optional<qint64> hwmonValue(const QByteArray& text);

} // namespace tarvio

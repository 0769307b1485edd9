#pragma once

#include <QByteArray>
#include <QString>
#include <array>
#include <cstdint>
#include <optional>

namespace tarvio {

// The parameter record exchanged with a sensor controller by key: 80 bytes,
// integers little-endian, zero in the holes. Inputs and outputs share it.
struct SMCKeyData {
    static constexpr int size = 80;
    // Commands (data8).
    static constexpr std::uint8_t readKeyInfo = 9;
    static constexpr std::uint8_t readBytes = 5;

    struct Vers {
        std::uint8_t major = 0, minor = 0, build = 0, reserved = 0;
        std::uint16_t release = 0;
    };
    struct LimitData {
        std::uint16_t version = 0, length = 0;
        std::uint32_t cpuPLimit = 0, gpuPLimit = 0, memPLimit = 0;
    };
    struct KeyInfo {
        std::uint32_t dataSize = 0;
        std::uint32_t dataType = 0;
        std::uint8_t dataAttributes = 0;
        bool operator==(const KeyInfo&) const = default;
    };

    std::uint32_t key = 0;
    Vers vers;
    LimitData pLimitData;
    KeyInfo keyInfo;
    std::uint16_t padding = 0;
    std::uint8_t result = 0;
    std::uint8_t status = 0;
    std::uint8_t data8 = 0;
    std::uint32_t data32 = 0;
    std::array<std::uint8_t, 32> bytes{};

    QByteArray encode() const;
    // None unless exactly `size` bytes.
    static std::optional<SMCKeyData> decode(const QByteArray& record);
};

// A four-byte key name or data type as its code, first byte most
// significant; none unless the text is exactly four UTF-8 bytes.
std::optional<std::uint32_t> smcCode(const QString& fourBytes);
QString smcCodeText(std::uint32_t code);

// The controller's one structure method (selector 2 reads keys). Returns the
// call's status (0 = done); `output` holds the answer record.
class SMCDriver {
public:
    static constexpr std::uint32_t readSelector = 2;
    virtual ~SMCDriver() = default;
    virtual int callStructMethod(std::uint32_t selector, const QByteArray& input, QByteArray& output) = 0;
};

} // namespace tarvio

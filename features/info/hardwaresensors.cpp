#include "features/info/hardwaresensors.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace tarvio {

namespace {

constexpr std::uint32_t code(const char (&s)[5])
{
    return (std::uint32_t(std::uint8_t(s[0])) << 24) | (std::uint32_t(std::uint8_t(s[1])) << 16) |
           (std::uint32_t(std::uint8_t(s[2])) << 8) | std::uint32_t(std::uint8_t(s[3]));
}

bool plausible(double celsius) { return celsius > 5 && celsius < 130; }

} // namespace

HardwareSensors::HardwareSensors(SMCDriver* driver)
    : m_driver(driver)
{
}

std::optional<double> HardwareSensors::decodeValue(std::uint32_t type, const std::array<std::uint8_t, 32>& b)
{
    const auto be16 = [&] { return std::uint16_t((b[0] << 8) | b[1]); };
    double v = 0;
    switch (type) {
    case code("flt "): {
        const std::uint32_t bits = std::uint32_t(b[0]) | (std::uint32_t(b[1]) << 8) | (std::uint32_t(b[2]) << 16) |
                                   (std::uint32_t(b[3]) << 24);
        float f = 0;
        std::memcpy(&f, &bits, 4);
        v = f;
        break;
    }
    case code("sp78"):
        v = double(std::int16_t(be16())) * 0.00390625;
        break;
    case code("fpe2"):
        v = double(be16()) * 0.25;
        break;
    case code("ui8 "):
        v = b[0];
        break;
    case code("ui16"):
        v = be16();
        break;
    default:
        return std::nullopt;
    }
    return std::isfinite(v) ? std::optional(v) : std::nullopt;
}

std::optional<double> HardwareSensors::read(const QString& key)
{
    const auto keyCode = smcCode(key);
    if (!m_driver || !keyCode)
        return std::nullopt;
    SMCKeyData input;
    input.key = *keyCode;
    QByteArray output = SMCKeyData{}.encode();

    SMCKeyData::KeyInfo info;
    if (const auto cached = m_info.find(key); cached != m_info.end()) {
        info = cached->second;
    } else {
        input.data8 = SMCKeyData::readKeyInfo;
        if (m_driver->callStructMethod(SMCDriver::readSelector, input.encode(), output) != 0)
            return std::nullopt;
        const auto answer = SMCKeyData::decode(output);
        if (!answer || answer->result != 0 || answer->keyInfo.dataSize < 1 || answer->keyInfo.dataSize > 32)
            return std::nullopt;
        info = answer->keyInfo;
        m_info.emplace(key, info);
    }

    input.keyInfo = info;
    input.data8 = SMCKeyData::readBytes;
    output.resize(SMCKeyData::size);
    if (m_driver->callStructMethod(SMCDriver::readSelector, input.encode(), output) != 0)
        return std::nullopt;
    const auto answer = SMCKeyData::decode(output);
    if (!answer || answer->result != 0)
        return std::nullopt;
    return decodeValue(info.dataType, answer->bytes);
}

std::optional<double> HardwareSensors::temperature()
{
    if (const auto package = read(QStringLiteral("TC0P")); package && plausible(*package))
        return package;
    static const char* const cores[] = {"Tp01", "Tp05", "Tp09", "Tp0D", "Tp0H", "Tp0L",
                                        "Tp0P", "Tp0T", "Tc0a", "Tc0b", "Tc0c", "Tc0d"};
    double sum = 0;
    int count = 0;
    for (const char* key : cores)
        if (const auto v = read(QString::fromLatin1(key)); v && plausible(*v)) {
            sum += *v;
            ++count;
        }
    return count ? std::optional(sum / count) : std::nullopt;
}

std::vector<double> HardwareSensors::fans()
{
    const auto number = read(QStringLiteral("FNum"));
    if (!number)
        return {};
    const double count = std::trunc(*number);
    if (count <= 0)
        return {};
    std::vector<double> speeds;
    for (int i = 0; i < int(std::min(count, 8.0)); ++i)
        if (const auto v = read(QStringLiteral("F%1Ac").arg(i)))
            speeds.push_back(*v);
    return speeds;
}

std::optional<double> HardwareSensors::gpuUsage(const std::vector<std::optional<double>>& percents)
{
    std::optional<double> best;
    for (const auto& p : percents) {
        if (!p)
            continue;
        const double v = std::isnan(*p) ? 0 : std::clamp(*p / 100.0, 0.0, 1.0);
        best = best ? std::max(*best, v) : v;
    }
    return best;
}

} // namespace tarvio

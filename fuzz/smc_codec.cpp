// The sensor controller's answer record: the input is the record a driver
// returns (the first 80 bytes) for every call of a reading.
#include "features/info/hardwaresensors.h"

#include <cmath>
#include <cstdlib>

namespace {

class ReplayingDriver final : public tarvio::SMCDriver {
public:
    explicit ReplayingDriver(QByteArray answer)
        : m_answer(std::move(answer))
    {
    }
    int callStructMethod(std::uint32_t, const QByteArray&, QByteArray& output) override
    {
        output = m_answer;
        return 0;
    }

private:
    QByteArray m_answer;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace tarvio;
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    if (const auto record = SMCKeyData::decode(bytes.left(SMCKeyData::size)))
        if (record->encode() != bytes.left(SMCKeyData::size))
            std::abort();
    ReplayingDriver driver(bytes.left(SMCKeyData::size));
    HardwareSensors sensors(&driver);
    if (const auto v = sensors.read(QStringLiteral("TC0P")); v && !std::isfinite(*v))
        std::abort();
    (void)sensors.temperature();
    if (sensors.fans().size() > 8)
        std::abort();
    return 0;
}

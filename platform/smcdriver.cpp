#include "platform/smcdriver.h"

namespace tarvio {

namespace {

template <typename T>
void put(QByteArray& out, int offset, T value)
{
    for (std::size_t i = 0; i < sizeof(T); ++i)
        out[offset + int(i)] = char((std::uint64_t(value) >> (8 * i)) & 0xFF);
}

template <typename T>
T get(const QByteArray& in, int offset)
{
    std::uint64_t v = 0;
    for (std::size_t i = 0; i < sizeof(T); ++i)
        v |= std::uint64_t(std::uint8_t(in[offset + int(i)])) << (8 * i);
    return T(v);
}

} // namespace

QByteArray SMCKeyData::encode() const
{
    QByteArray out(size, '\0');
    put(out, 0, key);
    put(out, 4, vers.major);
    put(out, 5, vers.minor);
    put(out, 6, vers.build);
    put(out, 7, vers.reserved);
    put(out, 8, vers.release);
    put(out, 12, pLimitData.version);
    put(out, 14, pLimitData.length);
    put(out, 16, pLimitData.cpuPLimit);
    put(out, 20, pLimitData.gpuPLimit);
    put(out, 24, pLimitData.memPLimit);
    put(out, 28, keyInfo.dataSize);
    put(out, 32, keyInfo.dataType);
    put(out, 36, keyInfo.dataAttributes);
    put(out, 38, padding);
    put(out, 40, result);
    put(out, 41, status);
    put(out, 42, data8);
    put(out, 44, data32);
    for (int i = 0; i < 32; ++i)
        out[48 + i] = char(bytes[std::size_t(i)]);
    return out;
}

std::optional<SMCKeyData> SMCKeyData::decode(const QByteArray& in)
{
    if (in.size() != size)
        return std::nullopt;
    SMCKeyData d;
    d.key = get<std::uint32_t>(in, 0);
    d.vers = {get<std::uint8_t>(in, 4), get<std::uint8_t>(in, 5), get<std::uint8_t>(in, 6), get<std::uint8_t>(in, 7),
              get<std::uint16_t>(in, 8)};
    d.pLimitData = {get<std::uint16_t>(in, 12), get<std::uint16_t>(in, 14), get<std::uint32_t>(in, 16),
                    get<std::uint32_t>(in, 20), get<std::uint32_t>(in, 24)};
    d.keyInfo = {get<std::uint32_t>(in, 28), get<std::uint32_t>(in, 32), get<std::uint8_t>(in, 36)};
    d.padding = get<std::uint16_t>(in, 38);
    d.result = get<std::uint8_t>(in, 40);
    d.status = get<std::uint8_t>(in, 41);
    d.data8 = get<std::uint8_t>(in, 42);
    d.data32 = get<std::uint32_t>(in, 44);
    for (int i = 0; i < 32; ++i)
        d.bytes[std::size_t(i)] = std::uint8_t(in[48 + i]);
    return d;
}

std::optional<std::uint32_t> smcCode(const QString& fourBytes)
{
    const QByteArray utf8 = fourBytes.toUtf8();
    if (utf8.size() != 4)
        return std::nullopt;
    std::uint32_t code = 0;
    for (char c : utf8)
        code = (code << 8) + std::uint8_t(c);
    return code;
}

QString smcCodeText(std::uint32_t code)
{
    QByteArray text(4, '\0');
    for (int i = 0; i < 4; ++i)
        text[i] = char((code >> (8 * (3 - i))) & 0xFF);
    return QString::fromLatin1(text);
}

} // namespace tarvio

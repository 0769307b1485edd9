#include "platform/linux/qtaudiorecorder.h"

#include <algorithm>

namespace tarvio {

namespace {

constexpr int sampleRate = 16000;

void put32(QByteArray& b, quint32 v)
{
    for (int i = 0; i < 4; ++i)
        b.append(char((v >> (8 * i)) & 0xFF));
}

void put16(QByteArray& b, quint16 v)
{
    b.append(char(v & 0xFF));
    b.append(char(v >> 8));
}

} // namespace

QByteArray wavHeader(qint64 dataBytes)
{
    const auto data = quint32(std::clamp<qint64>(dataBytes, 0, 0x7FFFFFFF - 36));
    QByteArray b("RIFF");
    put32(b, 36 + data);
    b += "WAVEfmt ";
    put32(b, 16);
    put16(b, 1); // PCM
    put16(b, 1); // mono
    put32(b, sampleRate);
    put32(b, sampleRate * 2);
    put16(b, 2);
    put16(b, 16);
    b += "data";
    put32(b, data);
    return b;
}

} // namespace tarvio

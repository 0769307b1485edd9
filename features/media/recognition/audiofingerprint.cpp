#include "features/media/recognition/audiofingerprint.h"

#include "features/media/recognition/fftcalls.h"
#include "platform/ondemandmodule.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>

namespace tarvio {

namespace {

constexpr int fftSize = 2048;
constexpr int bins = 1025;
constexpr int hop = 128;
constexpr int ringRows = 256;

// The Hann window of 2049 points without its zero ends, at five
// significant digits, as the service's own table has it.
const std::array<float, fftSize>& windowTable()
{
    static const std::array<float, fftSize> table = [] {
        std::array<float, fftSize> w{};
        for (int i = 0; i < fftSize; ++i) {
            const double v = 0.5 * (1 - std::cos(2 * M_PI * (i + 1) / 2049.0));
            const double scale = std::pow(10.0, 4 - int(std::floor(std::log10(v))));
            w[i] = float(std::round(v * scale) / scale);
        }
        for (auto [i, v] : {std::pair{623, 0.66800}, {744, 0.82732}, {799, 0.88613}}) {
            w[i] = float(v);
            w[fftSize - 1 - i] = float(v);
        }
        return w;
    }();
    return table;
}

const int timeOffsets[] = {-53, -45, 165, 172, 179, 186, 193, 200, 214, 221, 228, 235, 242, 249};
const int spreadOffsets[] = {-10, -7, -4, -3, 1, 2, 5, 8};

int mod(std::int64_t a, int m) { return int(((a % m) + m) % m); }

void put32(QByteArray& out, std::uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        out.append(char((v >> (8 * i)) & 0xFF));
}

void set32(QByteArray& out, qsizetype at, std::uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        out[at + i] = char((v >> (8 * i)) & 0xFF);
}

void put16(QByteArray& out, std::uint16_t v)
{
    out.append(char(v & 0xFF));
    out.append(char(v >> 8));
}

} // namespace

float AudioFingerprint::window(int i) { return windowTable()[std::size_t(std::clamp(i, 0, fftSize - 1))]; }

int AudioFingerprint::band(int hz)
{
    if (hz >= 250 && hz <= 519)
        return 0;
    if (hz >= 520 && hz <= 1449)
        return 1;
    if (hz >= 1450 && hz <= 3499)
        return 2;
    if (hz >= 3500 && hz <= 5500)
        return 3;
    return -1;
}

std::size_t AudioFingerprint::peakCount() const
{
    std::size_t n = 0;
    for (const auto& b : bands)
        n += b.size();
    return n;
}

std::optional<AudioFingerprint> AudioFingerprint::generate(std::span<const std::int16_t> samples,
                                                           const std::atomic<bool>* cancelled)
{
    const std::size_t count = samples.size();
    if (count < minimumSamples || count > maximumSamples)
        return std::nullopt;
    static const FftCalls* calls = [] {
        using Entry = const FftCalls* (*)();
        const auto entry = onDemandEntry<Entry>("tarvio-fft.so", "tarvio_fft_calls");
        return entry ? entry() : nullptr;
    }();
    if (!calls)
        return std::nullopt;
    std::unique_ptr<std::remove_pointer_t<kiss_fft_cfg>, void (*)(void*)> fft(
        calls->alloc(fftSize, 0, nullptr, nullptr), calls->free);
    if (!fft)
        return std::nullopt;
    const auto& w = windowTable();

    std::vector<float> ring(fftSize, 0.0f);
    std::vector<float> magnitudes(std::size_t(ringRows) * bins, 0.0f);
    std::vector<float> spread(std::size_t(ringRows) * bins, 0.0f);
    std::vector<kiss_fft_cpx> in(fftSize), out(fftSize);
    const auto mag = [&](int row) { return magnitudes.data() + std::size_t(row) * bins; };
    const auto spr = [&](int row) { return spread.data() + std::size_t(row) * bins; };

    AudioFingerprint result;
    result.sampleCount = std::int64_t(count);
    int p = 0;
    std::int64_t n = 0;
    for (std::size_t t = 0; t + hop <= count; t += hop) {
        if (cancelled && cancelled->load(std::memory_order_relaxed))
            return std::nullopt;
        for (int i = 0; i < hop; ++i)
            ring[std::size_t(p + i)] = float(samples[t + std::size_t(i)]);
        for (int i = 0; i < fftSize; ++i) {
            in[std::size_t(i)].r = ring[std::size_t((p + hop + i) % fftSize)] * w[std::size_t(i)];
            in[std::size_t(i)].i = 0.0f;
        }
        calls->transform(fft.get(), in.data(), out.data());
        const int r = int(n % ringRows);
        float* m = mag(r);
        for (int k = 0; k < bins; ++k) {
            const float re = out[std::size_t(k)].r, im = out[std::size_t(k)].i;
            m[k] = std::max((re * re + im * im) / 131072.0f, 1e-10f);
        }
        float* s = spr(r);
        std::copy(m, m + bins, s);
        for (int k = 0; k <= 1022; ++k)
            s[k] = std::max({s[k], s[k + 1], s[k + 2]});
        for (int d : {1, 3, 6}) {
            float* older = spr(mod(std::int64_t(r) - d, ringRows));
            for (int k = 0; k < bins; ++k)
                older[k] = std::max(older[k], s[k]);
        }
        ++n;
        p = (p + hop) % fftSize;
        if (n < 46)
            continue;

        const std::int64_t frame = n - 46;
        const float* c = mag(mod(n - 46, ringRows));
        const float* rr = spr(mod(n - 49, ringRows));
        for (int k = 10; k <= 1014; ++k) {
            const float v = c[k];
            if (!(v >= 1.0f / 64) || !(v >= rr[k - 1]))
                continue;
            float m1 = 0;
            for (int o : spreadOffsets)
                m1 = std::max(m1, rr[k + o]);
            if (!(v > m1))
                continue;
            float m2 = m1;
            for (int o : timeOffsets)
                m2 = std::max(m2, spr(mod(n + o, ringRows))[k - 1]);
            if (!(v > m2))
                continue;
            const auto level = [](float y) { return std::max(std::log(y), 1.0f / 64) * 1477.3f + 6144.0f; };
            const float a = level(c[k]), b = level(c[k - 1]), cc = level(c[k + 1]);
            const float d1 = 2 * a - b - cc;
            if (!(d1 > 0) || !std::isfinite(d1))
                continue;
            const float d2 = (cc - b) * 32 / d1;
            if (!std::isfinite(d2) || !(std::abs(d2) < 65536))
                continue;
            if (!std::isfinite(a))
                continue;
            const std::int64_t corrected = std::int64_t(64) * k + std::int64_t(std::trunc(d2));
            if (corrected < 0 || corrected > 65535)
                continue;
            const int hz = int(float(corrected) * 0.1220703125f);
            const int which = band(hz);
            if (which < 0)
                continue;
            const double magnitude = std::clamp(std::trunc(double(a)), 0.0, 65535.0);
            result.bands[std::size_t(which)].push_back(
                Peak{frame, std::uint16_t(magnitude), std::uint16_t(corrected)});
        }
    }
    return result;
}

std::uint32_t AudioFingerprint::crc32(const QByteArray& bytes, qsizetype from)
{
    std::uint32_t crc = 0xFFFFFFFFu;
    for (qsizetype i = std::max<qsizetype>(from, 0); i < bytes.size(); ++i) {
        crc ^= std::uint8_t(bytes[i]);
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc & 1) ? (crc >> 1) ^ 0xEDB88320u : crc >> 1;
    }
    return ~crc;
}

QByteArray AudioFingerprint::encoded() const
{
    QByteArray out;
    put32(out, 0xCAFE2580u);
    put32(out, 0);          // CRC, written last
    put32(out, 0);          // length - 48
    put32(out, 0x94119C00u);
    put32(out, 0);
    put32(out, 0);
    put32(out, 0);
    put32(out, 0x18000000u); // 16 kHz
    put32(out, 0);
    put32(out, 0);
    put32(out, std::uint32_t(sampleCount + 3840));
    put32(out, 0x7C0000u);
    put32(out, 0x40000000u);
    put32(out, 0);          // length - 48 again
    for (std::size_t b = 0; b < bands.size(); ++b) {
        if (bands[b].empty())
            continue;
        QByteArray data;
        std::int64_t q = 0;
        for (const Peak& peak : bands[b]) {
            if (peak.pass - q < 255) {
                data.append(char(std::uint8_t(peak.pass - q)));
            } else {
                data.append(char(0xFF));
                put32(data, std::uint32_t(peak.pass));
                data.append(char(0));
            }
            put16(data, peak.magnitude);
            put16(data, peak.bin);
            q = peak.pass;
        }
        put32(out, 0x60030040u + std::uint32_t(b));
        put32(out, std::uint32_t(data.size()));
        out += data;
        out.append(QByteArray((4 - data.size() % 4) % 4, '\0'));
    }
    const auto length = std::uint32_t(out.size() - 48);
    set32(out, 8, length);
    set32(out, 52, length);
    set32(out, 4, crc32(out, 8));
    return out;
}

} // namespace tarvio

#pragma once

// A few seconds of 16 kHz mono sound as the strongest spectral peaks in four
// bands, and their binary signature for the identification service. Pure;
// meant to run off the main thread.
#include <QByteArray>

#include <array>
#include <atomic>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace tarvio {

struct AudioFingerprint {
    struct Peak {
        std::int64_t pass = 0;       // analysis frame (hops of 128 samples)
        std::uint16_t magnitude = 0; // log-scaled
        std::uint16_t bin = 0;       // 1/64 steps of a 2048-point bin
        bool operator==(const Peak&) const = default;
    };

    static constexpr std::size_t minimumSamples = 16'000;
    static constexpr std::size_t maximumSamples = 192'000;

    std::int64_t sampleCount = 0;
    std::array<std::vector<Peak>, 4> bands;

    // Nothing for fewer than 1 s or more than 12 s of samples, or once
    // `cancelled` is set (checked before every hop).
    static std::optional<AudioFingerprint> generate(std::span<const std::int16_t> samples,
                                                    const std::atomic<bool>* cancelled = nullptr);
    std::size_t peakCount() const;
    QByteArray encoded() const;
    static std::uint32_t crc32(const QByteArray& bytes, qsizetype from = 0);
    // The band of a whole frequency in Hz, or -1.
    static int band(int hz);
    // The analysis window's coefficient i (0…2047).
    static float window(int i);
};

} // namespace tarvio

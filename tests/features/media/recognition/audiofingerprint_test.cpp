// The audio signature: its limits, the window, the peaks of a tone, the
// encoded form's header, sections, gaps, padding and checksum.
#include "features/media/recognition/audiofingerprint.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace tarvio;

namespace {

std::uint32_t word(const QByteArray& b, qsizetype at)
{
    std::uint32_t v = 0;
    for (int i = 3; i >= 0; --i)
        v = (v << 8) | std::uint8_t(b[at + i]);
    return v;
}

std::vector<std::int16_t> tone(std::size_t count, double hz, double amplitude = 12000)
{
    std::vector<std::int16_t> s(count);
    for (std::size_t i = 0; i < count; ++i)
        s[i] = std::int16_t(std::lround(amplitude * std::sin(2 * M_PI * hz * double(i) / 16000)));
    return s;
}

TEST(AudioFingerprintTest, AcceptsOneToTwelveSecondsAndStopsWhenCancelled)
{
    EXPECT_FALSE(AudioFingerprint::generate(std::vector<std::int16_t>(15'999)));
    EXPECT_TRUE(AudioFingerprint::generate(std::vector<std::int16_t>(16'000)));
    EXPECT_TRUE(AudioFingerprint::generate(std::vector<std::int16_t>(192'000)));
    EXPECT_FALSE(AudioFingerprint::generate(std::vector<std::int16_t>(192'001)));
    std::atomic<bool> cancelled = true;
    EXPECT_FALSE(AudioFingerprint::generate(std::vector<std::int16_t>(16'000), &cancelled));
}

TEST(AudioFingerprintTest, WindowIsTheRoundedHannTable)
{
    EXPECT_FLOAT_EQ(AudioFingerprint::window(0), 0.0000023508f);
    EXPECT_FLOAT_EQ(AudioFingerprint::window(2047), 0.0000023508f);
    EXPECT_FLOAT_EQ(AudioFingerprint::window(1), 0.0000094032f);
    EXPECT_FLOAT_EQ(AudioFingerprint::window(1023), 1.0f);
    EXPECT_FLOAT_EQ(AudioFingerprint::window(1024), 1.0f);
    EXPECT_FLOAT_EQ(AudioFingerprint::window(623), 0.66800f);
    EXPECT_FLOAT_EQ(AudioFingerprint::window(1424), 0.66800f);
    EXPECT_FLOAT_EQ(AudioFingerprint::window(744), 0.82732f);
    EXPECT_FLOAT_EQ(AudioFingerprint::window(1248), 0.88613f);
    for (int i = 0; i < 2048; ++i)
        ASSERT_FLOAT_EQ(AudioFingerprint::window(i), AudioFingerprint::window(2047 - i)) << i;
}

TEST(AudioFingerprintTest, SilenceGivesTheBareHeader)
{
    const auto f = AudioFingerprint::generate(std::vector<std::int16_t>(16'127));
    ASSERT_TRUE(f);
    EXPECT_EQ(f->sampleCount, 16'127);
    EXPECT_EQ(f->peakCount(), 0u);
    const QByteArray b = f->encoded();
    ASSERT_EQ(b.size(), 56);
    EXPECT_EQ(word(b, 0), 0xCAFE2580u);
    EXPECT_EQ(word(b, 8), 8u);
    EXPECT_EQ(word(b, 52), 8u);
    EXPECT_EQ(word(b, 12), 0x94119C00u);
    EXPECT_EQ(word(b, 28), 0x18000000u);
    EXPECT_EQ(word(b, 40), 19'967u);
    EXPECT_EQ(word(b, 44), 0x7C0000u);
    EXPECT_EQ(word(b, 48), 0x40000000u);
    EXPECT_EQ(word(b, 4), AudioFingerprint::crc32(b, 8));
}

TEST(AudioFingerprintTest, ChecksumIsZlibsAndCoversFromOffsetEight)
{
    EXPECT_EQ(AudioFingerprint::crc32("123456789"), 0xCBF43926u);
    EXPECT_EQ(AudioFingerprint::crc32(""), 0u);
    AudioFingerprint f;
    f.sampleCount = 16000;
    f.bands[1] = {{3, 7000, 8000}};
    QByteArray b = f.encoded();
    const std::uint32_t crc = word(b, 4);
    b[60] = char(b[60] ^ 1);
    EXPECT_NE(AudioFingerprint::crc32(b, 8), crc);
}

TEST(AudioFingerprintTest, SectionsCarryGapsAndPadding)
{
    AudioFingerprint f;
    f.sampleCount = 144'000;
    f.bands[0] = {{300, 7000, 2500}};
    f.bands[2] = {{254, 7001, 20000}, {254, 7002, 20100}, {600, 7003, 20200}, {601, 7004, 20300}};
    const QByteArray b = f.encoded();
    // Band 0: one peak after a long gap: 0xFF, the frame, 0x00, then 4 bytes; 10 bytes, 2 of padding.
    EXPECT_EQ(word(b, 56), 0x60030040u);
    EXPECT_EQ(word(b, 60), 10u);
    EXPECT_EQ(std::uint8_t(b[64]), 0xFF);
    EXPECT_EQ(word(b, 65), 300u);
    EXPECT_EQ(std::uint8_t(b[69]), 0);
    EXPECT_EQ(std::uint8_t(b[70]) | std::uint8_t(b[71]) << 8, 7000);
    // Band 2 starts on the next word: 254 fits in one byte.
    const qsizetype at = 64 + 12;
    EXPECT_EQ(word(b, at), 0x60030042u);
    EXPECT_EQ(word(b, at + 4), 5u + 5u + 10u + 5u);
    EXPECT_EQ(std::uint8_t(b[at + 8]), 254);
    EXPECT_EQ(std::uint8_t(b[at + 13]), 0) << "the same frame again";
    EXPECT_EQ(std::uint8_t(b[at + 18]), 0xFF) << "a gap of 346 frames";
    EXPECT_EQ(std::uint8_t(b[at + 28]), 1);
    EXPECT_EQ(b.size(), at + 8 + 25 + 3);
    EXPECT_EQ(word(b, 8), std::uint32_t(b.size() - 48));
    EXPECT_EQ(word(b, 52), std::uint32_t(b.size() - 48));
}

TEST(AudioFingerprintTest, BandsAndATonesPeaks)
{
    const struct {
        int hz, band;
    } bands[] = {{249, -1}, {250, 0}, {519, 0}, {520, 1}, {1449, 1}, {1450, 2}, {3499, 2}, {3500, 3}, {5500, 3}, {5501, -1}};
    for (const auto& c : bands)
        EXPECT_EQ(AudioFingerprint::band(c.hz), c.band) << c.hz;

    // A steady 1 kHz tone: its peaks lie near 1 kHz, in band 1, none before frame 0 or after the last.
    auto samples = tone(32'000, 1000);
    // A pulse every half second gives the time spreading something to pass.
    for (std::size_t i = 0; i < samples.size(); i += 8000)
        for (std::size_t j = i; j < std::min(samples.size(), i + 400); ++j)
            samples[j] = std::int16_t(samples[j] / 8);
    const auto f = AudioFingerprint::generate(samples);
    ASSERT_TRUE(f);
    for (std::size_t b = 0; b < 4; ++b)
        for (const auto& peak : f->bands[b]) {
            EXPECT_GE(peak.pass, 0);
            EXPECT_LE(peak.pass, 32'000 / 128 - 46);
            EXPECT_GE(peak.magnitude, 6167);
            if (b == 1)
                EXPECT_NEAR(peak.bin * 0.1220703125, 1000, 20);
        }
}

} // namespace

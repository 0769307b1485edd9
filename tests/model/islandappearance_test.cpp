#include "model/islandappearance.h"
#include "model/tarviosettings.h"

#include <gtest/gtest.h>

using namespace tarvio;

namespace {

struct HexCase {
    const char* name;
    const char* text;
    int rgb;
};

TEST(ColorFromHex, ReadsTheLowTwentyFourBits)
{
    const HexCase cases[] = {
        {"six digits", "#FF8000", 0xFF8000},
        {"lower case", "#0a84ff", 0x0A84FF},
        {"number sign alone", "#", 0x87E7D6},
        {"empty", "", 0x87E7D6},
        {"not hexadecimal", "#GG0000", 0x87E7D6},
        {"first character dropped whatever it is", "FF8000", 0x0F8000},
        {"eight digits keep RRGGBB", "#80FF8000", 0xFF8000},
        {"three digits", "#FFF", 0x000FFF},
        {"signed", "#+00FF00", 0x00FF00},
        {"negative is two's complement", "#-1", 0xFFFFFF},
        {"too large for 64 bits", "#1FFFFFFFFFFFFFFFF", 0x87E7D6},
        {"a prefix is no digit", "#0xFF", 0x87E7D6},
        {"white space is no digit", "# FF8000", 0x87E7D6},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const SrgbColor color = colorFromHex(QString::fromLatin1(c.text));
        EXPECT_NEAR(color.red, ((c.rgb >> 16) & 0xFF) / 255.0, 1e-9);
        EXPECT_NEAR(color.green, ((c.rgb >> 8) & 0xFF) / 255.0, 1e-9);
        EXPECT_NEAR(color.blue, (c.rgb & 0xFF) / 255.0, 1e-9);
        EXPECT_EQ(color.opacity, 1);
    }
    EXPECT_EQ(colorFromHex("#FF8000").name(), "#FF8000");
}

TEST(Appearance, AccentFontAndDirection)
{
    TarvioSettings s;
    s.accent = "#FF8000";
    EXPECT_EQ(accentColor(s).name(), "#FF8000");
    s.monochromeUI = true;
    EXPECT_EQ(accentColor(s), (SrgbColor{0.72, 0.72, 0.72, 1}));

    EXPECT_EQ(interfaceFontDesign("Rounded"), FontDesign::rounded);
    EXPECT_EQ(interfaceFontDesign("Serif"), FontDesign::serif);
    EXPECT_EQ(interfaceFontDesign("Monospaced"), FontDesign::monospaced);
    EXPECT_EQ(interfaceFontDesign("System"), FontDesign::standard);
    EXPECT_EQ(interfaceFontDesign("rounded"), FontDesign::standard);
    EXPECT_EQ(interfaceFontDesign("DejaVu Sans"), FontDesign::standard);

    EXPECT_EQ(contentDirection("ar"), Qt::RightToLeft);
    EXPECT_EQ(contentDirection("he"), Qt::LeftToRight);
    EXPECT_EQ(contentDirection("en"), Qt::LeftToRight);
}

} // namespace

#include "ui/typography.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace tarvio {
namespace {

using Design = InterfaceTypography::Design;

const FontFamilies kFamilies{QStringLiteral("Desk Sans"), QStringLiteral("Roundy"), QStringLiteral("serif"),
                             QStringLiteral("monospace")};

struct ScaleCase {
    const char* name;
    double scale;
    double expected;
};

class TypographyScale : public ::testing::TestWithParam<ScaleCase> {};

TEST_P(TypographyScale, EffectiveScaleIsClampedAndNonFiniteIsOne)
{
    const InterfaceTypography t{QStringLiteral("System"), GetParam().scale};
    EXPECT_DOUBLE_EQ(t.effectiveScale(), GetParam().expected);
    EXPECT_DOUBLE_EQ(t.scaledSize(10), 10 * GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TypographyScale,
    ::testing::Values(ScaleCase{"nan", std::numeric_limits<double>::quiet_NaN(), 1.0},
                      ScaleCase{"infinity", std::numeric_limits<double>::infinity(), 1.0},
                      ScaleCase{"minus_infinity", -std::numeric_limits<double>::infinity(), 1.0},
                      ScaleCase{"below_range", 0.5, 0.85}, ScaleCase{"above_range", 2.0, 1.3},
                      ScaleCase{"lower_bound", 0.85, 0.85}, ScaleCase{"inside", 1.1, 1.1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Typography, SizeIsNotRounded)
{
    const InterfaceTypography t{QStringLiteral("System"), 1.3};
    EXPECT_NEAR(t.scaledSize(13), 16.9, 1e-12);
}

struct StyleCase {
    const char* name;
    const char* style;
    Design requested;
    const char* family;
    bool fixed;
};

class TypographyStyle : public ::testing::TestWithParam<StyleCase> {};

TEST_P(TypographyStyle, ResolvesFamily)
{
    const auto& c = GetParam();
    const InterfaceTypography t{QString::fromLatin1(c.style), 1.0};
    const auto r = t.resolve(12, c.requested, kFamilies);
    EXPECT_EQ(r.family, QString::fromLatin1(c.family));
    EXPECT_EQ(r.fixedFamily, c.fixed);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TypographyStyle,
    ::testing::Values(StyleCase{"system_default", "System", Design::Default, "Desk Sans", false},
                      StyleCase{"system_keeps_callers_monospaced", "System", Design::Monospaced, "monospace", false},
                      StyleCase{"rounded_ignores_callers_design", "Rounded", Design::Monospaced, "Roundy", false},
                      StyleCase{"serif", "Serif", Design::Default, "serif", false},
                      StyleCase{"monospaced", "Monospaced", Design::Rounded, "monospace", false},
                      StyleCase{"lower_case_is_a_family", "rounded", Design::Default, "rounded", true},
                      StyleCase{"family_ignores_design", "Fancy Font", Design::Monospaced, "Fancy Font", true},
                      StyleCase{"missing_family_passed_on", "Gone Font 9", Design::Default, "Gone Font 9", true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Typography, DefaultValueIsSystemAtOne)
{
    const InterfaceTypography t;
    EXPECT_EQ(t.resolve(11, Design::Default, kFamilies), (InterfaceTypography::Resolved{"Desk Sans", 11, false}));
}

TEST(Typography, ChoicesPutBuiltInsFirstAndDropHandwritingAndDuplicates)
{
    const QStringList installed = {QStringLiteral("zeta"),    QStringLiteral("Marck Script"), QStringLiteral("Serif"),
                                   QStringLiteral("Font 10"), QStringLiteral("Alpha"),        QStringLiteral("font 9"),
                                   QStringLiteral("System"),  QStringLiteral("Beta")};
    const QStringList expected = {QStringLiteral("System"), QStringLiteral("Rounded"), QStringLiteral("Serif"),
                                  QStringLiteral("Monospaced"), QStringLiteral("Alpha"), QStringLiteral("Beta"),
                                  QStringLiteral("font 9"), QStringLiteral("Font 10"), QStringLiteral("zeta")};
    EXPECT_EQ(InterfaceTypography::choicesFrom(installed), expected);
}

TEST(Typography, PublishesOnlyRealChanges)
{
    Typography typography(kFamilies);
    int changes = 0;
    QObject::connect(&typography, &Typography::changed, [&] { ++changes; });
    typography.setScale(1.0);
    typography.setStyle(QStringLiteral("System"));
    EXPECT_EQ(changes, 0);
    typography.setScale(1.2);
    typography.setStyle(QStringLiteral("Serif"));
    EXPECT_EQ(changes, 2);
    typography.setScale(std::numeric_limits<double>::quiet_NaN());
    typography.setScale(std::numeric_limits<double>::quiet_NaN());
    EXPECT_EQ(changes, 3);
    EXPECT_DOUBLE_EQ(typography.effectiveScale(), 1.0);
}

TEST(Typography, FamiliesLeftToDetectAreTheDesktopsAtTheFirstFont)
{
    const FontFamilies desktop = FontFamilies::detect();
    Typography typography;
    EXPECT_EQ(typography.font(12).family(), desktop.system);
    EXPECT_EQ(typography.font(12, 400, Typography::Rounded).family(), desktop.rounded);
    EXPECT_EQ(typography.families().system, desktop.system);
}

} // namespace
} // namespace tarvio

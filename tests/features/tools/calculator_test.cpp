// The calculator engine on the lines users type, and the texts its view
// shows and commits.
#include "features/tools/calculator.h"

#include <gtest/gtest.h>
#include <cmath>

using namespace tarvio;

namespace {

struct Case {
    const char* name;
    const char* input;
    std::optional<double> value;
    double answer = 0;
};

class CalculatorTest : public testing::TestWithParam<Case> {};

TEST_P(CalculatorTest, Evaluates)
{
    const Case& c = GetParam();
    const auto value = Calculator(QString::fromUtf8(c.input), c.answer).evaluate();
    ASSERT_EQ(value.has_value(), c.value.has_value()) << c.input;
    if (c.value)
        EXPECT_DOUBLE_EQ(*value, *c.value) << c.input;
}

constexpr std::optional<double> invalid = std::nullopt;

INSTANTIATE_TEST_SUITE_P(
    Lines, CalculatorTest,
    testing::Values(Case{"percent_added", "200 + 10%", 220}, Case{"percent_taken", "200 - 10%", 180},
                    Case{"percent_twice", "100 - 10% - 10%", 81}, Case{"percent_of", "15% of 80", 12},
                    Case{"product_then_percent", "12 * 4.5 + 10%", 59.4}, Case{"percent_alone", "10%", 0.1},
                    Case{"percent_multiplied_first", "200 + 10% * 2", 200.2},
                    Case{"unary_minus_drops_percent", "200 + -10%", 199.9},
                    Case{"percent_of_percent", "50% + 50%", 0.75}, Case{"power", "2^10", 1024},
                    Case{"power_right_assoc", "2^3^2", 512}, Case{"minus_before_power", "-2^2", -4},
                    Case{"negative_exponent", "2^-1", 0.5}, Case{"sqrt", "sqrt(2)", 1.4142135623730951},
                    Case{"ln", "ln(10)", 2.302585092994046}, Case{"log", "log(1000)", 3},
                    Case{"pi_upper", "PI", 3.141592653589793}, Case{"pi_mixed", "Pi", 3.141592653589793},
                    Case{"pi_symbol", "π", 3.141592653589793}, Case{"sqrt_upper", "SQRT(4)", 2},
                    Case{"ans", "ans * 2", 42, 21}, Case{"ans_initial", "ans", 0},
                    Case{"decimal_comma", "1,5 + 1", 2.5}, Case{"comma_is_no_grouping", "1,000 + 1", 2},
                    Case{"times_divide_signs", "3 × 4 ÷ 2", 6}, Case{"trailing_point", "5. + 1", 6},
                    Case{"leading_point", ".5 * 2", 1},
                    Case{"cm_to_in", "12 cm to in", 4.724409448818897},
                    Case{"cm_in_ft", "30cm in ft", 0.9842519685039369}, Case{"in_in_cm", "5 in in cm", 12.7},
                    Case{"mi_to_km", "1 mi to km", 1.609344}, Case{"lb_to_oz", "1 lb to oz", 16},
                    Case{"f_to_c", "90f to c", 32.22222222222223}, Case{"k_to_c", "0 k to c", -273.15},
                    Case{"c_to_f", "100 c to f", 212}, Case{"negative_amount", "-40 c to f", -40},
                    Case{"conversion_without_target", "12cm to", invalid},
                    Case{"families_differ", "12 kg to m", invalid}, Case{"divide_by_zero", "10 / 0", invalid},
                    Case{"sqrt_negative", "sqrt(-1)", invalid}, Case{"implicit_product", "2pi", invalid},
                    Case{"function_without_parens", "sqrt 4", invalid},
                    Case{"unclosed_paren", "(1+2", invalid}, Case{"exponent_notation", "1e5", invalid},
                    Case{"empty", "", invalid}, Case{"two_points", "1.2.3", invalid},
                    Case{"lone_point", ".", invalid}, Case{"overflowing_power", "10^400", invalid},
                    Case{"leftover", "1 2x", invalid}, Case{"arabic_digit", "٣ + 1", invalid}),
    [](const testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

TEST(CalculatorLimit, CountsCharactersAfterSpacesGo)
{
    EXPECT_FALSE(Calculator(QString(201, QLatin1Char('1')), 0).evaluate()) << "201 digits";
    EXPECT_TRUE(Calculator(QString(200, QLatin1Char('1')) + QString(500, QLatin1Char(' ')), 0).evaluate());
    // A flag is one user-perceived character though it is four code units.
    const QString flags = QString::fromUtf8("🇫🇷").repeated(150);
    EXPECT_EQ(Calculator(flags, 0).tokens().size(), 150);
}

TEST(CalculatorTexts, DisplayFollowsTheLocaleCommitStaysReadable)
{
    EXPECT_EQ(calculatorDisplayText(1.0 / 3, QStringLiteral("en_US")), QStringLiteral("0.333333333333"));
    EXPECT_EQ(calculatorDisplayText(1234.5, QStringLiteral("de_DE")), QStringLiteral("1.234,5"));
    EXPECT_EQ(calculatorDisplayText(220, QStringLiteral("en_US")), QStringLiteral("220"));

    const struct {
        double value;
        const char* text;
    } commits[] = {{1234.5, "1234.5"}, {1.0 / 3, "0.333333333333"}, {-4, "-4"}, {1e20, "100000000000000000000"},
                   {1.5e-7, "0.00000015"}, {1e-250, "ans"}};
    for (const auto& c : commits) {
        const QString text = calculatorCommitText(c.value);
        EXPECT_EQ(text, QString::fromLatin1(c.text)) << c.value;
        // The committed line is valid input again and means about the same.
        const auto back = Calculator(text, c.value).evaluate();
        ASSERT_TRUE(back) << text.toStdString();
        EXPECT_NEAR(*back, c.value, std::abs(c.value) * 1e-11);
    }
}

} // namespace

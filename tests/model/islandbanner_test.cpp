#include "model/islandbanner.h"

#include <gtest/gtest.h>

#include <optional>

using namespace tarvio;

namespace {

struct InkCase {
    const char* name;
    std::optional<QString> hex;
    bool dark;
};

TEST(BannerInk, DarkOverBrightSampledColours)
{
    const InkCase cases[] = {
        {"none", std::nullopt, false},
        {"empty", QString(), false},
        {"lone number sign", QString("#"), false},
        {"two number signs", QString("##"), false},
        {"white", QString("#FFFFFF"), true},
        {"black", QString("#000000"), false},
        {"red", QString("FF0000"), false},
        {"green", QString("00FF00"), true},
        {"yellow", QString("FFFF00"), true},
        {"top byte ignored", QString("80FFFFFF"), true},
        {"more than 32 bits", QString("1FFFFFFFF"), false},
        {"x is no digit", QString("0xFFFFFF"), false},
        {"signs on both ends", QString("##ABCDEF##"), true},
        {"plus sign", QString("+FFFFFF"), true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(sampledColorNeedsDarkInk(c.hex), c.dark);
    }
}

TEST(BannerRecord, EveryBannerHasItsOwnIdentity)
{
    IslandBanner a;
    a.title = "Copied";
    IslandBanner b = IslandBanner{};
    b.title = "Copied";
    EXPECT_NE(a.id, b.id);
    EXPECT_FALSE(a.toVariantMap().contains("replacingActivityWidth"));
}

} // namespace

#include "platform/linux/pasteboardtypes.h"
#include "platform/pasteboard.h"

#include <gtest/gtest.h>

using namespace tarvio;

namespace {

struct OfferCase {
    const char* name;
    QStringList offered;
    std::optional<QByteArray> hint;
    QStringList types;
};

class PasteboardOfferTest : public ::testing::TestWithParam<OfferCase> {};

TEST_P(PasteboardOfferTest, MapsTargetsToTypes)
{
    const auto& c = GetParam();
    EXPECT_EQ(pasteboardTypesForOffer(c.offered, c.hint), c.types);
}

INSTANTIATE_TEST_SUITE_P(
    Offers, PasteboardOfferTest,
    ::testing::Values(
        OfferCase{"plain_text_targets_collapse", {"TARGETS", "TIMESTAMP", "UTF8_STRING", "text/plain", "STRING"}, {},
                  {PasteboardType::plainText}},
        OfferCase{"image_and_text_keep_order", {"image/png", "text/plain;charset=utf-8", "image/tiff"}, {},
                  {PasteboardType::png, PasteboardType::plainText, PasteboardType::tiff}},
        OfferCase{"uri_list_is_file_url", {"text/uri-list", "x-special/gnome-copied-files"}, {},
                  {PasteboardType::fileUrl, "x-special/gnome-copied-files"}},
        OfferCase{"secret_hint_conceals", {"text/plain", "x-kde-passwordManagerHint"}, QByteArray("secret"),
                  {PasteboardType::plainText, PasteboardType::concealed}},
        OfferCase{"other_hint_value_does_not_conceal", {"text/plain", "x-kde-passwordManagerHint"}, QByteArray("public"),
                  {PasteboardType::plainText}},
        OfferCase{"empty_offer", {}, {}, {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PasteboardTypesTest, TextTargetsPreferUtf8AndSkipLatin1)
{
    EXPECT_EQ(targetsForPasteboardType(PasteboardType::plainText, {"STRING", "UTF8_STRING", "text/plain;charset=utf-8"}),
              QStringList({"text/plain;charset=utf-8", "UTF8_STRING"}));
    EXPECT_TRUE(targetsForPasteboardType(PasteboardType::plainText, {"STRING", "TEXT"}).isEmpty());
    EXPECT_EQ(targetsForPasteboardType(PasteboardType::png, {"text/plain", "image/png"}), QStringList({"image/png"}));
}

TEST(PasteboardTypesTest, WrittenMimeTypesRoundTrip)
{
    for (const QString& t : {PasteboardType::png, PasteboardType::tiff, PasteboardType::plainText, PasteboardType::fileUrl}) {
        SCOPED_TRACE(t.toStdString());
        EXPECT_EQ(pasteboardTypeForMime(mimeForPasteboardType(t)), t);
    }
}

} // namespace

#include "features/clipboard/clipboardlinks.h"

#include <gtest/gtest.h>

using namespace tarvio;

namespace {

struct CleanCase {
    const char* name;
    const char* text;
    const char* cleaned; // nullptr: nothing to offer
};

class LinkCleanerTest : public ::testing::TestWithParam<CleanCase> {};

TEST_P(LinkCleanerTest, Cleans)
{
    const auto got = ClipboardLinkCleaner::clean(QString::fromUtf8(GetParam().text));
    if (!GetParam().cleaned)
        EXPECT_FALSE(got) << got->toStdString();
    else
        EXPECT_EQ(got, QString::fromUtf8(GetParam().cleaned));
}

INSTANTIATE_TEST_SUITE_P(
    Links, LinkCleanerTest,
    ::testing::Values(
        CleanCase{"trimmedFirst", "  https://example.com/a?utm_source=x&page=2\n", "https://example.com/a?page=2"},
        CleanCase{"onlyTrackingDropsTheQuery", "https://example.com/a?utm_source=x&utm_medium=y", "https://example.com/a"},
        CleanCase{"namesInAnyCase", "https://example.com/?UTM_Source=x&FBCLID=1&q=a", "https://example.com/?q=a"},
        CleanCase{"encodedName", "https://example.com/?utm%5Fsource=x&q=a", "https://example.com/?q=a"},
        CleanCase{"everySetName", "http://example.com/?gclid=1&msclkid=2&_hsenc=3&s_cid=4&igsh=5&keep=6",
                  "http://example.com/?keep=6"},
        CleanCase{"nothingToRemove", "https://example.com/?page=2&q=a", nullptr},
        CleanCase{"noQuery", "https://example.com/path", nullptr},
        CleanCase{"emptyQuery", "https://example.com/path?", nullptr},
        CleanCase{"siOnTheVideoSite", "https://www.youtube.com/watch?v=abc&si=XYZ", "https://www.youtube.com/watch?v=abc"},
        CleanCase{"siOnTheBareDomain", "https://youtube.com/watch?v=abc&si=XYZ", "https://youtube.com/watch?v=abc"},
        CleanCase{"siOnMobile", "https://m.youtube.com/watch?si=XYZ&v=abc", "https://m.youtube.com/watch?v=abc"},
        CleanCase{"siOnTheShortDomain", "https://youtu.be/abc?si=XYZ", "https://youtu.be/abc"},
        CleanCase{"siInUpperCaseHost", "https://WWW.YouTube.com/watch?v=a&SI=1", "https://WWW.YouTube.com/watch?v=a"},
        CleanCase{"siKeptElsewhere", "https://example.com/?si=1", nullptr},
        CleanCase{"siKeptOnALookalike", "https://notyoutube.com/?si=1", nullptr},
        CleanCase{"hostCaseAndFragmentKept", "https://Example.COM/Path?utm_source=x&b=%2F#Frag?utm_x=1",
                  "https://Example.COM/Path?b=%2F#Frag?utm_x=1"},
        CleanCase{"keptItemsAsCopied", "https://example.com/?q=a+b&utm_id=1&x=%E2%9C%93&flag",
                  "https://example.com/?q=a+b&x=%E2%9C%93&flag"},
        CleanCase{"portKept", "https://example.com:8443/?fbclid=1", "https://example.com:8443/"},
        CleanCase{"mailto", "mailto:a@example.com?utm_source=x", nullptr},
        CleanCase{"ftp", "ftp://example.com/?utm_source=x", nullptr},
        CleanCase{"noScheme", "example.com/?utm_source=x", nullptr},
        CleanCase{"userInfo", "https://user:pw@example.com/?utm_source=x", nullptr},
        CleanCase{"userOnly", "https://user@example.com/?utm_source=x", nullptr},
        CleanCase{"queryOnlyInFragment", "https://example.com/#a?utm_source=x", nullptr},
        CleanCase{"plainText", "not a link at all", nullptr}),
    [](const auto& info) { return std::string(info.param.name); });

struct SearchCase {
    const char* name;
    const char* text;
    const char* query;
    bool matches;
};

class ClipboardSearchTest : public ::testing::TestWithParam<SearchCase> {};

TEST_P(ClipboardSearchTest, Matches)
{
    EXPECT_EQ(ClipboardSearch::matches(QString::fromUtf8(GetParam().text), QString::fromUtf8(GetParam().query)),
              GetParam().matches);
}

INSTANTIATE_TEST_SUITE_P(
    Search, ClipboardSearchTest,
    ::testing::Values(SearchCase{"emptyQueryMatchesAll", "anything", "", true},
                      SearchCase{"caseIgnored", "Quarterly Report", "REPORT", true},
                      SearchCase{"sharpSFoldsToSS", "Hauptstraße", "STRASSE", true},
                      SearchCase{"ssFindsSharpS", "STRASSE", "straße", true},
                      SearchCase{"greekFinalSigma", "ΟΔΟΣ", "οδος", true},
                      SearchCase{"spacesNotTrimmed", "two words", " ", true},
                      SearchCase{"spacesMustBeThere", "oneword", " ", false},
                      SearchCase{"secondLineOfSearchableText", "text\nImage 14:05:09\nEditor", "editor", true},
                      SearchCase{"absent", "alpha", "beta", false}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace

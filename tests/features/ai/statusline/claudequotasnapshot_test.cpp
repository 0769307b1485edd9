#include "features/ai/statusline/claudequota.h"
#include "features/ai/statusline/jsonnumber.h"
#include "tests/support/tempfolder.h"

#include <nlohmann/json.hpp>

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>
#include <sys/stat.h>

using namespace tarvio;
using nlohmann::json;

namespace {

constexpr double kNow = 1'800'000'000;

std::string statusJson(const json& rateLimits)
{
    return json {{"model", {{"id", "x"}}}, {"rate_limits", rateLimits}}.dump();
}

json bucket(json used, json resets)
{
    return json {{"used_percentage", std::move(used)}, {"resets_at", std::move(resets)}};
}

} // namespace

// --- the whole-number reader -------------------------------------------------

struct WholeCase {
    const char* name;
    const char* json; // nullptr: no value
    std::optional<std::int64_t> expected;
};

class NonnegativeWholeTest : public ::testing::TestWithParam<WholeCase> {};

TEST_P(NonnegativeWholeTest, ReadsOnlyWholeNonNegativeNumbers)
{
    const auto& c = GetParam();
    if (!c.json) {
        EXPECT_EQ(nonnegativeWhole(nullptr), c.expected);
        return;
    }
    const json value = json::parse(c.json);
    EXPECT_EQ(nonnegativeWhole(&value), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Values, NonnegativeWholeTest,
    ::testing::Values(WholeCase {"missing", nullptr, std::nullopt}, WholeCase {"integer", "12", 12},
        WholeCase {"wholeFloat", "12.0", 12}, WholeCase {"fraction", "12.5", std::nullopt},
        WholeCase {"zero", "0", 0}, WholeCase {"negative", "-1", std::nullopt},
        WholeCase {"text", "\"12\"", std::nullopt}, WholeCase {"boolean", "true", std::nullopt},
        WholeCase {"null", "null", std::nullopt},
        // 2^63 - 1 is 2^63 as a double, so it is refused like 2^63.
        WholeCase {"int64Max", "9223372036854775807", std::nullopt},
        WholeCase {"twoToThe63", "9223372036854775808", std::nullopt},
        WholeCase {"belowTwoToThe63", "9223372036854774784", 9223372036854774784LL},
        WholeCase {"hugeFloat", "1e300", std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

// --- the shared window record ------------------------------------------------

TEST(AIQuotaWindowTest, IdentityAndCycleKeys)
{
    AIQuotaWindow w {"ChatGPT Work / Codex", "codex", "primary", 50, 300, quotaInstant(1000.9)};
    EXPECT_EQ(w.id(), "ChatGPT Work / Codex:codex:primary");
    EXPECT_EQ(w.cycle(), "ChatGPT Work / Codex:codex:primary:1000");
    w.resetsAt = quotaInstant(-1.5);
    EXPECT_EQ(w.cycle(), "ChatGPT Work / Codex:codex:primary:-1");
    w.resetsAt = quotaInstant(1e300);
    EXPECT_EQ(w.cycle(), std::nullopt);
}

TEST(AIQuotaWindowTest, DecodingRequiresEveryMemberWithItsType)
{
    const json good = {{"provider", "Claude"}, {"bucket", "claude"}, {"kind", "five_hour"}, {"usedPercent", 42.5},
        {"minutes", 300}, {"resetsAt", 1800000060.25}};
    const auto w = good.get<AIQuotaWindow>();
    EXPECT_EQ(w, (AIQuotaWindow {"Claude", "claude", "five_hour", 42.5, 300, quotaInstant(1800000060.25)}));
    EXPECT_EQ(json(w), good);

    const std::pair<const char*, json> broken[] = {
        {"minutes", 300.5}, {"minutes", "300"}, {"usedPercent", true}, {"provider", 1}, {"resetsAt", "soon"}};
    for (const auto& [key, value] : broken) {
        SCOPED_TRACE(std::string(key) + " = " + value.dump());
        json j = good;
        j[key] = value;
        EXPECT_THROW(j.get<AIQuotaWindow>(), json::exception);
    }
    json missing = good;
    missing.erase("provider");
    EXPECT_THROW(missing.get<AIQuotaWindow>(), json::exception);
}

// --- parse ---------------------------------------------------------------------

struct ParseCase {
    const char* name;
    json rateLimits;
    std::vector<std::string> kinds; // accepted windows, in order
};

class ClaudeQuotaParseTest : public ::testing::TestWithParam<ParseCase> {};

TEST_P(ClaudeQuotaParseTest, AcceptsOnlyUsableWindows)
{
    const auto& c = GetParam();
    const auto result = ClaudeQuotaSnapshot::parse(statusJson(c.rateLimits), quotaInstant(kNow));
    ASSERT_TRUE(result) << result.failure().description;
    EXPECT_EQ(secondsSince1970(result->observedAt), kNow);
    std::vector<std::string> kinds;
    for (const auto& w : result->windows)
        kinds.push_back(w.kind);
    EXPECT_EQ(kinds, c.kinds);
}

const double kHour = kNow + 3600;
const double kEightDays = kNow + 691200;

INSTANTIATE_TEST_SUITE_P(Buckets, ClaudeQuotaParseTest,
    ::testing::Values(
        ParseCase {"bothValid", {{"five_hour", bucket(10, kHour)}, {"seven_day", bucket(20, kHour)}}, {"five_hour", "seven_day"}},
        ParseCase {"hundredPercent", {{"five_hour", bucket(100, kNow + 60)}}, {"five_hour"}},
        ParseCase {"overHundred", {{"five_hour", bucket(100.5, kHour)}}, {}},
        ParseCase {"negativePercent", {{"five_hour", bucket(-1, kHour)}}, {}},
        ParseCase {"booleanPercent", {{"five_hour", bucket(true, kHour)}}, {}},
        ParseCase {"percentAsText", {{"five_hour", bucket("42", kHour)}}, {}},
        ParseCase {"fractionalReset", {{"five_hour", bucket(10, kHour + 0.5)}}, {}},
        ParseCase {"resetAsText", {{"five_hour", bucket(10, "1800003600")}}, {}},
        ParseCase {"missingReset", {{"five_hour", {{"used_percentage", 10}}}}, {}},
        ParseCase {"resetExactlyNow", {{"five_hour", bucket(10, kNow)}}, {}},
        ParseCase {"resetEightDaysAhead", {{"seven_day", bucket(10, kEightDays)}}, {"seven_day"}},
        ParseCase {"resetPastEightDays", {{"seven_day", bucket(10, kEightDays + 1)}}, {}},
        ParseCase {"onlySevenDay", {{"five_hour", bucket(101, kHour)}, {"seven_day", bucket(20, kHour)}}, {"seven_day"}},
        // Every member of "rate_limits" must be an object, or none is read.
        ParseCase {"nullMember", {{"five_hour", nullptr}, {"seven_day", bucket(20, kHour)}}, {}},
        ParseCase {"unknownMembersIgnored", {{"other", {{"x", 1}}}, {"seven_day", bucket(20, kHour)}}, {"seven_day"}},
        ParseCase {"rateLimitsNotObject", json::array({1}), {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ClaudeQuotaSnapshotTest, WindowCarriesTheClaudeValues)
{
    const auto r = ClaudeQuotaSnapshot::parse(statusJson({{"seven_day", bucket(12.5, kHour)}}), quotaInstant(kNow));
    ASSERT_TRUE(r);
    ASSERT_EQ(r->windows.size(), 1u);
    EXPECT_EQ(r->windows[0], (AIQuotaWindow {"Claude", "claude", "seven_day", 12.5, 10080, quotaInstant(kHour)}));
}

TEST(ClaudeQuotaSnapshotTest, RejectsInputThatIsNoObject)
{
    const auto now = quotaInstant(kNow);
    EXPECT_TRUE(ClaudeQuotaSnapshot::parse("[1,2]", now).failure().is(ClaudeQuotaError::invalidInput));
    EXPECT_EQ(ClaudeQuotaSnapshot::parse("not json", now).failure().kind, ClaudeQuotaFailure::Kind::json);
    EXPECT_EQ(ClaudeQuotaSnapshot::parse("", now).failure().kind, ClaudeQuotaFailure::Kind::json);
    EXPECT_TRUE(ClaudeQuotaSnapshot::parse("{}", now));
    const std::string tooLong = "{\"a\":\"" + std::string(ClaudeQuotaSnapshot::maximumInputBytes, 'x') + "\"}";
    EXPECT_TRUE(ClaudeQuotaSnapshot::parse(tooLong, now).failure().is(ClaudeQuotaError::invalidInput));
    // Deep nesting under the size limit is refused before any tree is built.
    const std::string deep = "{\"a\":" + std::string(100000, '[') + std::string(100000, ']') + "}";
    EXPECT_EQ(ClaudeQuotaSnapshot::parse(deep, now).failure().kind, ClaudeQuotaFailure::Kind::json);
}

// --- freshness -------------------------------------------------------------------

TEST(ClaudeQuotaSnapshotTest, AvailableWindowsFollowTheFreshnessRule)
{
    ClaudeQuotaSnapshot s;
    s.observedAt = quotaInstant(kNow);
    s.windows = {{"Claude", "claude", "five_hour", 10, 300, quotaInstant(kNow + 400)},
        {"Claude", "claude", "seven_day", 20, 10080, quotaInstant(kNow + 100)}};
    const struct {
        const char* name;
        double at;
        std::size_t count;
    } cases[] = {
        {"observedJustNow", kNow, 2},
        {"exactly300SecondsOld", kNow + 300, 1}, // the seven-day reset has passed
        {"301SecondsOld", kNow + 301, 0},
        {"observed30SecondsAhead", kNow - 30, 2},
        {"observed31SecondsAhead", kNow - 31, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(s.availableWindows(quotaInstant(c.at)).size(), c.count);
    }
    EXPECT_EQ(s.availableWindows(quotaInstant(kNow + 300)).front().kind, "five_hour");
}

// --- the quota file ----------------------------------------------------------------

class ClaudeQuotaFileTest : public ::testing::Test {
protected:
    test::TempFolder home;
    ClaudeQuotaConnection connection = ClaudeQuotaConnection::forHome(home.path().toStdString(), "/bin/true");

    QString snapshotFile() const { return QString::fromStdString(connection.snapshotPath()); }
    void writeRaw(const QByteArray& bytes) const
    {
        home.write(QStringLiteral(".local/share/Tarvio/AIQuota/claude.json"), bytes);
    }
    static json windowJson(const char* provider, const char* kind, std::int64_t minutes, double used = 10)
    {
        return {{"provider", provider}, {"bucket", "claude"}, {"kind", kind}, {"usedPercent", used}, {"minutes", minutes},
            {"resetsAt", kHour}};
    }
};

TEST_F(ClaudeQuotaFileTest, WriteThenReadRoundTripsPrivately)
{
    EXPECT_FALSE(connection.read().value().has_value()); // no file: nothing, no failure

    const auto parsed = ClaudeQuotaSnapshot::parse(statusJson({{"five_hour", bucket(42.4, kHour)}}), quotaInstant(kNow + 0.125));
    ASSERT_TRUE(parsed);
    ASSERT_FALSE(connection.write(parsed.value()));
    EXPECT_EQ(test::modeOf(QString::fromStdString(connection.directory)), 0700);
    // An older file with looser permissions is replaced by a private one.
    ::chmod(snapshotFile().toLocal8Bit().constData(), 0644);
    ASSERT_FALSE(connection.write(parsed.value()));

    EXPECT_EQ(test::modeOf(snapshotFile()), 0600);
    const auto back = connection.read();
    ASSERT_TRUE(back) << back.failure().description;
    EXPECT_EQ(back.value(), parsed.value());
    EXPECT_EQ(QDir(QString::fromStdString(connection.directory)).entryList(QDir::Files | QDir::Hidden).size(), 1);
}

TEST_F(ClaudeQuotaFileTest, ReadValidatesWindows)
{
    const struct {
        const char* name;
        json windows;
    } bad[] = {
        {"minutes301", json::array({windowJson("Claude", "five_hour", 301)})},
        {"fiveHourWithSevenDayMinutes", json::array({windowJson("Claude", "five_hour", 10080)})},
        {"lowerCaseProvider", json::array({windowJson("claude", "five_hour", 300)})},
        {"percentOver100", json::array({windowJson("Claude", "five_hour", 300, 100.5)})},
        {"threeWindows", json::array({windowJson("Claude", "five_hour", 300), windowJson("Claude", "seven_day", 10080),
                             windowJson("Claude", "seven_day", 10080)})},
    };
    for (const auto& c : bad) {
        SCOPED_TRACE(c.name);
        writeRaw(QByteArray::fromStdString(json {{"observedAt", kNow}, {"windows", c.windows}}.dump()));
        const auto r = connection.read();
        ASSERT_FALSE(r);
        EXPECT_TRUE(r.failure().is(ClaudeQuotaError::invalidInput));
    }
    writeRaw(QByteArray::fromStdString(
        json {{"observedAt", kNow}, {"windows", {windowJson("Claude", "five_hour", 300), windowJson("Claude", "seven_day", 10080)}}}
            .dump()));
    EXPECT_TRUE(connection.read());
}

TEST_F(ClaudeQuotaFileTest, ReadSizeLimit)
{
    // A valid snapshot padded with spaces to the exact size.
    const std::string body = json {{"observedAt", kNow}, {"windows", json::array()}}.dump();
    const auto padded = [&](std::size_t size) { return QByteArray::fromStdString(body + std::string(size - body.size(), ' ')); };

    writeRaw(padded(16384));
    const auto atLimit = connection.read();
    ASSERT_TRUE(atLimit) << atLimit.failure().description;
    EXPECT_TRUE(atLimit.value().has_value());

    // Over the limit it is refused without being decoded (a decoding error
    // would be a JSON failure instead).
    writeRaw(QByteArray(16385, '{'));
    EXPECT_TRUE(connection.read().failure().is(ClaudeQuotaError::invalidInput));
}

TEST_F(ClaudeQuotaFileTest, DamagedFileIsADecodingFailure)
{
    writeRaw("{\"observedAt\": 1, \"windows\": [{\"provider\": \"Claude\"}]}");
    EXPECT_EQ(connection.read().failure().kind, ClaudeQuotaFailure::Kind::json);
    writeRaw("{\"observedAt\": 1");
    EXPECT_EQ(connection.read().failure().kind, ClaudeQuotaFailure::Kind::json);
    writeRaw(QByteArray::fromStdString("{\"observedAt\": 1, \"x\": " + std::string(5000, '[') + std::string(5000, ']') + "}"));
    EXPECT_EQ(connection.read().failure().kind, ClaudeQuotaFailure::Kind::json);
}

TEST_F(ClaudeQuotaFileTest, WriteFailsWhenTheFolderCannotBeCreated)
{
    home.write(QStringLiteral(".local/share/Tarvio"), "a file where the folder belongs");
    ClaudeQuotaSnapshot s;
    const auto failure = connection.write(s);
    ASSERT_TRUE(failure);
    EXPECT_EQ(failure->kind, ClaudeQuotaFailure::Kind::fileSystem);
}

// The translation client: validation limits, the exact request bytes, the
// decoding of answers, the preferred target; the workbench on the fake clock.
#include "features/tools/translateworkbench.h"
#include "features/tools/translation.h"

#include "platform/fake/fakeclock.h"
#include "platform/fake/fakehttptransport.h"
#include "platform/fake/memorydefaults.h"

#include <QUrlQuery>
#include <gtest/gtest.h>

using namespace tarvio;

namespace {

TextTranslationRequest req(const QString& text, const char* source = "auto", const char* target = "fr")
{
    return {text, QString::fromLatin1(source), QString::fromLatin1(target)};
}

TEST(TranslationClient, ValidatesCharactersBytesAndLanguages)
{
    const QString emoji = QString::fromUtf8("👨‍👩‍👧‍👦"); // one character, 25 UTF-8 bytes
    const struct {
        const char* name;
        TextTranslationRequest request;
        bool ok;
    } cases[] = {
        {"blank", req(QStringLiteral(" \n\t ")), false},
        {"5000_with_leading_spaces", req(QStringLiteral("  ") + QString(4998, QLatin1Char('a'))), true},
        {"5001", req(QString(5001, QLatin1Char('a'))), false},
        {"64001_bytes", req(emoji.repeated(2560) + QStringLiteral("a")), false},
        {"64000_bytes", req(emoji.repeated(2560)), true},
        {"target_auto", req(QStringLiteral("x"), "auto", "auto"), false},
        {"source_upper", req(QStringLiteral("x"), "EN", "fr"), false},
        {"listed_pair", req(QStringLiteral("x"), "zh-TW", "en"), true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TextTranslationClient::request(c.request).has_value(), c.ok) << c.name;
}

TEST(TranslationClient, BuildsTheExactFormRequest)
{
    const auto http = TextTranslationClient::request(req(QStringLiteral("a+b c&d=e%f")), QStringLiteral("https://t.test"));
    ASSERT_TRUE(http);
    EXPECT_EQ(http->url, QUrl(QStringLiteral("https://t.test/translate_a/single")));
    EXPECT_EQ(http->method, QByteArray("POST"));
    EXPECT_EQ(http->timeoutMs, 20'000);
    ASSERT_EQ(http->headers.size(), 2u);
    EXPECT_EQ(http->headers[0].second, QByteArray("application/x-www-form-urlencoded; charset=utf-8"));
    EXPECT_EQ(http->headers[1].second, QByteArray("application/json"));
    EXPECT_EQ(http->body, QByteArray("client=gtx&sl=auto&tl=fr&dt=t&dj=1&q=a%2Bb%20c%26d=e%25f"));
    // A form decoder reads the text back unchanged.
    const QUrlQuery form(QString::fromLatin1(http->body));
    EXPECT_EQ(form.queryItemValue(QStringLiteral("q"), QUrl::FullyDecoded), QStringLiteral("a+b c&d=e%f"));
}

TEST(TranslationClient, DecodesOnlyTheExpectedAnswer)
{
    const auto error = [](const TextTranslationOutcome& o) {
        return std::holds_alternative<TextTranslationError>(o) ? int(std::get<TextTranslationError>(o)) : -1;
    };
    const int unavailable = int(TextTranslationError::unavailable);
    const int invalid = int(TextTranslationError::invalidResponse);
    const struct {
        const char* name;
        int status;
        QByteArray body;
        int error; // -1: decoded
    } cases[] = {
        {"redirect", 302, R"({"sentences":[{"trans":"x"}]})", unavailable},
        {"rate_limited", 429, "", unavailable},
        {"server_error", 500, "", unavailable},
        {"empty_object", 200, "{}", invalid},
        {"empty_sentences", 200, R"({"sentences":[]})", invalid},
        {"sentence_without_trans", 200, R"({"sentences":[{"trans":"a"},{"orig":"b"}]})", invalid},
        {"not_an_object", 200, "[1]", invalid},
        {"empty_translation", 200, R"({"sentences":[{"trans":""}]})", invalid},
        {"too_large", 200, QByteArray(1'000'001, ' '), invalid},
        {"deep", 200, QByteArray(5000, '[') + QByteArray(5000, ']'), invalid},
        {"two_sentences", 200, R"({"sentences":[{"trans":"a"},{"trans":"b"}]})", -1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(error(TextTranslationClient::decode(c.body, c.status)), c.error) << c.name;

    const auto ok = TextTranslationClient::decode(R"({"sentences":[{"trans":"a"},{"trans":"b"}],"src":"de"})", 200);
    EXPECT_EQ(std::get<TextTranslationResult>(ok), (TextTranslationResult{QStringLiteral("ab"), QStringLiteral("de")}));
    for (const char* src : {R"("auto")", R"("xx")", "3"}) {
        const QByteArray body = QByteArray(R"({"sentences":[{"trans":"a"}],"src":)") + src + "}";
        EXPECT_EQ(std::get<TextTranslationResult>(TextTranslationClient::decode(body, 200)).source, std::nullopt) << src;
    }
}

TEST(TranslationLanguages, NamesAndPreferredTargets)
{
    EXPECT_EQ(TranslationLanguage::all().size(), 32);
    EXPECT_EQ(TranslationLanguage::nameOf(QStringLiteral("auto")), QStringLiteral("auto"));
    EXPECT_EQ(TranslationLanguage::nameOf(QStringLiteral("zh-TW")), QStringLiteral("Chinese (Traditional)"));
    const struct {
        const char* tag;
        const char* id;
    } cases[] = {{"en-US", "en"},       {"pt_BR", "pt"},       {"zh-Hans-CN", "zh-CN"}, {"zh-Hant-TW", "zh-TW"},
                 {"zh-HK", "zh-TW"},    {"nb-NO", "en"},       {"zh", "zh-CN"},         {"zh-MO", "zh-CN"},
                 {"", "en"},            {"ru-RU", "ru"}};
    for (const auto& c : cases)
        EXPECT_EQ(TranslationLanguage::preferred(QString::fromLatin1(c.tag)), QString::fromLatin1(c.id)) << c.tag;
}

class WorkbenchTest : public testing::Test {
protected:
    std::unique_ptr<TranslateWorkbench> make(const char* preferred = "en-US")
    {
        return std::make_unique<TranslateWorkbench>(
            clock, defaults, QString::fromLatin1(preferred), 0.55,
            [this](const TextTranslationRequest& r, std::function<void(TextTranslationOutcome)> done) {
                sent << r.text;
                return TextTranslationClient::translate(http, r, std::move(done));
            });
    }
    bool answer(const char* trans, const char* src = "en")
    {
        return http.reply(200, QByteArray(R"({"sentences":[{"trans":")") + trans + R"("}],"src":")" + src + "\"}");
    }
    FakeClock clock;
    MemoryDefaults defaults;
    FakeHttpTransport http;
    QStringList sent;
};

TEST_F(WorkbenchTest, DebouncesTypingIntoOneRequestAndDropsLateAnswers)
{
    auto wb = make();
    for (const char* text : {"h", "he", "hel"}) {
        wb->setInput(QString::fromLatin1(text));
        wb->schedule(false);
        clock.advance(0.3);
    }
    EXPECT_TRUE(sent.isEmpty());
    clock.advance(0.26);
    EXPECT_EQ(sent, QStringList{QStringLiteral("hel")});
    EXPECT_TRUE(wb->isTranslating());
    // A newer schedule makes the answer in flight void.
    wb->setInput(QStringLiteral("hello"));
    wb->schedule(true);
    ASSERT_EQ(http.calls.size(), 2u);
    EXPECT_TRUE(http.calls[0]->cancelled) << "the first call is void";
    ASSERT_TRUE(answer("bonjour"));
    EXPECT_EQ(wb->output(), QStringLiteral("bonjour"));
    EXPECT_EQ(wb->detectedLanguage(), QStringLiteral("en"));
    EXPECT_FALSE(wb->isTranslating());
    EXPECT_TRUE(wb->canSwap());

    wb->schedule(true);
    wb->clear();
    EXPECT_FALSE(answer("late"));
    EXPECT_TRUE(wb->output().isEmpty());
    EXPECT_FALSE(wb->error());
}

TEST_F(WorkbenchTest, MessagesAndLocalAnswers)
{
    auto wb = make();
    wb->setInput(QString(5001, QLatin1Char('a')));
    wb->schedule(true);
    EXPECT_EQ(wb->error(), QStringLiteral("Use up to 5,000 characters."));
    wb->setInput(QStringLiteral("   "));
    wb->schedule(true);
    EXPECT_FALSE(wb->error());
    EXPECT_TRUE(sent.isEmpty());

    wb->setInput(QStringLiteral("x"));
    wb->schedule(true);
    http.reply(503, "");
    EXPECT_EQ(wb->error(), QStringLiteral("Translation is unavailable. Try again."));
    wb->schedule(true);
    http.fail({HttpFailure::Kind::TimedOut, QStringLiteral("timed out")});
    EXPECT_EQ(wb->error(), QStringLiteral("Translation is unavailable. Try again."));
    wb->schedule(true);
    http.reply(200, "{}");
    EXPECT_EQ(wb->error(), QStringLiteral("The translation service returned an invalid response."));
    EXPECT_TRUE(wb->output().isEmpty());

    ASSERT_TRUE(wb->restore({QStringLiteral("de"), QStringLiteral("de")}));
    wb->setInput(QStringLiteral(" Hallo "));
    wb->schedule(false);
    EXPECT_EQ(wb->output(), QStringLiteral(" Hallo ")) << "equal languages answer verbatim";
    EXPECT_EQ(wb->detectedLanguage(), QStringLiteral("de"));
    EXPECT_EQ(sent.size(), 3);
}

TEST_F(WorkbenchTest, StoredPairSwapAndRestore)
{
    defaults.setData(TranslateWorkbench::preferencesKey, R"({"source":"en","target":"auto"})");
    auto wb = make("ru-RU");
    EXPECT_EQ(wb->preferences(), (TranslationPreferences{QStringLiteral("auto"), QStringLiteral("ru")}));
    EXPECT_FALSE(wb->canSwap());
    wb->swap();
    EXPECT_EQ(wb->preferences().source, QStringLiteral("auto")) << "nothing to swap yet";
    EXPECT_FALSE(wb->restore({QStringLiteral("en"), QStringLiteral("auto")}));
    EXPECT_EQ(defaults.dataValue(TranslateWorkbench::preferencesKey), QByteArray(R"({"source":"en","target":"auto"})"))
        << "a bad stored pair stays until a valid restore";

    ASSERT_TRUE(wb->restore({QStringLiteral("auto"), QStringLiteral("fr")}));
    wb->setInput(QStringLiteral("hello"));
    wb->schedule(true);
    answer("bonjour", "en");
    wb->swap();
    EXPECT_EQ(wb->preferences(), (TranslationPreferences{QStringLiteral("fr"), QStringLiteral("en")}));
    EXPECT_EQ(wb->input(), QStringLiteral("bonjour"));
    clock.advance(0.56);
    EXPECT_EQ(sent.last(), QStringLiteral("bonjour"));

    auto again = make();
    EXPECT_EQ(again->preferences(), (TranslationPreferences{QStringLiteral("fr"), QStringLiteral("en")}));
    ASSERT_TRUE(again->restore({QStringLiteral("de"), QStringLiteral("en")}));
    again->setInput(QStringLiteral("Hund"));
    again->swap();
    EXPECT_EQ(again->preferences(), (TranslationPreferences{QStringLiteral("en"), QStringLiteral("de")}));
    EXPECT_EQ(again->input(), QStringLiteral("Hund")) << "an empty output keeps the input";
}

} // namespace

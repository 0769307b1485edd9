#include "features/ai/assistant/aiclient.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

using namespace tarvio;

namespace {

std::optional<QString> normalised(const char* typed)
{
    auto result = aiclient::endpoint(QString::fromUtf8(typed));
    if (auto* url = std::get_if<QUrl>(&result))
        return url->toString();
    EXPECT_EQ(std::get<AIClientError>(result).description(),
              QStringLiteral("Use an HTTPS API address, or localhost for a local model."));
    return std::nullopt;
}

TEST(AIClientEndpoint, AcceptsHttpsAndLoopbackOnly)
{
    struct Case {
        const char* typed;
        const char* expected; // nullptr: refused
    } cases[] = {
        {"  https://api.openai.com/v1/ \n", "https://api.openai.com/v1"},
        {"https://host/api//", "https://host/api/"},
        {"https://openrouter.ai/api/v1", "https://openrouter.ai/api/v1"},
        {"http://localhost:11434/v1", "http://localhost:11434/v1"},
        {"http://127.0.0.1:8080", "http://127.0.0.1:8080"},
        {"http://[::1]:11434/v1", "http://[::1]:11434/v1"},
        {"http://192.168.1.5/v1", nullptr},
        {"http://example.com", nullptr},
        {"https://user:pw@host/v1", nullptr},
        {"https://host/v1?x=1", nullptr},
        {"https://host/v1#top", nullptr},
        {"", nullptr},
        {"https://", nullptr},
        {"file:///etc/passwd", nullptr},
        {"ftp://host/", nullptr},
        // Scheme and loopback names compare exactly, as typed.
        {"HTTPS://host/v1", nullptr},
        {"http://LOCALHOST:1234", nullptr},
        {"Http://localhost", nullptr},
    };
    for (const auto& c : cases) {
        const auto got = normalised(c.typed);
        if (c.expected)
            EXPECT_EQ(got, QString::fromUtf8(c.expected)) << c.typed;
        else
            EXPECT_FALSE(got) << c.typed;
    }
}

TEST(AIClientRequest, PostsOneUserMessage)
{
    const QUrl base(QStringLiteral("https://host/api"));
    const auto withKey = aiclient::request(QStringLiteral(" hi\n"), base, QStringLiteral("m-1"), QStringLiteral("sk"));
    EXPECT_EQ(withKey.url.toString(), QStringLiteral("https://host/api/chat/completions"));
    EXPECT_EQ(withKey.method, QByteArray("POST"));
    EXPECT_EQ(withKey.timeoutMs, 90'000);
    const auto body = nlohmann::json::parse(withKey.body.toStdString());
    EXPECT_EQ(body, nlohmann::json::parse(R"({"model":"m-1","messages":[{"role":"user","content":" hi\n"}],"stream":false})"));
    const std::vector<std::pair<QByteArray, QByteArray>> headers{{"Content-Type", "application/json"},
                                                                 {"Authorization", "Bearer sk"}};
    EXPECT_EQ(withKey.headers, headers);

    for (const auto& key : {std::optional<QString>(), std::optional<QString>(QString())}) {
        const auto without = aiclient::request(QStringLiteral("x"), QUrl(QStringLiteral("http://localhost:1")),
                                               QStringLiteral("m"), key);
        EXPECT_EQ(without.headers.size(), 1u);
        EXPECT_EQ(without.url.toString(), QStringLiteral("http://localhost:1/chat/completions"));
    }
}

QString shown(const HttpResult& result)
{
    const auto outcome = aiclient::mapReply(result);
    if (auto* text = std::get_if<QString>(&outcome.answer))
        return QStringLiteral("answer:") + *text;
    return std::get<AIClientError>(outcome.answer).description();
}

TEST(AIClientReply, MapsStatusAndBody)
{
    const QString unreadable = QStringLiteral("The provider returned an unreadable response.");
    const std::string long600(600, 'x');
    struct Case {
        int status;
        std::string body;
        QString expected;
    } cases[] = {
        {200, R"({"choices":[{"message":{"content":"  Hello\n"}}]})", QStringLiteral("answer:  Hello\n")},
        {200, R"({"choices":[{"message":{"content":"a"}},{"message":{"content":"b"}}]})", QStringLiteral("answer:a")},
        {200, R"({"choices":[]})", unreadable},
        {200, R"({"choices":[{}]})", unreadable},
        {200, R"({"choices":[{"message":{"content":""}}]})", unreadable},
        {200, R"({"choices":[{"message":{"content":5}}]})", unreadable},
        {200, "not json", unreadable},
        {200, "[1]", unreadable},
        {401, R"({"error":{"message":"Incorrect API key"}})", QStringLiteral("HTTP 401: Incorrect API key")},
        {500, "<html>oops</html>", QStringLiteral("HTTP 500: Request failed")},
        {404, R"({"error":"nope"})", QStringLiteral("HTTP 404: Request failed")},
        {302, "", QStringLiteral("HTTP 302: Request failed")},
        {400, R"({"error":{"message":")" + long600 + R"("}})",
         QStringLiteral("HTTP 400: ") + QString(500, u'x')},
    };
    for (const auto& c : cases)
        EXPECT_EQ(shown(HttpReply{c.status, QByteArray::fromStdString(c.body), {}}), c.expected) << c.body;

    EXPECT_EQ(shown(HttpFailure{HttpFailure::Kind::TooLarge, QStringLiteral("big")}), unreadable);
    EXPECT_EQ(shown(HttpFailure{HttpFailure::Kind::TimedOut, QStringLiteral("Operation timed out")}),
              QStringLiteral("Operation timed out"));
}

TEST(AIClientReply, MessageCutCountsCharactersNotBytes)
{
    const QString emoji = QString::fromUtf8("\xF0\x9F\x98\x80"); // one character, two UTF-16 units
    QString message;
    for (int i = 0; i < 600; ++i)
        message += emoji;
    const nlohmann::json body = {{"error", {{"message", message.toStdString()}}}};
    const auto text = shown(HttpReply{429, QByteArray::fromStdString(body.dump()), {}});
    EXPECT_EQ(text.toUcs4().size(), int(QStringLiteral("HTTP 429: ").size()) + 500);
}

} // namespace

// The translation client against a fake service on 127.0.0.1 through the
// real transport: one POST with the exact form, and a redirect answered as
// unavailable without being followed.
#include "features/tools/translation.h"

#include "platform/linux/qthttptransport.h"
#include "tests/support/fakehttpserver.h"

#include <QEventLoop>
#include <QTimer>
#include <gtest/gtest.h>

using namespace tarvio;
using tarvio::test::FakeHttpServer;

namespace {

std::optional<TextTranslationOutcome> translate(HttpTransport& transport, const QString& endpoint,
                                                const TextTranslationRequest& request)
{
    std::optional<TextTranslationOutcome> out;
    QEventLoop loop;
    auto call = TextTranslationClient::translate(
        transport, request,
        [&](TextTranslationOutcome o) {
            out = std::move(o);
            loop.quit();
        },
        endpoint);
    QTimer::singleShot(5000, &loop, &QEventLoop::quit);
    if (!out)
        loop.exec();
    return out;
}

TEST(TranslationHttp, OnePostWithTheExactFormAndNoRedirect)
{
    FakeHttpServer server;
    ASSERT_TRUE(server.listen());
    server.setResponse(QStringLiteral("/translate_a/single"),
                       {200, {{"Content-Type", "application/json"}}, R"({"sentences":[{"trans":"Bonjour"}],"src":"en"})"});
    QtHttpTransport transport;
    const QString endpoint = server.url(QStringLiteral("/")).toString().chopped(1);
    const auto ok = translate(transport, endpoint, {QStringLiteral("Hello a+b"), QStringLiteral("auto"), QStringLiteral("fr")});
    ASSERT_TRUE(ok);
    ASSERT_TRUE(std::holds_alternative<TextTranslationResult>(*ok));
    EXPECT_EQ(std::get<TextTranslationResult>(*ok), (TextTranslationResult{QStringLiteral("Bonjour"), QStringLiteral("en")}));
    ASSERT_EQ(server.requests().size(), 1);
    const auto& sent = server.requests()[0];
    EXPECT_EQ(sent.method, QByteArray("POST"));
    EXPECT_EQ(sent.target, QByteArray("/translate_a/single"));
    EXPECT_EQ(sent.body, QByteArray("client=gtx&sl=auto&tl=fr&dt=t&dj=1&q=Hello%20a%2Bb"));
    EXPECT_EQ(sent.headers.value("content-type"), QByteArray("application/x-www-form-urlencoded; charset=utf-8"));
    EXPECT_EQ(sent.headers.value("accept"), QByteArray("application/json"));
    EXPECT_FALSE(sent.headers.contains("cookie"));

    FakeHttpServer moved;
    ASSERT_TRUE(moved.listen());
    moved.setResponse(QStringLiteral("/translate_a/single"),
                      {302, {{"Location", server.url(QStringLiteral("/translate_a/single")).toString().toLatin1()}}, ""});
    const auto redirected =
        translate(transport, moved.url(QStringLiteral("/")).toString().chopped(1),
                  {QStringLiteral("Hello"), QStringLiteral("auto"), QStringLiteral("fr")});
    ASSERT_TRUE(redirected);
    ASSERT_TRUE(std::holds_alternative<TextTranslationError>(*redirected));
    EXPECT_EQ(std::get<TextTranslationError>(*redirected), TextTranslationError::unavailable);
    EXPECT_EQ(server.requests().size(), 1) << "the redirect was not followed";
}

} // namespace

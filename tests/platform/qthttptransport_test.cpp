#include "platform/linux/qthttptransport.h"

#include "features/ai/assistant/aiclient.h"
#include "tests/support/fakehttpserver.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>
#include <gtest/gtest.h>

using namespace tarvio;
using tarvio::test::FakeHttpServer;

namespace {

std::optional<HttpResult> wait(HttpTransport& transport, const HttpRequest& request, int ms = 5000)
{
    std::optional<HttpResult> result;
    QEventLoop loop;
    auto call = transport.send(request, [&](HttpResult r) {
        result = std::move(r);
        loop.quit();
    });
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
    return result;
}

TEST(QtHttpTransport, PostsTheExactRequestAndFollowsNoRedirect)
{
    FakeHttpServer server;
    ASSERT_TRUE(server.listen());
    server.setResponse(QStringLiteral("/v1/chat/completions"),
                       {200, {{"Content-Type", "application/json"}}, R"({"choices":[{"message":{"content":"hi"}}]})"});
    server.setResponse(QStringLiteral("/moved/chat/completions"), {302, {{"Location", server.url("/v1").toString().toLatin1()}}, ""});

    QtHttpTransport transport;
    const auto base = server.url(QStringLiteral("/v1"));
    const auto req = aiclient::request(QStringLiteral("q"), base, QStringLiteral("m"), QStringLiteral("sk"));
    const auto result = wait(transport, req);
    ASSERT_TRUE(result);
    ASSERT_TRUE(std::holds_alternative<HttpReply>(*result));
    EXPECT_EQ(std::get<HttpReply>(*result).status, 200);
    ASSERT_EQ(server.requests().size(), 1);
    const auto& sent = server.requests()[0];
    EXPECT_EQ(sent.method, QByteArray("POST"));
    EXPECT_EQ(sent.body, req.body);
    EXPECT_EQ(sent.headers.value("authorization"), QByteArray("Bearer sk"));
    EXPECT_FALSE(sent.headers.contains("cookie"));

    const auto noKey = aiclient::request(QStringLiteral("q"), base, QStringLiteral("m"), std::nullopt);
    wait(transport, noKey);
    ASSERT_EQ(server.requests().size(), 2);
    EXPECT_FALSE(server.requests()[1].headers.contains("authorization"));

    const auto moved = wait(transport, aiclient::request(QStringLiteral("q"), server.url(QStringLiteral("/moved")),
                                                         QStringLiteral("m"), std::nullopt));
    ASSERT_TRUE(moved && std::holds_alternative<HttpReply>(*moved));
    EXPECT_EQ(std::get<HttpReply>(*moved).status, 302);
    EXPECT_EQ(server.requests().size(), 3); // not followed
}

TEST(QtHttpTransport, TimesOutAndLimitsTheBody)
{
    FakeHttpServer server;
    ASSERT_TRUE(server.listen());
    server.setResponse(QStringLiteral("/slow"), {200, {}, "late", 3000});
    server.setResponse(QStringLiteral("/big"), {200, {}, QByteArray(4096, 'x')});
    QtHttpTransport transport;

    HttpRequest slow;
    slow.url = server.url(QStringLiteral("/slow"));
    slow.timeoutMs = 200;
    const auto timedOut = wait(transport, slow);
    ASSERT_TRUE(timedOut && std::holds_alternative<HttpFailure>(*timedOut));
    EXPECT_EQ(std::get<HttpFailure>(*timedOut).kind, HttpFailure::Kind::TimedOut);

    HttpRequest big;
    big.url = server.url(QStringLiteral("/big"));
    big.maxBodyBytes = 1024;
    const auto tooLarge = wait(transport, big);
    ASSERT_TRUE(tooLarge && std::holds_alternative<HttpFailure>(*tooLarge));
    EXPECT_EQ(std::get<HttpFailure>(*tooLarge).kind, HttpFailure::Kind::TooLarge);
}

TEST(QtHttpTransport, CancelledCallNeverAnswers)
{
    FakeHttpServer server;
    ASSERT_TRUE(server.listen());
    server.setResponse(QStringLiteral("/slow"), {200, {}, "late", 300});
    QtHttpTransport transport;
    HttpRequest r;
    r.url = server.url(QStringLiteral("/slow"));
    bool called = false;
    auto call = transport.send(r, [&](HttpResult) { called = true; });
    call->cancel();
    QEventLoop loop;
    QTimer::singleShot(600, &loop, &QEventLoop::quit);
    loop.exec();
    EXPECT_FALSE(called);
}

} // namespace

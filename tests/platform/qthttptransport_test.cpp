#include "platform/linux/qthttptransport.h"

#include "features/ai/assistant/aiclient.h"
#include "tests/support/fakehttpserver.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QThread>
#include <QTimer>
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <atomic>
#include <fstream>
#include <netinet/in.h>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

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

// A peer on 127.0.0.1 that answers every request with a body that never
// ends, either as fast as the socket takes it or one byte at a time. It
// stops by itself after `maximumBytes` or `maximumMs`, or when the client
// hangs up.
class EndlessServer {
public:
    enum class Pace { flood, drip };
    explicit EndlessServer(Pace pace, qint64 maximumBytes = 512ll << 20, int maximumMs = 20'000)
    {
        m_listener = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        if (::bind(m_listener, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0
            || ::listen(m_listener, 4) != 0
            || ::getsockname(m_listener, reinterpret_cast<sockaddr*>(&address), &length) != 0)
            return;
        m_port = ntohs(address.sin_port);
        m_thread = std::thread([this, pace, maximumBytes, maximumMs] { serve(pace, maximumBytes, maximumMs); });
    }
    ~EndlessServer()
    {
        m_stop = true;
        ::shutdown(m_listener, SHUT_RDWR);
        if (m_thread.joinable())
            m_thread.join();
        ::close(m_listener);
    }
    QUrl url() const { return QUrl(QStringLiteral("http://127.0.0.1:%1/endless").arg(m_port)); }
    bool listening() const { return m_port != 0; }

private:
    void serve(Pace pace, qint64 maximumBytes, int maximumMs)
    {
        const int peer = ::accept4(m_listener, nullptr, nullptr, SOCK_CLOEXEC);
        if (peer < 0)
            return;
        std::string request;
        char buffer[4096];
        while (request.find("\r\n\r\n") == std::string::npos) {
            const ssize_t n = ::recv(peer, buffer, sizeof buffer, 0);
            if (n <= 0)
                break;
            request.append(buffer, size_t(n));
        }
        const std::string head = "HTTP/1.1 200 OK\r\nContent-Type: text/plain\r\nConnection: close\r\n\r\n";
        ::send(peer, head.data(), head.size(), MSG_NOSIGNAL);
        const std::string chunk(pace == Pace::flood ? 65536 : 1, 'x');
        QElapsedTimer clock;
        clock.start();
        qint64 sent = 0;
        while (!m_stop && sent < maximumBytes && clock.elapsed() < maximumMs) {
            if (::send(peer, chunk.data(), chunk.size(), MSG_NOSIGNAL) <= 0)
                break;
            sent += qint64(chunk.size());
            if (pace == Pace::drip)
                std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
        ::close(peer);
    }

    int m_listener = -1;
    quint16 m_port = 0;
    std::atomic<bool> m_stop{false};
    std::thread m_thread;
};

qint64 residentBytes()
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmRSS:", 0) == 0)
            return std::stoll(line.substr(6)) * 1024;
    return 0;
}

TEST(QtHttpTransport, EndlessRepliesEndAtTheCapAndAtTheDeadline)
{
    EndlessServer flood(EndlessServer::Pace::flood);
    EndlessServer drip(EndlessServer::Pace::drip);
    ASSERT_TRUE(flood.listening() && drip.listening());
    QtHttpTransport transport;

    HttpRequest big;
    big.url = flood.url();
    big.maxBodyBytes = 4 << 20;
    const qint64 before = residentBytes();
    qint64 afterStall = 0;
    // The main thread stalls while the reply streams in, as it does when
    // the program is busy; what arrives meanwhile must not pile up.
    QTimer::singleShot(50, [&] {
        QThread::msleep(1500);
        afterStall = residentBytes();
    });
    const auto tooLarge = wait(transport, big, 10'000);
    ASSERT_TRUE(tooLarge && std::holds_alternative<HttpFailure>(*tooLarge));
    EXPECT_EQ(std::get<HttpFailure>(*tooLarge).kind, HttpFailure::Kind::TooLarge);
    EXPECT_LT(afterStall - before, qint64(64) << 20) << "grew by " << (afterStall - before) / 1024 << " KiB";

    HttpRequest slow;
    slow.url = drip.url();
    slow.timeoutMs = 600; // every byte comes well within it
    QElapsedTimer clock;
    clock.start();
    const auto timedOut = wait(transport, slow, 5000);
    ASSERT_TRUE(timedOut && std::holds_alternative<HttpFailure>(*timedOut));
    EXPECT_EQ(std::get<HttpFailure>(*timedOut).kind, HttpFailure::Kind::TimedOut);
    EXPECT_LT(clock.elapsed(), 3000);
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

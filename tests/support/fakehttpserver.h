#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QMap>
#include <QObject>
#include <QString>
#include <QSslConfiguration>
#include <QTcpServer>
#include <QUrl>
#include <functional>
#include <memory>
#include <optional>

namespace tarvio::test {

// A certificate authority made for one test run, and a server certificate
// it signed for 127.0.0.1 and localhost. Only a transport told to trust
// `caPem` accepts the server.
struct TestTls {
    QByteArray caPem;
    QSslConfiguration server;
    // Made with the openssl command in `folder`; nothing when that fails.
    static std::optional<TestTls> make(const QString& folder);
};

// A small HTTP/1.1 server on 127.0.0.1 for service tests, plain or over
// TLS. Replies are set per path (or by a handler); every request is recorded.
class FakeHttpServer : public QObject {
    Q_OBJECT
public:
    struct Request {
        QByteArray method;
        QByteArray target; // path and query as sent
        QMap<QByteArray, QByteArray> headers; // names lower case
        QByteArray body;
        QString path() const { return QUrl(QString::fromLatin1(target)).path(); }
    };
    struct Response {
        int status = 200;
        QList<QPair<QByteArray, QByteArray>> headers;
        QByteArray body;
        int delayMs = 0;  // answer later (timeouts)
        bool hangUp = false; // close without answering
    };
    using Handler = std::function<Response(const Request&)>;

    explicit FakeHttpServer(QObject* parent = nullptr);
    ~FakeHttpServer() override;
    bool listen(); // any free port
    bool listenTls(const QSslConfiguration& server); // https on any free port
    quint16 port() const { return m_server->serverPort(); }
    QUrl url(const QString& path = QStringLiteral("/")) const;

    void setResponse(const QString& path, const Response& response) { m_routes.insert(path, response); }
    void setHandler(Handler handler) { m_handler = std::move(handler); }
    const QList<Request>& requests() const { return m_requests; }
    void clearRequests() { m_requests.clear(); }

private:
    void onConnection();
    void serve(class QTcpSocket* socket);
    bool start();

    std::unique_ptr<QTcpServer> m_server;
    bool m_tls = false;
    QHash<QString, Response> m_routes;
    Handler m_handler;
    QList<Request> m_requests;
    QHash<class QTcpSocket*, QByteArray> m_buffers;
};

} // namespace tarvio::test

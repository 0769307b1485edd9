#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QMap>
#include <QObject>
#include <QString>
#include <QTcpServer>
#include <QUrl>
#include <functional>

namespace tarvio::test {

// A small HTTP/1.1 server on 127.0.0.1 for service tests. Replies are set
// per path (or by a handler); every request is recorded.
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
    bool listen(); // any free port
    quint16 port() const { return m_server.serverPort(); }
    QUrl url(const QString& path = QStringLiteral("/")) const;

    void setResponse(const QString& path, const Response& response) { m_routes.insert(path, response); }
    void setHandler(Handler handler) { m_handler = std::move(handler); }
    const QList<Request>& requests() const { return m_requests; }
    void clearRequests() { m_requests.clear(); }

private:
    void onConnection();
    void serve(class QTcpSocket* socket);

    QTcpServer m_server;
    QHash<QString, Response> m_routes;
    Handler m_handler;
    QList<Request> m_requests;
    QHash<class QTcpSocket*, QByteArray> m_buffers;
};

} // namespace tarvio::test

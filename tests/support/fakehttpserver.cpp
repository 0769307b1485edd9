#include "tests/support/fakehttpserver.h"

#include <QTcpSocket>
#include <QTimer>

namespace tarvio::test {

FakeHttpServer::FakeHttpServer(QObject* parent) : QObject(parent)
{
    connect(&m_server, &QTcpServer::newConnection, this, &FakeHttpServer::onConnection);
}

bool FakeHttpServer::listen() { return m_server.listen(QHostAddress::LocalHost, 0); }

QUrl FakeHttpServer::url(const QString& path) const
{
    return QUrl(QStringLiteral("http://127.0.0.1:%1%2").arg(port()).arg(path));
}

void FakeHttpServer::onConnection()
{
    while (QTcpSocket* socket = m_server.nextPendingConnection()) {
        connect(socket, &QTcpSocket::readyRead, this, [this, socket] {
            m_buffers[socket] += socket->readAll();
            serve(socket);
        });
        connect(socket, &QTcpSocket::disconnected, this, [this, socket] {
            m_buffers.remove(socket);
            socket->deleteLater();
        });
    }
}

static QByteArray reasonFor(int status)
{
    switch (status) {
    case 200: return "OK";
    case 201: return "Created";
    case 204: return "No Content";
    case 301: return "Moved Permanently";
    case 302: return "Found";
    case 400: return "Bad Request";
    case 401: return "Unauthorized";
    case 403: return "Forbidden";
    case 404: return "Not Found";
    case 429: return "Too Many Requests";
    case 500: return "Internal Server Error";
    default: return "Status";
    }
}

void FakeHttpServer::serve(QTcpSocket* socket)
{
    QByteArray& buf = m_buffers[socket];
    const int headerEnd = buf.indexOf("\r\n\r\n");
    if (headerEnd < 0)
        return;
    const QList<QByteArray> lines = buf.left(headerEnd).split('\n');
    Request req;
    const QList<QByteArray> first = lines.value(0).trimmed().split(' ');
    req.method = first.value(0);
    req.target = first.value(1);
    for (int i = 1; i < lines.size(); ++i) {
        const QByteArray line = lines[i].trimmed();
        const int colon = line.indexOf(':');
        if (colon > 0)
            req.headers.insert(line.left(colon).trimmed().toLower(), line.mid(colon + 1).trimmed());
    }
    const int length = req.headers.value("content-length", "0").toInt();
    if (buf.size() < headerEnd + 4 + length)
        return;
    req.body = buf.mid(headerEnd + 4, length);
    buf.remove(0, headerEnd + 4 + length);
    m_requests.append(req);

    Response resp;
    if (m_handler)
        resp = m_handler(req);
    else if (m_routes.contains(req.path()))
        resp = m_routes.value(req.path());
    else
        resp.status = 404;

    auto send = [socket, resp] {
        if (resp.hangUp) {
            socket->disconnectFromHost();
            return;
        }
        QByteArray out = "HTTP/1.1 " + QByteArray::number(resp.status) + ' ' + reasonFor(resp.status) + "\r\n";
        bool hasType = false;
        for (const auto& [name, value] : resp.headers) {
            out += name + ": " + value + "\r\n";
            hasType |= name.toLower() == "content-type";
        }
        if (!hasType)
            out += "Content-Type: application/json\r\n";
        out += "Content-Length: " + QByteArray::number(resp.body.size()) + "\r\nConnection: close\r\n\r\n" + resp.body;
        socket->write(out);
        socket->disconnectFromHost();
    };
    if (resp.delayMs > 0)
        QTimer::singleShot(resp.delayMs, socket, send);
    else
        send();
}

} // namespace tarvio::test

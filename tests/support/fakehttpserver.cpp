#include "tests/support/fakehttpserver.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSslKey>
#include <QSslServer>
#include <QTcpSocket>
#include <QTimer>

namespace tarvio::test {

std::optional<TestTls> TestTls::make(const QString& folder)
{
    const QDir dir(folder);
    auto openssl = [](const QStringList& arguments) {
        QProcess p;
        p.start(QStringLiteral("openssl"), arguments);
        return p.waitForFinished(30000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
    };
    const QString ca = dir.filePath(QStringLiteral("ca.pem")), caKey = dir.filePath(QStringLiteral("ca.key"));
    const QString cert = dir.filePath(QStringLiteral("server.pem")), key = dir.filePath(QStringLiteral("server.key"));
    const QString csr = dir.filePath(QStringLiteral("server.csr")), ext = dir.filePath(QStringLiteral("server.ext"));
    QFile extFile(ext);
    if (!extFile.open(QIODevice::WriteOnly))
        return std::nullopt;
    extFile.write("subjectAltName=IP:127.0.0.1,DNS:localhost\nbasicConstraints=CA:FALSE\n");
    extFile.close();
    if (!openssl({"req", "-x509", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1", "-nodes", "-keyout", caKey,
                  "-out", ca, "-days", "2", "-subj", "/CN=Tarvio test CA", "-addext", "basicConstraints=critical,CA:TRUE",
                  "-addext", "keyUsage=critical,keyCertSign,cRLSign"})
        || !openssl({"req", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1", "-nodes", "-keyout", key, "-out",
                     csr, "-subj", "/CN=127.0.0.1"})
        || !openssl({"x509", "-req", "-in", csr, "-CA", ca, "-CAkey", caKey, "-CAcreateserial", "-out", cert, "-days", "2",
                     "-extfile", ext}))
        return std::nullopt;
    auto read = [](const QString& path) {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    };
    TestTls tls;
    tls.caPem = read(ca);
    const auto chain = QSslCertificate::fromData(read(cert), QSsl::Pem);
    const QSslKey privateKey(read(key), QSsl::Ec, QSsl::Pem);
    if (tls.caPem.isEmpty() || chain.isEmpty() || privateKey.isNull())
        return std::nullopt;
    tls.server = QSslConfiguration::defaultConfiguration();
    tls.server.setLocalCertificate(chain.first());
    tls.server.setPrivateKey(privateKey);
    tls.server.setPeerVerifyMode(QSslSocket::VerifyNone);
    return tls;
}

FakeHttpServer::FakeHttpServer(QObject* parent) : QObject(parent) {}

// The server's open sockets go with it and say they disconnected: they must
// find the buffers still there.
FakeHttpServer::~FakeHttpServer()
{
    m_server.reset();
}

bool FakeHttpServer::listen()
{
    m_server = std::make_unique<QTcpServer>();
    return start();
}

bool FakeHttpServer::listenTls(const QSslConfiguration& server)
{
    auto ssl = std::make_unique<QSslServer>();
    ssl->setSslConfiguration(server);
    m_server = std::move(ssl);
    m_tls = true;
    return start();
}

bool FakeHttpServer::start()
{
    // A TLS connection is handed over once its handshake is done.
    connect(m_server.get(), &QTcpServer::pendingConnectionAvailable, this, &FakeHttpServer::onConnection);
    return m_server->listen(QHostAddress::LocalHost, 0);
}

QUrl FakeHttpServer::url(const QString& path) const
{
    return QUrl(QStringLiteral("%1://127.0.0.1:%2%3").arg(QLatin1String(m_tls ? "https" : "http")).arg(port()).arg(path));
}

void FakeHttpServer::onConnection()
{
    while (QTcpSocket* socket = m_server->nextPendingConnection()) {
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

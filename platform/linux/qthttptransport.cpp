#include "platform/linux/qthttptransport.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QThread>
#include <QTimer>
#include <memory>

namespace tarvio {
namespace {

// Runs one exchange on a thread of its own, so the reply is drained and its
// cap checked however busy the calling thread is: Qt's network thread hands
// over what arrives without waiting for the reader, and a reply that streams
// faster than a stalled reader takes would otherwise pile up in memory.
class Exchange : public QObject {
public:
    Exchange(const HttpRequest& request, QByteArray roots, std::function<void(HttpResult)> deliver)
        : m_request(request), m_roots(std::move(roots)), m_deliver(std::move(deliver))
    {
    }

    void start()
    {
        m_manager = new QNetworkAccessManager(this);
        QNetworkRequest r(m_request.url);
        r.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
        r.setAttribute(QNetworkRequest::CookieLoadControlAttribute, QNetworkRequest::Manual);
        r.setAttribute(QNetworkRequest::CookieSaveControlAttribute, QNetworkRequest::Manual);
        r.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
        r.setAttribute(QNetworkRequest::CacheSaveControlAttribute, false);
        r.setTransferTimeout(m_request.timeoutMs);
        for (const auto& [name, value] : m_request.headers)
            r.setRawHeader(name, value);
        if (!m_roots.isEmpty()) {
            QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
            tls.setCaCertificates(QSslCertificate::fromData(m_roots, QSsl::Pem));
            r.setSslConfiguration(tls);
        }
        m_reply = m_manager->sendCustomRequest(r, m_request.method, m_request.body);
        m_reply->setReadBufferSize(readBufferBytes);
        connect(m_reply, &QNetworkReply::readyRead, this, [this] { collect(); });
        connect(m_reply, &QNetworkReply::finished, this, [this] { finished(); });
        // The transfer timeout above only counts silence; this one ends a
        // reply that keeps trickling in.
        m_deadline = new QTimer(this);
        m_deadline->setSingleShot(true);
        connect(m_deadline, &QTimer::timeout, this, [this] {
            deliver(HttpFailure{HttpFailure::Kind::TimedOut, QStringLiteral("The request timed out.")});
        });
        m_deadline->start(m_request.timeoutMs);
    }

    // Ends the transfer without an answer.
    void stop()
    {
        m_delivered = true;
        release();
    }

private:
    static constexpr qint64 readBufferBytes = 256 * 1024;

    void release()
    {
        if (m_deadline)
            m_deadline->stop();
        if (m_reply) {
            m_reply->disconnect(this);
            m_reply->abort();
            m_reply->deleteLater();
            m_reply = nullptr;
        }
        m_body.clear();
    }

    void deliver(HttpResult result)
    {
        if (m_delivered)
            return;
        m_delivered = true;
        release();
        m_deliver(std::move(result));
    }

    void collect()
    {
        if (!m_reply)
            return;
        m_body += m_reply->readAll();
        if (m_body.size() > m_request.maxBodyBytes)
            deliver(HttpFailure{HttpFailure::Kind::TooLarge, QStringLiteral("The reply is too large.")});
    }

    void finished()
    {
        collect();
        if (!m_reply || m_delivered)
            return;
        QNetworkReply* reply = m_reply;
        const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
        // An HTTP status, even an error one, is a reply; only a transfer that
        // produced none is a failure.
        if (status.isValid()) {
            HttpReply out{status.toInt(), std::move(m_body), {}};
            for (const auto& [name, value] : reply->rawHeaderPairs())
                out.headers.emplace_back(name.toLower(), value);
            return deliver(std::move(out));
        }
        const auto kind = reply->error() == QNetworkReply::OperationCanceledError
                              || reply->error() == QNetworkReply::TimeoutError
                          ? HttpFailure::Kind::TimedOut
                          : HttpFailure::Kind::Transport;
        deliver(HttpFailure{kind, reply->errorString()});
    }

    HttpRequest m_request;
    QByteArray m_roots;
    std::function<void(HttpResult)> m_deliver;
    QNetworkAccessManager* m_manager = nullptr;
    QPointer<QNetworkReply> m_reply;
    QTimer* m_deadline = nullptr;
    QByteArray m_body;
    bool m_delivered = false;
};

class QtHttpCall : public HttpCall {
public:
    QtHttpCall(const HttpRequest& request, const QByteArray& roots, std::function<void(HttpResult)> done)
        : m_done(std::move(done))
    {
        // The answer is posted to `m_context`, on the calling thread; when
        // the call is gone first, the posted answer does nothing.
        m_context = new QObject;
        std::weak_ptr<bool> alive = m_alive;
        m_exchange = new Exchange(request, roots, [this, alive, context = m_context](HttpResult result) {
            QMetaObject::invokeMethod(
                context,
                [this, alive, result = std::move(result)]() mutable {
                    if (!alive.expired())
                        answer(std::move(result));
                },
                Qt::QueuedConnection);
        });
        m_exchange->moveToThread(&m_thread);
        m_thread.setObjectName(QStringLiteral("tarvio-http"));
        m_thread.start();
        QMetaObject::invokeMethod(m_exchange, [exchange = m_exchange] { exchange->start(); }, Qt::QueuedConnection);
    }
    ~QtHttpCall() override
    {
        cancel();
        end();
        m_alive.reset();
        // Later: this may run inside the context's own posted answer.
        m_context->deleteLater();
    }

    void cancel() override
    {
        m_done = nullptr;
        if (m_exchange && m_thread.isRunning())
            QMetaObject::invokeMethod(m_exchange, [exchange = m_exchange] { exchange->stop(); }, Qt::QueuedConnection);
    }

private:
    void answer(HttpResult result)
    {
        auto done = std::move(m_done);
        m_done = nullptr;
        if (done)
            done(std::move(result));
    }

    // The exchange is deleted on its own thread, with its manager.
    void end()
    {
        if (m_exchange) {
            QMetaObject::invokeMethod(m_exchange, [exchange = m_exchange] { delete exchange; },
                                      Qt::BlockingQueuedConnection);
            m_exchange = nullptr;
        }
        m_thread.quit();
        m_thread.wait();
    }

    std::function<void(HttpResult)> m_done;
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
    QObject* m_context = nullptr;
    QThread m_thread;
    Exchange* m_exchange = nullptr;
};

} // namespace

std::unique_ptr<HttpCall> QtHttpTransport::send(const HttpRequest& request, std::function<void(HttpResult)> done)
{
    return std::make_unique<QtHttpCall>(request, m_roots, std::move(done));
}

} // namespace tarvio

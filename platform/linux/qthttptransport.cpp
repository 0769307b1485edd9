#include "platform/linux/qthttptransport.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>

namespace tarvio {
namespace {

class QtHttpCall : public HttpCall {
public:
    QtHttpCall(const HttpRequest& request, std::function<void(HttpResult)> done)
        : m_done(std::move(done))
        , m_limit(request.maxBodyBytes)
    {
        QNetworkRequest r(request.url);
        r.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
        r.setAttribute(QNetworkRequest::CookieLoadControlAttribute, QNetworkRequest::Manual);
        r.setAttribute(QNetworkRequest::CookieSaveControlAttribute, QNetworkRequest::Manual);
        r.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
        r.setAttribute(QNetworkRequest::CacheSaveControlAttribute, false);
        r.setTransferTimeout(request.timeoutMs);
        for (const auto& [name, value] : request.headers)
            r.setRawHeader(name, value);
        m_reply = m_manager.sendCustomRequest(r, request.method, request.body);
        QObject::connect(m_reply, &QNetworkReply::readyRead, m_reply, [this] { collect(); });
        QObject::connect(m_reply, &QNetworkReply::finished, m_reply, [this] { finished(); });
    }
    ~QtHttpCall() override { cancel(); }

    void cancel() override
    {
        m_done = nullptr;
        if (m_reply) {
            m_reply->disconnect();
            m_reply->abort();
            m_reply->deleteLater();
            m_reply = nullptr;
        }
    }

private:
    void collect()
    {
        m_body += m_reply->readAll();
        if (m_body.size() > m_limit) {
            auto done = std::move(m_done);
            cancel();
            if (done)
                done(HttpFailure{HttpFailure::Kind::TooLarge, QStringLiteral("The reply is too large.")});
        }
    }

    void finished()
    {
        QNetworkReply* reply = m_reply;
        collect();
        if (!m_reply || !m_done)
            return;
        auto done = std::move(m_done);
        m_reply = nullptr;
        reply->deleteLater();
        const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
        // An HTTP status, even an error one, is a reply; only a transfer that
        // produced none is a failure.
        if (status.isValid()) {
            HttpReply out{status.toInt(), std::move(m_body), {}};
            for (const auto& [name, value] : reply->rawHeaderPairs())
                out.headers.emplace_back(name.toLower(), value);
            return done(std::move(out));
        }
        const auto kind = reply->error() == QNetworkReply::OperationCanceledError
                              || reply->error() == QNetworkReply::TimeoutError
                          ? HttpFailure::Kind::TimedOut
                          : HttpFailure::Kind::Transport;
        done(HttpFailure{kind, reply->errorString()});
    }

    QNetworkAccessManager m_manager;
    QPointer<QNetworkReply> m_reply;
    std::function<void(HttpResult)> m_done;
    qint64 m_limit;
    QByteArray m_body;
};

} // namespace

std::unique_ptr<HttpCall> QtHttpTransport::send(const HttpRequest& request, std::function<void(HttpResult)> done)
{
    return std::make_unique<QtHttpCall>(request, std::move(done));
}

} // namespace tarvio

#pragma once

#include "platform/httptransport.h"

#include <QByteArray>

namespace tarvio {

// Qt's network stack, one fresh manager and thread per request: no redirect is
// followed, no cookie is kept or sent, nothing is cached.
class QtHttpTransport : public HttpTransport {
public:
    QtHttpTransport() = default;
    // Trusts only these authorities (PEM) instead of the system's: tests.
    explicit QtHttpTransport(QByteArray trustedRootsPem) : m_roots(std::move(trustedRootsPem)) {}
    std::unique_ptr<HttpCall> send(const HttpRequest& request, std::function<void(HttpResult)> done) override;

private:
    QByteArray m_roots;
};

} // namespace tarvio

#pragma once

#include "platform/httptransport.h"

namespace tarvio {

// Qt's network stack, one fresh manager and thread per request: no redirect is
// followed, no cookie is kept or sent, nothing is cached.
class QtHttpTransport : public HttpTransport {
public:
    std::unique_ptr<HttpCall> send(const HttpRequest& request, std::function<void(HttpResult)> done) override;
};

} // namespace tarvio

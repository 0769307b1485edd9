#pragma once

#include <QByteArray>
#include <QString>
#include <QUrl>
#include <functional>
#include <memory>
#include <utility>
#include <variant>
#include <vector>

namespace tarvio {

struct HttpRequest {
    QUrl url;
    QByteArray method = "GET";
    std::vector<std::pair<QByteArray, QByteArray>> headers;
    QByteArray body;
    int timeoutMs = 90'000;               // the whole transfer
    qint64 maxBodyBytes = 16 * 1024 * 1024; // a longer reply is aborted
};

struct HttpReply {
    int status = 0;
    QByteArray body;
    std::vector<std::pair<QByteArray, QByteArray>> headers; // names lower case
};

struct HttpFailure {
    enum class Kind { Transport, TimedOut, TooLarge };
    Kind kind = Kind::Transport;
    QString message; // the system's wording, for the user
};

using HttpResult = std::variant<HttpReply, HttpFailure>;

// One request in flight. Destroying or cancelling it aborts the transfer;
// its callback is then never called.
class HttpCall {
public:
    virtual ~HttpCall() = default;
    virtual void cancel() = 0;
};

// HTTP without redirects (a 3xx is the reply), cookies or cache. `done` runs
// once, on the calling thread, unless the call is cancelled first.
class HttpTransport {
public:
    virtual ~HttpTransport() = default;
    virtual std::unique_ptr<HttpCall> send(const HttpRequest& request, std::function<void(HttpResult)> done) = 0;
};

} // namespace tarvio

#pragma once

#include "platform/httptransport.h"

#include <memory>
#include <vector>

namespace tarvio {

// Records requests; a test answers them with `reply`/`fail`.
class FakeHttpTransport : public HttpTransport {
public:
    struct Pending {
        HttpRequest request;
        std::function<void(HttpResult)> done;
        bool cancelled = false;
    };

    std::unique_ptr<HttpCall> send(const HttpRequest& request, std::function<void(HttpResult)> done) override
    {
        auto pending = std::make_shared<Pending>(Pending{request, std::move(done)});
        calls.push_back(pending);
        return std::make_unique<Call>(pending);
    }

    // Answers the oldest call still open; false when there is none.
    bool reply(int status, const QByteArray& body) { return finish(HttpReply{status, body, {}}); }
    bool fail(HttpFailure failure) { return finish(std::move(failure)); }
    bool finish(HttpResult result, std::size_t index = 0)
    {
        std::size_t open = 0;
        for (auto& call : calls) {
            if (!call->done || call->cancelled)
                continue;
            if (open++ != index)
                continue;
            auto done = std::move(call->done);
            call->done = nullptr;
            done(std::move(result));
            return true;
        }
        return false;
    }

    std::vector<std::shared_ptr<Pending>> calls;

private:
    struct Call : HttpCall {
        explicit Call(std::shared_ptr<Pending> p)
            : pending(std::move(p))
        {
        }
        ~Call() override { cancel(); }
        void cancel() override { pending->cancelled = true; }
        std::shared_ptr<Pending> pending;
    };
};

} // namespace tarvio

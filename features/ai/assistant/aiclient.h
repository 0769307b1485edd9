#pragma once

#include "platform/httptransport.h"

#include <QString>
#include <QUrl>
#include <nlohmann/json_fwd.hpp>
#include <functional>
#include <memory>
#include <optional>
#include <variant>

namespace tarvio {

struct AIClientError {
    enum class Kind { server, invalidEndpoint, missingKey, invalidKey, invalidResponse, transport };
    Kind kind = Kind::invalidResponse;
    int status = 0;
    QString message; // server: the provider's message; transport: the system's wording

    static AIClientError server(int status, QString message) { return {Kind::server, status, std::move(message)}; }
    static AIClientError of(Kind kind) { return {kind, 0, {}}; }

    // The English text the user sees (through the localizer).
    QString description() const;
    bool operator==(const AIClientError&) const = default;
};

// One question to a chat-completions provider.
namespace aiclient {

// The base address as the user typed it, normalised; the text of the result
// is also the key's account in the secret store.
std::variant<QUrl, AIClientError> endpoint(const QString& typed);

HttpRequest request(const QString& prompt, const QUrl& base, const QString& model, const std::optional<QString>& key);

// The answer, or why there is none, with the decoded reply object when the
// body was one (usage is read from it).
struct Outcome {
    std::variant<QString, AIClientError> answer;
    std::shared_ptr<const nlohmann::json> object;
};
Outcome mapReply(const HttpResult& result);

// Sends, and calls `done` on the calling thread (at once, sending nothing,
// for an invalid key). Usage is handed to
// `recordUsage` with the reply object, the provider host and the model
// before `done`, only for an answer.
using UsageSink = std::function<void(const nlohmann::json& reply, const QString& provider, const QString& model)>;
std::unique_ptr<HttpCall> complete(HttpTransport& transport, const QString& prompt, const QUrl& base,
                                   const QString& model, const std::optional<QString>& key, UsageSink recordUsage,
                                   std::function<void(std::variant<QString, AIClientError>)> done);

} // namespace aiclient
} // namespace tarvio

#include "features/ai/assistant/aiclient.h"
#include "features/ai/assistant/apikeystore.h"

#include "platform/base/jsontext.h"

#include <QRegularExpression>
#include <algorithm>
#include <nlohmann/json.hpp>

namespace tarvio {

QString AIClientError::description() const
{
    switch (kind) {
    case Kind::server:
        return QStringLiteral("HTTP %1: %2").arg(status).arg(message);
    case Kind::invalidEndpoint:
        return QStringLiteral("Use an HTTPS API address, or localhost for a local model.");
    case Kind::missingKey:
        return QStringLiteral("Add your API key in Settings.");
    case Kind::invalidKey:
        return QString::fromLatin1(APIKeyStore::invalidSecretMessage);
    case Kind::invalidResponse:
        return QStringLiteral("The provider returned an unreadable response.");
    case Kind::transport:
        return message;
    }
    return {};
}

namespace aiclient {
namespace {

constexpr int messageLimit = 500;

// The host as typed: Qt lower-cases it, and the loopback names are compared
// exactly. Brackets of an IPv6 literal are not part of the host.
QString typedHost(const QString& text)
{
    const qsizetype start = text.indexOf(QLatin1String("://"));
    if (start < 0)
        return {};
    QString authority = text.mid(start + 3);
    const qsizetype end = authority.indexOf(QRegularExpression(QStringLiteral("[/?#]")));
    if (end >= 0)
        authority.truncate(end);
    if (authority.startsWith(u'[')) {
        const qsizetype close = authority.indexOf(u']');
        return close < 0 ? QString() : authority.mid(1, close - 1);
    }
    const qsizetype colon = authority.lastIndexOf(u':');
    return colon < 0 ? authority : authority.left(colon);
}

QString firstCharacters(const QString& text, int count)
{
    const auto points = text.toUcs4();
    if (points.size() <= count)
        return text;
    return QString::fromUcs4(reinterpret_cast<const char32_t*>(points.constData()), count);
}

QString providerMessage(const nlohmann::json* object)
{
    if (object) {
        const auto error = object->find("error");
        if (error != object->end() && error->is_object()) {
            const auto message = error->find("message");
            if (message != error->end() && message->is_string())
                return firstCharacters(QString::fromStdString(message->get<std::string>()), messageLimit);
        }
    }
    return QStringLiteral("Request failed");
}

std::optional<QString> answerText(const nlohmann::json& object)
{
    const auto choices = object.find("choices");
    if (choices == object.end() || !choices->is_array() || choices->empty() || !(*choices)[0].is_object())
        return std::nullopt;
    const auto& first = (*choices)[0];
    const auto message = first.find("message");
    if (message == first.end() || !message->is_object())
        return std::nullopt;
    const auto content = message->find("content");
    if (content == message->end() || !content->is_string() || content->get_ref<const std::string&>().empty())
        return std::nullopt;
    return QString::fromStdString(content->get<std::string>());
}

} // namespace

std::variant<QUrl, AIClientError> endpoint(const QString& typed)
{
    const auto invalid = AIClientError::of(AIClientError::Kind::invalidEndpoint);
    const QString text = typed.trimmed();
    QUrl url(text, QUrl::StrictMode);
    if (text.isEmpty() || !url.isValid() || url.host().isEmpty())
        return invalid;
    if (!url.userName().isEmpty() || !url.password().isEmpty() || url.hasQuery() || url.hasFragment())
        return invalid;
    const QString scheme = text.left(text.indexOf(u':'));
    if (scheme != QLatin1String("https")) {
        const QString host = typedHost(text);
        const bool loopback = host == QLatin1String("localhost") || host == QLatin1String("127.0.0.1")
                              || host == QLatin1String("::1");
        if (scheme != QLatin1String("http") || !loopback)
            return invalid;
    }
    if (text.endsWith(u'/'))
        url = QUrl(text.chopped(1), QUrl::StrictMode);
    return url;
}

HttpRequest request(const QString& prompt, const QUrl& base, const QString& model, const std::optional<QString>& key)
{
    HttpRequest r;
    QUrl url = base;
    QString path = url.path();
    if (!path.endsWith(u'/'))
        path += u'/';
    url.setPath(path + QStringLiteral("chat/completions"));
    r.url = url;
    r.method = "POST";
    r.timeoutMs = 90'000;
    r.headers.emplace_back("Content-Type", "application/json");
    if (key && !key->isEmpty())
        r.headers.emplace_back("Authorization", "Bearer " + key->toUtf8());
    const nlohmann::json body = {
        {"model", model.toStdString()},
        {"messages", nlohmann::json::array({{{"role", "user"}, {"content", prompt.toStdString()}}})},
        {"stream", false},
    };
    r.body = QByteArray::fromStdString(body.dump());
    return r;
}

Outcome mapReply(const HttpResult& result)
{
    if (const auto* failure = std::get_if<HttpFailure>(&result)) {
        if (failure->kind == HttpFailure::Kind::TooLarge)
            return {AIClientError::of(AIClientError::Kind::invalidResponse), nullptr};
        return {AIClientError{AIClientError::Kind::transport, 0, failure->message}, nullptr};
    }
    const auto& reply = std::get<HttpReply>(result);
    std::shared_ptr<const nlohmann::json> object;
    if (auto parsed = jsontext::parse(std::string_view(reply.body.constData(), size_t(reply.body.size())));
        parsed && parsed->is_object())
        object = std::make_shared<const nlohmann::json>(std::move(*parsed));
    if (reply.status < 200 || reply.status > 299)
        return {AIClientError::server(reply.status, providerMessage(object.get())), object};
    if (!object)
        return {AIClientError::of(AIClientError::Kind::invalidResponse), nullptr};
    if (auto answer = answerText(*object))
        return {*answer, object};
    return {AIClientError::of(AIClientError::Kind::invalidResponse), object};
}

std::unique_ptr<HttpCall> complete(HttpTransport& transport, const QString& prompt, const QUrl& base,
                                   const QString& model, const std::optional<QString>& key, UsageSink recordUsage,
                                   std::function<void(std::variant<QString, AIClientError>)> done)
{
    if (key && !APIKeyStore::validSecret(*key)) {
        done(AIClientError::of(AIClientError::Kind::invalidKey));
        return nullptr;
    }
    return transport.send(request(prompt, base, model, key),
                          [provider = base.host(), model, recordUsage = std::move(recordUsage),
                           done = std::move(done)](HttpResult result) {
                              Outcome outcome = mapReply(result);
                              if (std::holds_alternative<QString>(outcome.answer) && outcome.object && recordUsage)
                                  recordUsage(*outcome.object, provider, model);
                              done(std::move(outcome.answer));
                          });
}

} // namespace aiclient
} // namespace tarvio

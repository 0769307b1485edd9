#pragma once

#include "platform/httptransport.h"

#include <QList>
#include <QString>
#include <functional>
#include <memory>
#include <optional>
#include <variant>

namespace tarvio {

// One of the 32 languages offered; "auto" (detection) is a source only and
// no entry.
struct TranslationLanguage {
    QString id;   // the service's code
    QString name; // English

    static const QList<TranslationLanguage>& all();
    static bool contains(const QString& id);
    // The English name, or the text itself for an unlisted code.
    static QString nameOf(const QString& id);
    // The default target for a system language tag.
    static QString preferred(const QString& tag);
};

struct TextTranslationRequest {
    QString text; // as typed, sent untrimmed
    QString source;
    QString target;
    bool operator==(const TextTranslationRequest&) const = default;
};

struct TextTranslationResult {
    QString text;
    std::optional<QString> source; // only a listed code
    bool operator==(const TextTranslationResult&) const = default;
};

// invalidInput: the request cannot be built; unavailable: a status other
// than 200; invalidResponse: not the expected answer; transport: no
// connection, time-out or another failure of the exchange.
enum class TextTranslationError { invalidInput, unavailable, invalidResponse, transport };

using TextTranslationOutcome = std::variant<TextTranslationResult, TextTranslationError>;

// The public web translation endpoint: builds the form request, runs one
// exchange without cookies, cache or redirects, and decodes the answer.
class TextTranslationClient {
public:
    static constexpr qsizetype maxCharacters = 5000;
    static constexpr qsizetype maxBytes = 64000;
    static constexpr qsizetype maxReplyBytes = 1'000'000;
    static constexpr qsizetype maxTranslationCharacters = 50'000;
    static inline const QString defaultEndpoint = QStringLiteral("https://translate.googleapis.com");

    // nullopt: invalidInput.
    static std::optional<HttpRequest> request(const TextTranslationRequest& request,
                                              const QString& endpoint = defaultEndpoint);
    static TextTranslationOutcome decode(const QByteArray& body, int status);

    // `done` runs once on the calling thread unless the returned call is
    // cancelled or destroyed first; an invalid request answers at once.
    static std::unique_ptr<HttpCall> translate(HttpTransport& transport, const TextTranslationRequest& request,
                                               std::function<void(TextTranslationOutcome)> done,
                                               const QString& endpoint = defaultEndpoint);
};

} // namespace tarvio

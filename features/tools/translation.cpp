#include "features/tools/translation.h"

#include "features/tools/graphemes.h"
#include "platform/base/jsontext.h"

namespace tarvio {

namespace {

struct Row {
    const char* id;
    const char* name;
};
constexpr Row languageRows[] = {
    {"en", "English"},     {"es", "Spanish"},   {"fr", "French"},     {"de", "German"},
    {"it", "Italian"},     {"pt", "Portuguese"}, {"ru", "Russian"},   {"nl", "Dutch"},
    {"pl", "Polish"},      {"uk", "Ukrainian"}, {"tr", "Turkish"},    {"ar", "Arabic"},
    {"he", "Hebrew"},      {"hi", "Hindi"},     {"bn", "Bengali"},    {"gu", "Gujarati"},
    {"ta", "Tamil"},       {"th", "Thai"},      {"vi", "Vietnamese"}, {"id", "Indonesian"},
    {"ja", "Japanese"},    {"ko", "Korean"},    {"zh-CN", "Chinese (Simplified)"},
    {"zh-TW", "Chinese (Traditional)"},         {"sv", "Swedish"},    {"da", "Danish"},
    {"no", "Norwegian"},   {"fi", "Finnish"},   {"cs", "Czech"},      {"el", "Greek"},
    {"ro", "Romanian"},    {"hu", "Hungarian"},
};

// What a URL query carries unescaped, less the pair separator "&".
bool queryAllowed(unsigned char c)
{
    if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'))
        return true;
    static const QByteArray others = "-._~!$'()*+,;=:@/?";
    return others.contains(char(c));
}

QByteArray encoded(const QString& text)
{
    QByteArray out;
    for (unsigned char b : text.toUtf8()) {
        if (queryAllowed(b))
            out += char(b);
        else
            out += '%' + QByteArray::number(b, 16).rightJustified(2, '0').toUpper();
    }
    return out;
}

} // namespace

const QList<TranslationLanguage>& TranslationLanguage::all()
{
    static const QList<TranslationLanguage> list = [] {
        QList<TranslationLanguage> out;
        for (const Row& r : languageRows)
            out.append({QString::fromLatin1(r.id), QString::fromLatin1(r.name)});
        return out;
    }();
    return list;
}

bool TranslationLanguage::contains(const QString& id)
{
    const auto& list = all();
    return std::any_of(list.begin(), list.end(), [&](const auto& l) { return l.id == id; });
}

QString TranslationLanguage::nameOf(const QString& id)
{
    for (const auto& l : all())
        if (l.id == id)
            return l.name;
    return id;
}

QString TranslationLanguage::preferred(const QString& tag)
{
    QString t = tag;
    t.replace(QLatin1Char('_'), QLatin1Char('-'));
    if (t.startsWith(QLatin1String("zh"))) {
        for (const char* marker : {"Hant", "TW", "HK"})
            if (t.contains(QLatin1String(marker)))
                return QStringLiteral("zh-TW");
        return QStringLiteral("zh-CN");
    }
    const QStringList pieces = t.split(QLatin1Char('-'), Qt::SkipEmptyParts);
    const QString first = pieces.isEmpty() ? QStringLiteral("en") : pieces.first();
    return contains(first) ? first : QStringLiteral("en");
}

std::optional<HttpRequest> TextTranslationClient::request(const TextTranslationRequest& r, const QString& endpoint)
{
    if (r.text.trimmed().isEmpty() || graphemeCount(r.text) > maxCharacters || r.text.toUtf8().size() > maxBytes)
        return std::nullopt;
    if ((r.source != QLatin1String("auto") && !TranslationLanguage::contains(r.source)) ||
        !TranslationLanguage::contains(r.target))
        return std::nullopt;
    HttpRequest out;
    out.url = QUrl(endpoint + QStringLiteral("/translate_a/single"));
    out.method = "POST";
    out.headers = {{"Content-Type", "application/x-www-form-urlencoded; charset=utf-8"},
                   {"Accept", "application/json"}};
    const std::pair<const char*, QString> pairs[] = {{"client", QStringLiteral("gtx")}, {"sl", r.source},
                                                     {"tl", r.target},                  {"dt", QStringLiteral("t")},
                                                     {"dj", QStringLiteral("1")},        {"q", r.text}};
    QByteArray body;
    for (const auto& [name, value] : pairs) {
        if (!body.isEmpty())
            body += '&';
        body += encoded(QString::fromLatin1(name)) + '=' + encoded(value);
    }
    // In a form a bare "+" reads as a space.
    body.replace("+", "%2B");
    out.body = body;
    out.timeoutMs = 20'000;
    out.maxBodyBytes = maxReplyBytes;
    return out;
}

TextTranslationOutcome TextTranslationClient::decode(const QByteArray& body, int status)
{
    if (status != 200)
        return TextTranslationError::unavailable;
    if (body.size() > maxReplyBytes)
        return TextTranslationError::invalidResponse;
    const auto doc = jsontext::parse(std::string_view(body.constData(), size_t(body.size())));
    if (!doc || !doc->is_object())
        return TextTranslationError::invalidResponse;
    const auto sentences = doc->find("sentences");
    if (sentences == doc->end() || !sentences->is_array() || sentences->empty())
        return TextTranslationError::invalidResponse;
    QString text;
    for (const auto& s : *sentences) {
        if (!s.is_object())
            return TextTranslationError::invalidResponse;
        const auto trans = s.find("trans");
        if (trans == s.end() || !trans->is_string())
            return TextTranslationError::invalidResponse;
        text += QString::fromStdString(trans->get<std::string>());
    }
    if (text.isEmpty() || graphemeCount(text) > maxTranslationCharacters)
        return TextTranslationError::invalidResponse;
    TextTranslationResult result{text, std::nullopt};
    if (const auto src = doc->find("src"); src != doc->end() && src->is_string()) {
        const QString code = QString::fromStdString(src->get<std::string>());
        if (TranslationLanguage::contains(code))
            result.source = code;
    }
    return result;
}

std::unique_ptr<HttpCall> TextTranslationClient::translate(HttpTransport& transport,
                                                           const TextTranslationRequest& r,
                                                           std::function<void(TextTranslationOutcome)> done,
                                                           const QString& endpoint)
{
    const auto http = request(r, endpoint);
    if (!http) {
        done(TextTranslationError::invalidInput);
        return nullptr;
    }
    return transport.send(*http, [done = std::move(done)](HttpResult result) {
        if (const auto* failure = std::get_if<HttpFailure>(&result)) {
            done(failure->kind == HttpFailure::Kind::TooLarge ? TextTranslationError::invalidResponse
                                                               : TextTranslationError::transport);
            return;
        }
        const auto& reply = std::get<HttpReply>(result);
        done(decode(reply.body, reply.status));
    });
}

} // namespace tarvio

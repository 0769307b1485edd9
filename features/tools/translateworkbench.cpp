#include "features/tools/translateworkbench.h"

#include "platform/base/jsontext.h"
#include "platform/defaults.h"

namespace tarvio {

namespace {
const char* tooLongMessage = "Use up to 5,000 characters.";
const char* unavailableMessage = "Translation is unavailable. Try again.";
const char* invalidMessage = "The translation service returned an invalid response.";
} // namespace

bool TranslationPreferences::valid() const
{
    return (source == QLatin1String("auto") || TranslationLanguage::contains(source)) &&
           TranslationLanguage::contains(target);
}

std::optional<TranslationPreferences> TranslationPreferences::decode(const QByteArray& json)
{
    const auto doc = jsontext::parse(std::string_view(json.constData(), size_t(json.size())));
    if (!doc || !doc->is_object())
        return std::nullopt;
    const auto s = doc->find("source");
    const auto t = doc->find("target");
    if (s == doc->end() || t == doc->end() || !s->is_string() || !t->is_string())
        return std::nullopt;
    return TranslationPreferences{QString::fromStdString(s->get<std::string>()),
                                  QString::fromStdString(t->get<std::string>())};
}

QByteArray TranslationPreferences::encode() const
{
    return QByteArray::fromStdString(
        nlohmann::json{{"source", source.toStdString()}, {"target", target.toStdString()}}.dump());
}

TranslateWorkbench::TranslateWorkbench(Clock& clock, Defaults& defaults, const QString& preferredLanguage,
                                       double debounceSeconds, Operation operation, QObject* parent)
    : QObject(parent), m_clock(clock), m_defaults(defaults), m_debounce(debounceSeconds),
      m_operation(std::move(operation))
{
    std::optional<TranslationPreferences> stored;
    if (const auto data = defaults.dataValue(preferencesKey))
        stored = TranslationPreferences::decode(*data);
    if (stored && stored->valid())
        m_preferences = *stored;
    else
        m_preferences = {QStringLiteral("auto"), TranslationLanguage::preferred(preferredLanguage)};
}

TranslateWorkbench::~TranslateWorkbench() { cancel(); }

void TranslateWorkbench::setInput(const QString& text)
{
    if (text == m_input)
        return;
    m_input = text;
    Q_EMIT changed();
}

bool TranslateWorkbench::canSwap() const { return m_preferences.source != QLatin1String("auto") || m_detected; }

void TranslateWorkbench::schedule(bool immediate)
{
    cancel();
    m_output.clear();
    m_detected.reset();
    m_error.reset();
    const TextTranslationRequest request{m_input, m_preferences.source, m_preferences.target};
    if (m_input.trimmed().isEmpty())
        return Q_EMIT changed();
    if (!TextTranslationClient::request(request)) {
        m_error = QString::fromUtf8(tooLongMessage);
        return Q_EMIT changed();
    }
    if (request.source == request.target) {
        m_output = m_input;
        m_detected = request.source;
        return Q_EMIT changed();
    }
    const std::uint64_t generation = m_generation;
    if (immediate)
        run(generation, request);
    else
        m_wait.start(m_clock, m_debounce, [this, generation, request] { run(generation, request); });
    Q_EMIT changed();
}

void TranslateWorkbench::run(std::uint64_t generation, const TextTranslationRequest& request)
{
    if (generation != m_generation || !m_operation)
        return;
    m_translating = true;
    Q_EMIT changed();
    auto call = m_operation(request, [this, generation](TextTranslationOutcome outcome) {
        finished(generation, outcome);
    });
    // An operation that answered at once has already finished this run.
    if (generation == m_generation && m_translating)
        m_call = std::move(call);
}

void TranslateWorkbench::finished(std::uint64_t generation, const TextTranslationOutcome& outcome)
{
    if (generation != m_generation)
        return;
    m_translating = false;
    // The call is in its own callback: let it go once that returns.
    if (auto call = std::move(m_call))
        m_clock.after(0, [call] {});
    if (const auto* result = std::get_if<TextTranslationResult>(&outcome)) {
        m_output = result->text;
        m_detected = result->source;
    } else {
        switch (std::get<TextTranslationError>(outcome)) {
        case TextTranslationError::invalidInput: m_error = QString::fromUtf8(tooLongMessage); break;
        case TextTranslationError::invalidResponse: m_error = QString::fromUtf8(invalidMessage); break;
        case TextTranslationError::unavailable:
        case TextTranslationError::transport: m_error = QString::fromUtf8(unavailableMessage); break;
        }
    }
    Q_EMIT changed();
}

void TranslateWorkbench::cancel()
{
    ++m_generation;
    m_wait.cancel();
    if (auto call = std::move(m_call))
        call->cancel();
    if (m_translating) {
        m_translating = false;
        Q_EMIT changed();
    }
}

void TranslateWorkbench::clear()
{
    cancel();
    m_input.clear();
    m_output.clear();
    m_detected.reset();
    m_error.reset();
    Q_EMIT changed();
}

void TranslateWorkbench::swap()
{
    QString newTarget = m_preferences.source;
    if (newTarget == QLatin1String("auto")) {
        if (!m_detected)
            return;
        newTarget = *m_detected;
    }
    if (!TranslationLanguage::contains(newTarget))
        return;
    const QString newInput = m_output.isEmpty() ? m_input : m_output;
    const QString oldTarget = m_preferences.target;
    cancel();
    m_input = newInput;
    restore({oldTarget, newTarget});
}

bool TranslateWorkbench::restore(const TranslationPreferences& preferences)
{
    if (!preferences.valid())
        return false;
    m_defaults.setData(preferencesKey, preferences.encode());
    m_preferences = preferences;
    schedule(false);
    return true;
}

} // namespace tarvio

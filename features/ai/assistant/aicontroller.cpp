#include "features/ai/assistant/aicontroller.h"

#include "features/ai/usage/usageledger.h"
#include "platform/defaults.h"

#include <QDateTime>
#include <QStringList>
#include <nlohmann/json.hpp>

namespace tarvio {

AIController::AIController(Defaults& defaults, SecretStore& secrets, HttpTransport& transport, AIUsageLedger* ledger,
                           QObject* parent)
    : QObject(parent)
    , m_defaults(defaults)
    , m_keys(secrets)
    , m_transport(transport)
    , m_ledger(ledger)
    , m_baseURL(defaults.stringValue(QString::fromLatin1(baseURLKey)).value_or(QString::fromLatin1(defaultBaseURL)))
    , m_model(defaults.stringValue(QString::fromLatin1(modelKey)).value_or(QString::fromLatin1(defaultModel)))
{
}

AIController::~AIController()
{
    *m_alive = false;
}

void AIController::setBaseURL(const QString& value)
{
    if (value == m_baseURL)
        return;
    m_baseURL = value;
    Q_EMIT connectionChanged();
}

void AIController::setModel(const QString& value)
{
    if (value == m_model)
        return;
    m_model = value;
    Q_EMIT connectionChanged();
}

void AIController::setPrompt(const QString& value)
{
    if (value == m_prompt)
        return;
    m_prompt = value;
    Q_EMIT promptChanged();
}

void AIController::setResult(QString response, std::optional<QString> error)
{
    if (response == m_response && error == m_error)
        return;
    m_response = std::move(response);
    m_error = std::move(error);
    Q_EMIT resultChanged();
}

void AIController::setBusy(bool busy)
{
    if (busy == m_busy)
        return;
    m_busy = busy;
    Q_EMIT busyChanged();
}

void AIController::setConfigurationStatus(const QString& status)
{
    if (status == m_configurationStatus)
        return;
    m_configurationStatus = status;
    Q_EMIT configurationStatusChanged();
}

void AIController::send()
{
    if (m_busy || m_readingKey)
        return;
    if (m_prompt.trimmed().isEmpty())
        return;
    setResult(QString(), std::nullopt);
    auto endpoint = aiclient::endpoint(m_baseURL);
    if (auto* failure = std::get_if<AIClientError>(&endpoint))
        return setResult(QString(), failure->description());
    const QUrl base = std::get<QUrl>(endpoint);

    // The key is read asynchronously; a cancel meanwhile renews the id and
    // the read then changes nothing.
    m_readingKey = true;
    const QUuid waiting = m_requestID;
    std::weak_ptr<bool> alive = m_alive;
    m_keys.read(base.toString(), [this, alive, waiting, base](std::optional<QString> key) {
        if (alive.expired() || m_requestID != waiting)
            return;
        m_readingKey = false;
        if (base.scheme() == QLatin1String("https") && !key)
            return setResult(QString(), AIClientError::of(AIClientError::Kind::missingKey).description());
        startRequest(base, key);
    });
}

void AIController::startRequest(const QUrl& base, const std::optional<QString>& key)
{
    setBusy(true);
    m_requestID = QUuid::createUuid();
    const QUuid id = m_requestID;
    std::weak_ptr<bool> alive = m_alive;
    aiclient::UsageSink sink;
    if (m_ledger) {
        sink = [ledger = m_ledger](const nlohmann::json& reply, const QString& provider, const QString& model) {
            if (auto usage = ReportedAIUsage::parse(reply, provider, model, ledger->now()))
                ledger->record(*usage);
        };
    }
    m_call = aiclient::complete(m_transport, m_prompt, base, m_model, key, std::move(sink),
                                [this, alive, id](std::variant<QString, AIClientError> answer) {
                                    if (alive.expired() || m_requestID != id)
                                        return;
                                    if (auto* text = std::get_if<QString>(&answer))
                                        setResult(*text, std::nullopt);
                                    else
                                        setResult(QString(), std::get<AIClientError>(answer).description());
                                    setBusy(false);
                                });
}

void AIController::cancel()
{
    m_requestID = QUuid::createUuid();
    m_readingKey = false;
    if (m_call)
        m_call->cancel();
    setBusy(false);
}

void AIController::saveConfiguration(const QString& key)
{
    auto endpoint = aiclient::endpoint(m_baseURL);
    if (auto* failure = std::get_if<AIClientError>(&endpoint))
        return setConfigurationStatus(failure->description());
    if (m_model.trimmed().isEmpty())
        return setConfigurationStatus(AIClientError::of(AIClientError::Kind::invalidResponse).description());
    const QString baseURL = m_baseURL;
    const QString model = m_model;
    auto store = [this, baseURL, model] {
        m_defaults.setString(QString::fromLatin1(baseURLKey), baseURL);
        m_defaults.setString(QString::fromLatin1(modelKey), model);
        setConfigurationStatus(QStringLiteral("Connection settings saved"));
    };
    const QString trimmed = key.trimmed();
    if (trimmed.isEmpty())
        return store();
    std::weak_ptr<bool> alive = m_alive;
    m_keys.save(trimmed, std::get<QUrl>(endpoint).toString(), [this, alive, store](std::optional<QString> error) {
        if (alive.expired())
            return;
        if (error)
            return setConfigurationStatus(*error);
        store();
    });
}

std::optional<QString> AIController::savedBaseURL() const
{
    return m_defaults.stringValue(QString::fromLatin1(baseURLKey));
}

void AIController::removeKey()
{
    // The key the assistant reads is the saved address's; the live address
    // may be an unsaved edit. Both go, so no key outlives its removal.
    const auto saved = savedBaseURL();
    const auto live = aiclient::endpoint(m_baseURL);
    QStringList accounts;
    if (saved)
        if (const auto stored = aiclient::endpoint(*saved); std::holds_alternative<QUrl>(stored))
            accounts << std::get<QUrl>(stored).toString();
    if (const QUrl* url = std::get_if<QUrl>(&live); url && !accounts.contains(url->toString()))
        accounts << url->toString();
    if (accounts.isEmpty())
        return setConfigurationStatus(std::get<AIClientError>(live).description());
    for (const QString& account : accounts)
        m_keys.remove(account);
    setConfigurationStatus(QStringLiteral("Key removed"));
}

} // namespace tarvio

#pragma once

#include "features/ai/assistant/aiclient.h"
#include "features/ai/assistant/apikeystore.h"

#include <QObject>
#include <QUuid>
#include <memory>

namespace tarvio {

class Defaults;
class AIUsageLedger;

// The assistant's state: the connection, the prompt, the last answer or
// error. Only the answer to the newest request is ever shown.
class AIController : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString baseURL READ baseURL WRITE setBaseURL NOTIFY connectionChanged)
    Q_PROPERTY(QString model READ model WRITE setModel NOTIFY connectionChanged)
    Q_PROPERTY(QString prompt READ prompt WRITE setPrompt NOTIFY promptChanged)
    Q_PROPERTY(QString response READ response NOTIFY resultChanged)
    Q_PROPERTY(QString error READ errorText NOTIFY resultChanged)
    Q_PROPERTY(bool hasError READ hasError NOTIFY resultChanged)
    Q_PROPERTY(bool busy READ busy NOTIFY busyChanged)
    Q_PROPERTY(QString configurationStatus READ configurationStatus NOTIFY configurationStatusChanged)
public:
    static constexpr auto baseURLKey = "ai.baseURL";
    static constexpr auto modelKey = "ai.model";
    static constexpr auto defaultBaseURL = "https://api.openai.com/v1";
    static constexpr auto defaultModel = "gpt-4.1-mini";

    // `ledger` may be null (no usage is recorded then).
    AIController(Defaults& defaults, SecretStore& secrets, HttpTransport& transport, AIUsageLedger* ledger,
                 QObject* parent = nullptr);
    ~AIController() override;

    QString baseURL() const { return m_baseURL; }
    void setBaseURL(const QString& value);
    QString model() const { return m_model; }
    void setModel(const QString& value);
    QString prompt() const { return m_prompt; }
    void setPrompt(const QString& value);
    QString response() const { return m_response; }
    const std::optional<QString>& error() const { return m_error; }
    QString errorText() const { return m_error.value_or(QString()); }
    bool hasError() const { return m_error.has_value(); }
    bool busy() const { return m_busy; }
    QString configurationStatus() const { return m_configurationStatus; }
    // The address last saved, which may differ from the live one.
    std::optional<QString> savedBaseURL() const;

    Q_INVOKABLE void send();
    Q_INVOKABLE void cancel();
    Q_INVOKABLE void saveConfiguration(const QString& key);
    // The connection page's "remove key": under the normalised address.
    Q_INVOKABLE void removeKey();

    APIKeyStore& keys() { return m_keys; }

Q_SIGNALS:
    void connectionChanged();
    void promptChanged();
    void resultChanged();
    void busyChanged();
    void configurationStatusChanged();

private:
    void setResult(QString response, std::optional<QString> error);
    void setBusy(bool busy);
    void setConfigurationStatus(const QString& status);
    void startRequest(const QUrl& base, const std::optional<QString>& key);

    Defaults& m_defaults;
    APIKeyStore m_keys;
    HttpTransport& m_transport;
    AIUsageLedger* m_ledger;
    QString m_baseURL;
    QString m_model;
    QString m_prompt;
    QString m_response;
    std::optional<QString> m_error;
    bool m_busy = false;
    bool m_readingKey = false;
    QString m_configurationStatus;
    QUuid m_requestID = QUuid::createUuid();
    std::unique_ptr<HttpCall> m_call;
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};

} // namespace tarvio

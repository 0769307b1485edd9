#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariantList>
#include <array>

namespace tarvio {

class AIController;

// The AI connection page's own values: the provider preset shown and the
// key being typed. The key is only ever handed to the controller's save,
// never read back, and the field empties on every preset change and save.
class AIConnectionPage : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString provider READ provider WRITE setProvider NOTIFY providerChanged)
    Q_PROPERTY(QString apiKey READ apiKey WRITE setApiKey NOTIFY apiKeyChanged)
    // [{title, value}] in the pop-up's order; titles are English.
    Q_PROPERTY(QVariantList providerOptions READ providerOptions CONSTANT)
    Q_PROPERTY(bool hasController READ hasController CONSTANT)
public:
    struct Preset {
        const char* name;
        const char* address; // null: the address and model stay as they are
        const char* model;
    };
    static constexpr std::array<Preset, 4> presets{{
        {"OpenAI", "https://api.openai.com/v1", "gpt-4.1-mini"},
        {"OpenRouter", "https://openrouter.ai/api/v1", "openai/gpt-4.1-mini"},
        {"Ollama", "http://localhost:11434/v1", "llama3.2"},
        {"Custom", nullptr, nullptr},
    }};

    // `controller` may be null: the page then shows its rows and does nothing.
    explicit AIConnectionPage(AIController* controller, QObject* parent = nullptr);

    QString provider() const { return m_provider; }
    void setProvider(const QString& provider);
    QString apiKey() const { return m_apiKey; }
    void setApiKey(const QString& key);
    QVariantList providerOptions() const;
    bool hasController() const { return !m_controller.isNull(); }

    Q_INVOKABLE void save();
    Q_INVOKABLE void removeKey();

Q_SIGNALS:
    void providerChanged();
    void apiKeyChanged();

private:
    QPointer<AIController> m_controller;
    QString m_provider;
    QString m_apiKey;
};

} // namespace tarvio

#include "features/ai/qml/assistantview.h"

#include "features/ai/assistant/aicontroller.h"
#include "model/islandcontext.h"
#include "platform/pasteboard.h"

#include <QPointer>
#include <QUrl>

namespace tarvio {

AssistantView::AssistantView(AIController& ai, IslandContext& island, Pasteboard* pasteboard,
                             std::function<void(const QString& page)> setSettingsPage, QObject* parent)
    : QObject(parent)
    , m_ai(ai)
    , m_island(island)
    , m_pasteboard(pasteboard)
    , m_setSettingsPage(std::move(setSettingsPage))
{
    for (auto signal : {&AIController::connectionChanged, &AIController::promptChanged, &AIController::resultChanged,
                        &AIController::busyChanged})
        QObject::connect(&m_ai, signal, this, &AssistantView::changed);
}

std::optional<QString> AssistantView::providerName(const QString& baseURL)
{
    // Plain substring tests on the text as typed, in this order.
    if (baseURL.contains(QLatin1String("openrouter.ai")))
        return QStringLiteral("OpenRouter");
    if (baseURL.contains(QLatin1String("localhost")) || baseURL.contains(QLatin1String("127.0.0.1")))
        return QStringLiteral("Ollama");
    if (baseURL.contains(QLatin1String("api.openai.com")))
        return QStringLiteral("OpenAI");
    const QUrl url(baseURL, QUrl::StrictMode);
    if (url.isValid() && !url.host().isEmpty())
        return url.host();
    return std::nullopt;
}

QString AssistantView::withTemplate(const QString& title, const QString& prompt)
{
    return title + QStringLiteral(":\n") + prompt;
}

QString AssistantView::provider() const
{
    return providerName(m_ai.baseURL()).value_or(QString::fromLatin1(connectionPage));
}

bool AssistantView::providerIsName() const { return providerName(m_ai.baseURL()).has_value(); }

bool AssistantView::sendEnabled() const { return m_ai.busy() || !m_ai.prompt().trimmed().isEmpty(); }

bool AssistantView::showsText() const { return m_ai.hasError() || !m_ai.response().isEmpty(); }

void AssistantView::sendOrCancel()
{
    if (m_ai.busy())
        m_ai.cancel();
    else
        m_ai.send();
}

void AssistantView::paste()
{
    if (!m_pasteboard) {
        m_ai.setPrompt(QString());
        return;
    }
    QPointer<AIController> ai(&m_ai);
    m_pasteboard->read({PasteboardType::plainText}, [ai](std::optional<PasteboardContents> contents) {
        if (!ai)
            return;
        QString text;
        if (contents)
            if (const auto it = contents->data.constFind(PasteboardType::plainText); it != contents->data.cend())
                text = QString::fromUtf8(*it);
        ai->setPrompt(text);
    });
}

void AssistantView::applyTemplate(const QString& title) { m_ai.setPrompt(withTemplate(title, m_ai.prompt())); }

void AssistantView::copyResponse()
{
    if (m_pasteboard && !m_ai.response().isEmpty())
        m_pasteboard->writeText(m_ai.response());
}

void AssistantView::openConnectionSettings()
{
    if (m_setSettingsPage)
        m_setSettingsPage(QString::fromLatin1(connectionPage));
    m_island.openSettings();
}

} // namespace tarvio

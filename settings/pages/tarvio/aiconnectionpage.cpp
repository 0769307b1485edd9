#include "settings/pages/tarvio/aiconnectionpage.h"

#include "features/ai/assistant/aicontroller.h"
#include "settings/pages/settingspagetable.h"

#include <QVariantMap>

namespace tarvio {

AIConnectionPage::AIConnectionPage(AIController* controller, QObject* parent)
    : QObject(parent), m_controller(controller)
    // From the saved address, not the live one: an unsaved preset from an
    // earlier visit does not decide what the pop-up shows.
    , m_provider(guessAiProvider(controller ? controller->savedBaseURL() : std::nullopt))
{
}

void AIConnectionPage::setProvider(const QString& provider)
{
    if (provider == m_provider)
        return;
    m_provider = provider;
    setApiKey(QString());
    for (const Preset& preset : presets) {
        if (provider != QLatin1String(preset.name) || !preset.address || !m_controller)
            continue;
        m_controller->setBaseURL(QString::fromLatin1(preset.address));
        m_controller->setModel(QString::fromLatin1(preset.model));
    }
    Q_EMIT providerChanged();
}

void AIConnectionPage::setApiKey(const QString& key)
{
    if (key == m_apiKey)
        return;
    m_apiKey = key;
    Q_EMIT apiKeyChanged();
}

QVariantList AIConnectionPage::providerOptions() const
{
    QVariantList options;
    for (const Preset& preset : presets)
        options << QVariantMap{{QStringLiteral("title"), QString::fromLatin1(preset.name)},
                               {QStringLiteral("value"), QString::fromLatin1(preset.name)}};
    return options;
}

void AIConnectionPage::save()
{
    const QString key = m_apiKey;
    // Emptied whatever the outcome: a typed key is never kept on screen.
    setApiKey(QString());
    if (m_controller)
        m_controller->saveConfiguration(key);
}

void AIConnectionPage::removeKey()
{
    if (m_controller)
        m_controller->removeKey();
}

} // namespace tarvio

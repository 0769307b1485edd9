#include "features/ai/aimodule.h"

#include "features/ai/assistant/aicontroller.h"
#include "features/ai/qml/aiusageview.h"
#include "features/ai/qml/assistantview.h"
#include "features/ai/usage/claudequotaservice.h"
#include "features/ai/usage/quotaalerts.h"
#include "features/ai/usage/usageledger.h"
#include "ui/qmlinstance.h"

namespace tarvio {

AiModule::AiModule(Clock& clock, Defaults& defaults, IslandContext& island, Platform platform)
    : m_island(island), m_platform(std::move(platform))
{
    m_ledger = std::make_unique<AIUsageLedger>(defaults, island, clock);
    m_alerts = std::make_unique<AIQuotaAlerts>(defaults, island, clock);
    if (m_platform.http && m_platform.secrets)
        m_assistant = std::make_unique<AIController>(defaults, *m_platform.secrets, *m_platform.http, m_ledger.get());
    m_claude = std::make_unique<ClaudeQuotaService>(
        m_platform.claudeConnection.value_or(ClaudeQuotaConnection::standard()), island, *m_alerts, clock);
    CodexUsageReader::Options codexOptions;
    if (!m_platform.version.empty())
        codexOptions.version = m_platform.version;
    m_codex = std::make_unique<CodexUsageService>(island, *m_alerts, clock, codexOptions, m_platform.codexReader);
    if (m_assistant)
        m_assistantView = std::make_unique<AssistantView>(*m_assistant, island, m_platform.pasteboard,
                                                          m_platform.setSettingsPage);
    m_usageView = std::make_unique<AIUsageView>(island, *m_ledger);
}

AiModule::~AiModule() = default;

void AiModule::start()
{
    sync();
    if (!m_watch)
        m_watch = m_island.watchSettings([this](const TarvioSettings&) { sync(); });
}

void AiModule::sync()
{
    m_claude->sync();
    m_codex->sync();
}

void AiModule::publish()
{
    QmlInstance<AIController>::set(m_assistant.get());
    QmlInstance<AssistantView>::set(m_assistantView.get());
    QmlInstance<AIUsageView>::set(m_usageView.get());
    QmlInstance<ClaudeQuotaService>::set(m_claude.get());
    QmlInstance<CodexUsageService>::set(m_codex.get());
}

void AiModule::stop()
{
    m_claude->stop();
    m_codex->stop();
}

} // namespace tarvio

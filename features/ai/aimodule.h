#pragma once

#include "features/ai/statusline/claudequota.h"
#include "features/ai/usage/codexusageservice.h"
#include "model/islandcontext.h"

#include <QString>
#include <functional>
#include <memory>
#include <optional>

namespace tarvio {

class AIController;
class AIQuotaAlerts;
class AIUsageLedger;
class AIUsageView;
class AssistantView;
class ClaudeQuotaService;
class Clock;
class Defaults;
class HttpTransport;
class Pasteboard;
class SecretStore;

// The AI area: the assistant and its usage ledger, the account-limit
// readers of Claude Code and Codex with their warnings, and the views of
// the assistant and usage tabs. Builds and wires them, keeps the readers in
// step with their switches and publishes them to the views.
class AiModule {
public:
    // Any may be null.
    struct Platform {
        // Without either there is no assistant: its tab shows nothing.
        HttpTransport* http = nullptr;
        SecretStore* secrets = nullptr;
        // Without it the assistant's Paste empties the prompt and Copy does nothing.
        Pasteboard* pasteboard = nullptr;
        // The program's version, as the Codex reader introduces itself.
        std::string version;
        // Where the Claude Code connection lives; by default the user's.
        std::optional<ClaudeQuotaConnection> claudeConnection;
        // Runs the Codex reader; by default on a worker thread.
        CodexUsageService::Reader codexReader;
        // The settings window opens on this page next.
        std::function<void(const QString& page)> setSettingsPage;
    };

    // After the island's start-up: the ledger and the warnings read their
    // stored state.
    AiModule(Clock& clock, Defaults& defaults, IslandContext& island, Platform platform);
    ~AiModule();

    // The readers start as their switches say, and follow them from now on.
    void start();
    // The views' instances (QmlInstance<T>::set).
    void publish();
    // Quit: the readers end their work.
    void stop();

    AIUsageLedger& ledger() { return *m_ledger; }
    AIQuotaAlerts& quotaAlerts() { return *m_alerts; }
    // Null without a transport or a secret store.
    AIController* assistant() { return m_assistant.get(); }
    AssistantView* assistantView() { return m_assistantView.get(); }
    AIUsageView& usageView() { return *m_usageView; }
    ClaudeQuotaService& claudeQuota() { return *m_claude; }
    CodexUsageService& codexUsage() { return *m_codex; }

private:
    void sync();

    IslandContext& m_island;
    Platform m_platform;
    std::unique_ptr<AIUsageLedger> m_ledger;
    std::unique_ptr<AIQuotaAlerts> m_alerts;
    std::unique_ptr<AIController> m_assistant;
    std::unique_ptr<ClaudeQuotaService> m_claude;
    std::unique_ptr<CodexUsageService> m_codex;
    std::unique_ptr<AssistantView> m_assistantView;
    std::unique_ptr<AIUsageView> m_usageView;
    IslandContext::SettingsWatch m_watch;
};

} // namespace tarvio

#pragma once

#include "features/ai/assistant/aicontroller.h"
#include "features/ai/qml/aiusageview.h"
#include "features/ai/qml/assistantview.h"
#include "features/ai/usage/claudequotaservice.h"
#include "features/ai/usage/codexusageservice.h"
#include "ui/qmlinstance.h"

#include <QtQml/qqml.h>

namespace tarvio {

// The assistant, the usage ledger's view and the two account-limit readers
// as singletons of Tarvio.Ai; the composition root sets the instances.
struct AIControllerSingleton : QmlSingleton<AIController> {
    Q_GADGET
    QML_FOREIGN(tarvio::AIController)
    QML_NAMED_ELEMENT(AIController)
    QML_SINGLETON
};

struct AssistantViewSingleton : QmlSingleton<AssistantView> {
    Q_GADGET
    QML_FOREIGN(tarvio::AssistantView)
    QML_NAMED_ELEMENT(AssistantView)
    QML_SINGLETON
};

struct AIUsageViewSingleton : QmlSingleton<AIUsageView> {
    Q_GADGET
    QML_FOREIGN(tarvio::AIUsageView)
    QML_NAMED_ELEMENT(AIUsage)
    QML_SINGLETON
};

struct ClaudeQuotaSingleton : QmlSingleton<ClaudeQuotaService> {
    Q_GADGET
    QML_FOREIGN(tarvio::ClaudeQuotaService)
    QML_NAMED_ELEMENT(ClaudeQuota)
    QML_SINGLETON
};

struct CodexUsageSingleton : QmlSingleton<CodexUsageService> {
    Q_GADGET
    QML_FOREIGN(tarvio::CodexUsageService)
    QML_NAMED_ELEMENT(CodexUsage)
    QML_SINGLETON
};

} // namespace tarvio

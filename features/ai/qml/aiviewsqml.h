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
struct AIControllerSingleton {
    Q_GADGET
    QML_FOREIGN(tarvio::AIController)
    QML_NAMED_ELEMENT(AIController)
    QML_SINGLETON
public:
    static AIController* create(QQmlEngine* qml, QJSEngine* js) { return QmlInstance<AIController>::create(qml, js); }
};

struct AssistantViewSingleton {
    Q_GADGET
    QML_FOREIGN(tarvio::AssistantView)
    QML_NAMED_ELEMENT(AssistantView)
    QML_SINGLETON
public:
    static AssistantView* create(QQmlEngine* qml, QJSEngine* js)
    {
        return QmlInstance<AssistantView>::create(qml, js);
    }
};

struct AIUsageViewSingleton {
    Q_GADGET
    QML_FOREIGN(tarvio::AIUsageView)
    QML_NAMED_ELEMENT(AIUsage)
    QML_SINGLETON
public:
    static AIUsageView* create(QQmlEngine* qml, QJSEngine* js) { return QmlInstance<AIUsageView>::create(qml, js); }
};

struct ClaudeQuotaSingleton {
    Q_GADGET
    QML_FOREIGN(tarvio::ClaudeQuotaService)
    QML_NAMED_ELEMENT(ClaudeQuota)
    QML_SINGLETON
public:
    static ClaudeQuotaService* create(QQmlEngine* qml, QJSEngine* js)
    {
        return QmlInstance<ClaudeQuotaService>::create(qml, js);
    }
};

struct CodexUsageSingleton {
    Q_GADGET
    QML_FOREIGN(tarvio::CodexUsageService)
    QML_NAMED_ELEMENT(CodexUsage)
    QML_SINGLETON
public:
    static CodexUsageService* create(QQmlEngine* qml, QJSEngine* js)
    {
        return QmlInstance<CodexUsageService>::create(qml, js);
    }
};

} // namespace tarvio

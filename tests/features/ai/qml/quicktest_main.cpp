// Qt Quick Test runner for the assistant tab, the usage tab with its cards
// and the usage settings section (qml/tst_*.qml), over a model on in-memory
// defaults, a fake network, a fake clipboard and fake account-limit readers.
#include "features/ai/assistant/aicontroller.h"
#include "features/ai/qml/aiusageview.h"
#include "features/ai/qml/assistantview.h"
#include "features/ai/usage/claudequotaservice.h"
#include "features/ai/usage/codexusageservice.h"
#include "features/ai/usage/quotaalerts.h"
#include "features/ai/usage/usageledger.h"
#include "island/state/appmodel.h"
#include "platform/fake/fakeclock.h"
#include "platform/fake/fakehttptransport.h"
#include "platform/fake/fakepasteboard.h"
#include "platform/fake/fakesecretstore.h"
#include "platform/fake/memorydefaults.h"
#include "settings/controls/settingsbindings.h"
#include "tests/support/tempfolder.h"
#include "ui/qmlinstance.h"
#include "ui/uikit.h"

#include <QDir>
#include <QFile>
#include <QQmlContext>
#include <QQmlEngine>
#include <QtQml/qqmlextensionplugin.h>
#include <QtQuickTest>
#include <nlohmann/json.hpp>

Q_IMPORT_QML_PLUGIN(Tarvio_UiPlugin)
Q_IMPORT_QML_PLUGIN(Tarvio_SettingsPlugin)
Q_IMPORT_QML_PLUGIN(Tarvio_AiPlugin)

using namespace tarvio;

// What the tests do to the world around the views: network answers, reader
// results, records, and where screenshots go.
class AiTestRig : public QObject {
    Q_OBJECT
public:
    test::TempFolder folder;
    test::TempFolder home;
    MemoryDefaultsDomains domains;
    FakeClock clock{QDateTime(QDate(2026, 3, 4), QTime(12, 0))};
    AppModel model{domains, clock, folder.paths()};
    FakeSecretStore secrets;
    FakeHttpTransport http;
    FakePasteboard pasteboard;
    AIUsageLedger ledger{domains.standard(), model, clock};
    AIQuotaAlerts alerts{domains.standard(), model, clock};
    AIController ai{domains.standard(), secrets, http, &ledger};
    ClaudeQuotaConnection connection;
    std::unique_ptr<ClaudeQuotaService> claude;
    std::vector<std::function<void(CodexUsageService::Result)>> codexReads;
    CodexUsageService codex{model, alerts, clock, {},
                            [this](CodexUsageReader::Options, std::function<void(CodexUsageService::Result)> done) {
                                codexReads.push_back(std::move(done));
                            }};
    AssistantView assistant{ai, model, &pasteboard, [this](const QString& page) { model.setSettingsPage(page); }};
    AIUsageView usage{model, ledger, QLocale(QLocale::English, QLocale::UnitedStates)};
    SettingsBindings bindings{model};
    int settingsOpened = 0;

    AiTestRig()
    {
        const QString exe = home.write(QStringLiteral("bin/tarvio"), "#!/bin/sh\n");
        QFile::setPermissions(exe, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        connection = ClaudeQuotaConnection::forHome(home.path().toStdString(), exe.toStdString());
        home.write(QStringLiteral(".claude/settings.json"), "{}");
        claude = std::make_unique<ClaudeQuotaService>(connection, model, alerts, clock);
        model.onOpenSettings = [this] { ++settingsOpened; };
        // The readers follow their switches, as the program wires them.
        QObject::connect(&model, &AppModel::settingsChanged, &model, [this] {
            claude->sync();
            codex.sync();
        });
        ai.setBaseURL(QStringLiteral("https://api.openai.com/v1"));
        secrets.items.insert({QString::fromLatin1(APIKeyStore::service), QStringLiteral("https://api.openai.com/v1")},
                             "sk-test");
    }

    Q_INVOKABLE int openRequests() const
    {
        int n = 0;
        for (const auto& c : http.calls)
            n += c->done && !c->cancelled;
        return n;
    }
    Q_INVOKABLE QString lastAuthorization() const
    {
        if (http.calls.empty())
            return QString();
        for (const auto& [name, value] : http.calls.back()->request.headers)
            if (name == "Authorization")
                return QString::fromUtf8(value);
        return QString();
    }
    Q_INVOKABLE bool answer(const QString& text)
    {
        const nlohmann::json body = {{"choices", {{{"message", {{"content", text.toStdString()}}}}}},
                                     {"usage", {{"prompt_tokens", 812}, {"completion_tokens", 431}}}};
        return http.reply(200, QByteArray::fromStdString(body.dump()));
    }
    Q_INVOKABLE bool answerStatus(int status, const QString& body) { return http.reply(status, body.toUtf8()); }
    Q_INVOKABLE QString clipboardText() const
    {
        return QString::fromUtf8(pasteboard.items().value(PasteboardType::plainText));
    }
    Q_INVOKABLE void copyElsewhere(const QString& text)
    {
        pasteboard.copyFromElsewhere({{PasteboardType::plainText, text.toUtf8()}});
    }
    Q_INVOKABLE int settingsOpenCount() const { return settingsOpened; }

    Q_INVOKABLE void addRecords(int count)
    {
        std::vector<ReportedAIUsage> records = ledger.records();
        static const char* models[] = {"gpt-4.1-mini", "gpt-4.1", "o4-mini",
                                       "meta-llama/llama-3.3-70b-instruct-with-a-rather-long-name-that-goes-on-and-on-past-the-end-of-the-row-of-the-usage-tab-in-the-island", "gpt-4o"};
        for (int i = 0; i < count; ++i)
            records.push_back({QStringLiteral("2026-03-04"), QStringLiteral("api.openai.com"),
                               QString::fromLatin1(models[records.size() % 5]), 1200 + 317 * qint64(records.size()),
                               480, std::nullopt});
        ledger.setRecords(std::move(records));
    }
    Q_INVOKABLE void addYesterday()
    {
        auto records = ledger.records();
        records.push_back({QStringLiteral("2026-03-03"), QString(), QStringLiteral("old"), 99999, 1, std::nullopt});
        ledger.setRecords(std::move(records));
    }
    Q_INVOKABLE int storedRecordCount() const { return int(ledger.records().size()); }

    // The Codex reader's pending read ends with two windows and the counters.
    Q_INVOKABLE bool finishCodex(double primary, double secondary)
    {
        if (codexReads.empty())
            return false;
        const double now = clock.now().toMSecsSinceEpoch() / 1000.0;
        CodexAccountUsage u;
        u.windows = {{"codex", "Codex", "primary", primary, 300, quotaInstant(now + 3 * 3600)},
                     {"codex", "Codex", "secondary", secondary, 10080, quotaInstant(now + 4 * 86400)}};
        u.lifetimeTokens = 48213907;
        u.peakDailyTokens = 1302554;
        u.limitsAvailable = u.activityAvailable = true;
        auto done = std::move(codexReads.front());
        codexReads.erase(codexReads.begin());
        done(u);
        return true;
    }
    Q_INVOKABLE bool failCodex()
    {
        if (codexReads.empty())
            return false;
        auto done = std::move(codexReads.front());
        codexReads.erase(codexReads.begin());
        done(CodexUsageError{CodexUsageError::Kind::missingCLI, {}});
        return true;
    }
    Q_INVOKABLE int pendingCodexReads() const { return int(codexReads.size()); }

    // A status-line run observed now, at these shares.
    Q_INVOKABLE void writeClaudeSnapshot(double fiveHour, double sevenDay)
    {
        const double now = clock.now().toMSecsSinceEpoch() / 1000.0;
        ClaudeQuotaSnapshot s;
        s.observedAt = quotaInstant(now);
        s.windows = {{"Claude", "claude", "five_hour", fiveHour, 300, quotaInstant(now + 2 * 3600)},
                     {"Claude", "claude", "seven_day", sevenDay, 10080, quotaInstant(now + 5 * 86400)}};
        (void)connection.write(s);
        claude->refresh();
    }
    Q_INVOKABLE void connectClaude() { claude->connect(); }
    Q_INVOKABLE QStringList hiddenTabs() const { return model.settings().hiddenTabs; }
    Q_INVOKABLE double budget() const { return model.settings().extra.usageBudget; }
    Q_INVOKABLE int bannerCount() const { return model.pendingBannerCount() + (model.hasBanner() ? 1 : 0); }

    // Back to a fresh start between tests.
    Q_INVOKABLE void reset()
    {
        ai.cancel();
        ai.setPrompt(QString());
        ai.setBaseURL(QStringLiteral("https://api.openai.com/v1"));
        ledger.deleteHistory();
        model.updateSettings([](TarvioSettings& s) { s = TarvioSettings(); });
        claude->sync();
        codex.sync();
        codexReads.clear();
        (void)connection.disconnect();
        claude->disconnect();
    }

    // Where a test saves its screenshot; empty unless TARVIO_AI_SHOTS names a folder.
    Q_INVOKABLE QString shotPath(const QString& name) const
    {
        const QString dir = qEnvironmentVariable("TARVIO_AI_SHOTS");
        return dir.isEmpty() ? QString() : QDir(dir).filePath(name + QStringLiteral(".png"));
    }
};

class AiSetup : public QObject {
    Q_OBJECT
public Q_SLOTS:
    void qmlEngineAvailable(QQmlEngine* engine)
    {
        // One world and kit for the whole run: the singletons outlive every engine.
        static AiTestRig rig;
        static UiKit kit(rig.clock);
        QmlInstance<AIController>::set(&rig.ai);
        QmlInstance<AssistantView>::set(&rig.assistant);
        QmlInstance<AIUsageView>::set(&rig.usage);
        QmlInstance<ClaudeQuotaService>::set(rig.claude.get());
        QmlInstance<CodexUsageService>::set(&rig.codex);
        QmlInstance<SettingsBindings>::set(&rig.bindings);
        installUiKit(*engine, kit);
        engine->rootContext()->setContextProperty(QStringLiteral("AiTestRig"), &rig);
    }
};

QUICK_TEST_MAIN_WITH_SETUP(tarvio_ai_views, AiSetup)

#include "quicktest_main.moc"

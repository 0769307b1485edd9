// The AI area as the island builds it: its objects wired to a fake island,
// a fake network, keyring and clipboard, and a Codex reader that only
// counts its reads.
#include "features/ai/aimodule.h"
#include "features/ai/assistant/aicontroller.h"
#include "features/ai/qml/aiusageview.h"
#include "features/ai/qml/assistantview.h"
#include "features/ai/usage/claudequotaservice.h"
#include "model/fake/fakeislandcontext.h"
#include "platform/fake/fakeclock.h"
#include "platform/fake/fakehttptransport.h"
#include "platform/fake/fakepasteboard.h"
#include "platform/fake/fakesecretstore.h"
#include "platform/fake/memorydefaults.h"
#include "tests/support/tempfolder.h"
#include "ui/qmlinstance.h"

#include <gtest/gtest.h>

using namespace tarvio;

namespace {

class AiModuleTest : public ::testing::Test {
protected:
    AiModule& make(bool withNetwork = true)
    {
        module = std::make_unique<AiModule>(clock, defaults, island, AiModule::Platform{
            .http = withNetwork ? &http : nullptr,
            .secrets = &secrets,
            .pasteboard = &pasteboard,
            .version = "9.9.9",
            .claudeConnection = ClaudeQuotaConnection::forHome(home.path().toStdString(), {}),
            .codexReader =
                [this](CodexUsageReader::Options options, std::function<void(CodexUsageService::Result)>) {
                    versions.push_back(options.version);
                },
            .setSettingsPage = [this](const QString& page) { pages << page; },
        });
        return *module;
    }
    void setSwitch(bool ExtraPreferences::*field, bool on)
    {
        island.updateSettings([&](TarvioSettings& s) { s.extra.*field = on; });
    }

    test::TempFolder home;
    FakeClock clock;
    MemoryDefaults defaults;
    FakeIslandContext island;
    FakeHttpTransport http;
    FakeSecretStore secrets;
    FakePasteboard pasteboard;
    std::vector<std::string> versions;
    QStringList pages;
    std::unique_ptr<AiModule> module;
};

TEST_F(AiModuleTest, TheReadersFollowTheirSwitchesOnceStarted)
{
    setSwitch(&ExtraPreferences::codexUsage, true);
    AiModule& ai = make();
    EXPECT_TRUE(versions.empty()); // nothing runs before start
    ai.start();
    ASSERT_EQ(versions.size(), 1u);
    EXPECT_EQ(versions.front(), "9.9.9");

    setSwitch(&ExtraPreferences::codexUsage, false);
    clock.advance(CodexUsageService::interval * 3);
    EXPECT_EQ(versions.size(), 1u);
    setSwitch(&ExtraPreferences::codexUsage, true);
    EXPECT_EQ(versions.size(), 2u);

    ai.stop();
    clock.advance(CodexUsageService::interval * 3);
    EXPECT_EQ(versions.size(), 2u);
}

TEST_F(AiModuleTest, TheAssistantOpensItsConnectionPageAndNeedsTheNetwork)
{
    AiModule& ai = make();
    ASSERT_NE(ai.assistant(), nullptr);
    ai.assistantView()->openConnectionSettings();
    EXPECT_EQ(pages, QStringList{QString::fromLatin1(AssistantView::connectionPage)});
    EXPECT_EQ(island.settingsOpened, 1);
    ai.publish();
    EXPECT_EQ(QmlInstance<AssistantView>::get(), ai.assistantView());
    EXPECT_EQ(QmlInstance<AIUsageView>::get(), &ai.usageView());

    // Without a transport the tab has nothing to publish; the usage views stay.
    module.reset();
    AiModule& offline = make(false);
    EXPECT_EQ(offline.assistant(), nullptr);
    EXPECT_EQ(offline.assistantView(), nullptr);
    offline.publish();
    EXPECT_EQ(QmlInstance<AIController>::get(), nullptr);
    EXPECT_EQ(QmlInstance<AIUsageView>::get(), &offline.usageView());
    QmlInstance<AIUsageView>::set(nullptr);
    QmlInstance<ClaudeQuotaService>::set(nullptr);
    QmlInstance<CodexUsageService>::set(nullptr);
}

} // namespace

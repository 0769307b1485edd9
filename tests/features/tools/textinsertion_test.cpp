// Text insertion on fakes: the remember rule, the capture on opening, the
// write at the focus, the paste with the clipboard put back, and each row of
// the failure table.
#include "features/tools/textinsertion.h"

#include "model/fake/fakeislandcontext.h"
#include "platform/fake/fakeaccessibility.h"
#include "platform/fake/fakeactiveapplication.h"
#include "platform/fake/fakeclock.h"
#include "platform/fake/fakepasteboard.h"
#include "platform/fake/fakesyntheticinput.h"

#include <gtest/gtest.h>

using namespace tarvio;

namespace {

const ApplicationInfo editor{QStringLiteral("org.example.Editor"), QStringLiteral("Editor"), 4100, 0x400001, true};
const ApplicationInfo other{QStringLiteral("org.example.Other"), QStringLiteral("Other"), 4200, 0x500001, true};
constexpr qint64 ownPid = 999;

class TextInsertionTest : public testing::Test {
public:
    void SetUp() override
    {
        apps.setCurrent(editor);
        accessibility.apps[editor.pid] = {.element = FocusedElement{QStringLiteral("AXTextField"), QString()}};
        pasteboard.copyFromElsewhere({{QStringLiteral("image/png"), QByteArray("\x89PNG", 4)},
                                      {QStringLiteral("text/plain"), QByteArray("before")}});
        baseline = pasteboard.changeCount();
        service.start();
        island.expanded = false;
        island.open();
        island.watches.clear();
    }
    FakeClock clock;
    FakeIslandContext island;
    FakeActiveApplication apps;
    FakeAccessibility accessibility;
    FakeSyntheticInput input;
    FakePasteboard pasteboard;
    QStringList copied;
    std::int64_t adopted = -1;
    std::int64_t baseline = 0;
    TextInsertionService service{clock, island,
                                 {.applications = &apps,
                                  .accessibility = &accessibility,
                                  .input = &input,
                                  .pasteboard = &pasteboard,
                                  .copyText =
                                      [this](const QString& t) {
                                          copied << t;
                                          pasteboard.writeText(t);
                                      },
                                  .adoptChangeCount = [this](std::int64_t n) { adopted = n; },
                                  .ownPid = ownPid}};
    IslandContext::ExpansionWatch watch = island.watchExpansion([this] { service.captureTarget(); });
};

TEST_F(TextInsertionTest, WrittenAtTheFocusCollapsesAndActivatesWithoutTouchingTheClipboard)
{
    island.expanded = false;
    island.open();
    service.insert(QStringLiteral("😀"));
    EXPECT_EQ(accessibility.apps[editor.pid].text, QStringLiteral("😀"));
    EXPECT_FALSE(island.expanded);
    ASSERT_EQ(apps.activations.size(), 1u);
    EXPECT_EQ(apps.activations.front().pid, editor.pid);
    EXPECT_TRUE(island.banners.isEmpty());
    EXPECT_EQ(pasteboard.changeCount(), baseline) << "the clipboard is untouched";
}

TEST_F(TextInsertionTest, AnInactiveTargetShowsItsFocusOnceActivatedAndIsWrittenThen)
{
    // Its toolkit marks no focused element while the island holds the focus.
    accessibility.apps[editor.pid].element.reset();
    service.insert(QStringLiteral("😀"));
    ASSERT_EQ(apps.activations.size(), 1u);
    EXPECT_EQ(apps.activations.front().pid, editor.pid);
    EXPECT_FALSE(island.expanded);
    EXPECT_TRUE(service.inserting());
    service.insert(QStringLiteral("🙂"));
    EXPECT_EQ(accessibility.calls, 1) << "a second pick waits for the first";
    accessibility.apps[editor.pid].element = FocusedElement{QStringLiteral("AXTextField"), QString()};
    clock.advance(TextInsertionService::activationWait);
    EXPECT_EQ(accessibility.apps[editor.pid].text, QStringLiteral("😀"));
    EXPECT_EQ(accessibility.calls, 2);
    EXPECT_FALSE(service.inserting());
    EXPECT_TRUE(island.banners.isEmpty());
    EXPECT_TRUE(copied.isEmpty());
    EXPECT_EQ(pasteboard.changeCount(), baseline) << "the clipboard is untouched";
}

TEST_F(TextInsertionTest, RememberRuleKeepsTheLastRegularApplicationOfAnotherProcess)
{
    apps.activateFromElsewhere(other);
    EXPECT_EQ(service.previousApplication()->pid, other.pid);
    ApplicationInfo self = editor;
    self.pid = ownPid;
    apps.activateFromElsewhere(self);
    ApplicationInfo dock = editor;
    dock.pid = 4300;
    dock.regular = false;
    apps.activateFromElsewhere(dock);
    apps.activateFromElsewhere(std::nullopt);
    EXPECT_EQ(service.previousApplication()->pid, other.pid) << "ours, a dock and none are not remembered";
    EXPECT_EQ(service.capturedApplication()->pid, editor.pid) << "the capture stays until the panel opens again";
    island.expanded = false;
    island.open();
    EXPECT_EQ(service.capturedApplication()->pid, other.pid);
}

struct FallbackCase {
    const char* name;
    std::function<void(TextInsertionTest&)> arrange;
    bool written;
};

class TextInsertionFallback : public TextInsertionTest, public testing::WithParamInterface<FallbackCase> {};

TEST_P(TextInsertionFallback, CopiesAndShowsTheCopiedBannerAtOnce)
{
    GetParam().arrange(*this);
    service.insert(QStringLiteral("hi"));
    // A target without a focused element is read once more after activation.
    clock.advance(TextInsertionService::activationWait);
    EXPECT_EQ(copied, QStringList{QStringLiteral("hi")});
    ASSERT_EQ(island.banners.size(), 1);
    EXPECT_EQ(island.banners.front().title, QStringLiteral("Copied"));
    EXPECT_EQ(island.banners.front().detail, QStringLiteral("Paste it into your app."));
    EXPECT_TRUE(island.banners.front().isNeutral);
    EXPECT_TRUE(island.compact.front()) << "shown at once";
    EXPECT_EQ(input.pastes, 0);
    EXPECT_EQ(accessibility.apps.value(editor.pid).text.isEmpty(), !GetParam().written);
}

INSTANTIATE_TEST_SUITE_P(
    FailureTable, TextInsertionFallback,
    testing::Values(
        FallbackCase{"target_ended", [](TextInsertionTest& t) { t.apps.ended << editor.pid; }, false},
        FallbackCase{"focus_unreadable",
                     [](TextInsertionTest& t) { t.accessibility.apps[editor.pid].readCode = -25204; }, false},
        FallbackCase{"no_focused_element",
                     [](TextInsertionTest& t) { t.accessibility.apps[editor.pid].element.reset(); }, false},
        FallbackCase{"password_field",
                     [](TextInsertionTest& t) {
                         t.accessibility.apps[editor.pid].element =
                             FocusedElement{QString(), QStringLiteral("AXSecureTextField")};
                     },
                     false},
        FallbackCase{"button_refuses",
                     [](TextInsertionTest& t) {
                         t.accessibility.apps[editor.pid].element = FocusedElement{QStringLiteral("push button"), {}};
                         t.accessibility.apps[editor.pid].writable = false;
                     },
                     false},
        FallbackCase{"no_keystrokes",
                     [](TextInsertionTest& t) {
                         t.accessibility.apps[editor.pid].writeCode = -25205;
                         t.input.available = false;
                     },
                     false},
        FallbackCase{"clipboard_too_large",
                     [](TextInsertionTest& t) {
                         t.accessibility.apps[editor.pid].writable = false;
                         t.pasteboard.copyFromElsewhere(
                             {{QStringLiteral("image/png"),
                               QByteArray(TextInsertionService::maxSnapshotBytes + 1, 'x')}});
                     },
                     false}),
    [](const testing::TestParamInfo<FallbackCase>& info) { return std::string(info.param.name); });

TEST(TextInsertionNoTrust, WithoutTheAccessibilityBusEveryInsertionIsACopy)
{
    FakeClock clock;
    FakeIslandContext island;
    FakeActiveApplication apps;
    apps.setCurrent(editor);
    QStringList copied;
    TextInsertionService service(clock, island,
                                 {.applications = &apps, .copyText = [&](const QString& t) { copied << t; }});
    service.start();
    service.insert(QStringLiteral("x"));
    service.insert(QString());
    EXPECT_EQ(copied, QStringList{QStringLiteral("x")}) << "an empty text does nothing";
    EXPECT_EQ(island.banners.size(), 1);
}

class TextInsertionPaste : public TextInsertionTest {
protected:
    void SetUp() override
    {
        TextInsertionTest::SetUp();
        accessibility.apps[editor.pid].writable = false;
        snapshot = pasteboard.items();
    }
    QMap<QString, QByteArray> snapshot;
};

TEST_F(TextInsertionPaste, PastesThenPutsEveryFormatBackAndTheHistoryAdoptsTheCount)
{
    QString pasted;
    input.onPaste = [&] { pasted = QString::fromUtf8(pasteboard.items().value(PasteboardType::plainText)); };
    service.insert(QStringLiteral("🎉"));
    EXPECT_TRUE(service.inserting());
    EXPECT_FALSE(island.expanded);
    EXPECT_EQ(apps.activations.size(), 1u);
    service.insert(QStringLiteral("second"));
    clock.advance(0.149);
    EXPECT_EQ(input.pastes, 0);
    clock.advance(0.002);
    EXPECT_EQ(input.pastes, 1);
    EXPECT_EQ(pasted, QStringLiteral("🎉"));
    clock.advance(0.45);
    EXPECT_EQ(pasteboard.items(), snapshot) << "byte for byte";
    EXPECT_EQ(adopted, pasteboard.changeCount());
    EXPECT_FALSE(service.inserting());
    EXPECT_EQ(copied, QStringList{QStringLiteral("🎉")}) << "the second click was ignored";
    EXPECT_TRUE(island.banners.isEmpty());
}

TEST_F(TextInsertionPaste, AnotherApplicationInFrontGetsNoKeystrokeAndTheBannerQueues)
{
    service.insert(QStringLiteral("a"));
    apps.activateFromElsewhere(other);
    clock.advance(1);
    EXPECT_EQ(input.pastes, 0);
    ASSERT_EQ(island.banners.size(), 1);
    EXPECT_FALSE(island.compact.front()) << "through the normal queue";
    EXPECT_EQ(pasteboard.items().value(PasteboardType::plainText), QByteArray("a")) << "the text stays";
    EXPECT_FALSE(service.inserting());
}

TEST_F(TextInsertionPaste, ANewerCopyWinsBeforeOrAfterThePaste)
{
    service.insert(QStringLiteral("a"));
    pasteboard.copyFromElsewhere({{QStringLiteral("text/plain"), QByteArray("manager")}});
    clock.advance(1);
    EXPECT_EQ(input.pastes, 0) << "changed within 150 ms: no paste";
    EXPECT_TRUE(island.banners.isEmpty());
    EXPECT_EQ(pasteboard.items().value(QStringLiteral("text/plain")), QByteArray("manager"));

    input.onPaste = [&] { pasteboard.copyFromElsewhere({{QStringLiteral("text/plain"), QByteArray("newer")}}); };
    service.insert(QStringLiteral("b"));
    clock.advance(1);
    EXPECT_EQ(input.pastes, 1);
    EXPECT_EQ(pasteboard.items().value(QStringLiteral("text/plain")), QByteArray("newer")) << "no restore";
    EXPECT_EQ(adopted, -1);
    EXPECT_FALSE(service.inserting());
}

TEST(TextInsertionPolicy, PasteRule)
{
    const struct {
        const char* role;
        const char* subrole;
        bool accepts;
    } cases[] = {{"AXTextField", "", true},          {"AXTextArea", "", true},        {"AXComboBox", "", true},
                 {"AXTextField", "AXSecureTextField", false}, {"", "AXSecureTextField", false},
                 {"", "", false},                   {"push button", "", false},     {"axtextfield", "", false}};
    for (const auto& c : cases)
        EXPECT_EQ(TextInsertionService::acceptsPaste(QString::fromLatin1(c.role), QString::fromLatin1(c.subrole)),
                  c.accepts)
            << c.role << "/" << c.subrole;
}

} // namespace

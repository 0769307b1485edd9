#include "settings/pages/productivity/parlopage.h"

#include "features/notes/parlostore.h"
#include "platform/fake/fakeclock.h"
#include "platform/fake/memorydefaults.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace tarvio;

namespace {

TEST(ParloPage, WordCount)
{
    const QList<std::pair<QString, int>> cases = {
        {"", 0}, {"   \n\t ", 0}, {"one", 1}, {"one  two\n\nthree ", 3}, {"\n  lead and trail  \n", 3},
        {QString::fromUtf8("grüße\u00a0welt"), 2},
    };
    for (const auto& [script, words] : cases)
        EXPECT_EQ(ParloPage::wordCount(script), words) << script.toStdString();
    ParloPage page(nullptr, {});
    EXPECT_EQ(page.wordCountText(QStringLiteral("a b")), QStringLiteral("2 words"));
}

TEST(ParloPage, RestoreKeepsTheScriptAndStartRunsInOrder)
{
    QTemporaryDir folder;
    MemoryDefaults defaults;
    FakeClock clock;
    ParloStore store(defaults, clock, folder.path());
    store.setScript(QStringLiteral("my script"));
    store.setSpeed(85);
    store.setFontSize(50);
    store.setOpacity(0.4);
    store.setMirrored(true);

    QStringList calls;
    ParloPage page(&clock, {&store, [&] { calls << "tab"; }, [&] { calls << "close"; }, [&] { calls << "open"; }, {}});
    page.restore();
    EXPECT_EQ(store.speed(), 30);
    EXPECT_EQ(store.fontSize(), 30);
    EXPECT_EQ(store.opacity(), 1);
    EXPECT_FALSE(store.mirrored());
    EXPECT_EQ(store.script(), QStringLiteral("my script"));
    page.setSpeed(55);
    EXPECT_EQ(store.speed(), 55);

    page.start();
    EXPECT_EQ(calls, QStringList({"tab", "close"}));
    clock.advance(0.1);
    EXPECT_EQ(calls.size(), 2) << "the island waits for the window to go";
    clock.advance(0.1);
    EXPECT_EQ(calls, QStringList({"tab", "close", "open"}));
}

} // namespace

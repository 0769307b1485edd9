// The capture tool: its failure banner, and the toolbar button of the mode
// found within the search's limits and pressed once.
#include "features/system/display/screencapturelauncher.h"
#include "model/fake/fakeislandcontext.h"
#include "platform/fake/fakeaccessibility.h"
#include "platform/fake/fakeclock.h"

#include <gtest/gtest.h>

using namespace tarvio;

namespace {

class FakeCaptureTool final : public ScreenCapture {
public:
    void openSystemCapture(Mode mode, std::function<void(bool)> done) override
    {
        opened.push_back(mode);
        done(starts);
    }
    bool starts = true;
    std::vector<Mode> opened;
};

constexpr qint64 toolPid = 42;

AccessibleAttributes withId(const QString& id)
{
    AccessibleAttributes a;
    a.role = QStringLiteral("AXButton");
    a.identifier = id;
    return a;
}

TEST(FindButtonTest, SearchesSixLevelsAndSixtyChildrenDeep)
{
    const struct {
        const char* name;
        int depth;    // levels below the root
        int position; // of the button among its parent's children, from 0
        bool found;
    } cases[] = {
        {"child", 1, 0, true},
        {"six levels", 6, 0, true},
        {"seven levels", 7, 0, false},
        {"sixtieth child", 1, 59, true},
        {"sixty-first child", 1, 60, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        FakeAccessibleTree tree;
        const AccessibleElement root = tree.add(toolPid, std::nullopt, withId(QStringLiteral("window")));
        AccessibleElement parent = root;
        for (int level = 1; level < c.depth; ++level)
            parent = tree.add(toolPid, parent, withId(QStringLiteral("group")));
        for (int i = 0; i < c.position; ++i)
            tree.add(toolPid, parent, withId(QStringLiteral("other")));
        const AccessibleElement button = tree.add(toolPid, parent, withId(QStringLiteral("rectangle.dashed")));
        const auto found = findButton(tree, root, QStringLiteral("rectangle.dashed"));
        EXPECT_EQ(found.has_value(), c.found);
        if (found)
            EXPECT_EQ(*found, button);
    }
    FakeAccessibleTree tree;
    const AccessibleElement root = tree.add(toolPid, std::nullopt, withId(QStringLiteral("Rectangle.Dashed")));
    EXPECT_FALSE(findButton(tree, root, QStringLiteral("rectangle.dashed"))) << "the comparison keeps case";
}

class ScreenCaptureLauncherTest : public testing::Test {
protected:
    ScreenCaptureLauncher::Toolbar toolbar()
    {
        return {.accessibility = &accessibility,
                .trusted = [this](std::function<void(bool)> done) { done(trusted); },
                .process = [this]() -> std::optional<qint64> {
                    return toolRunning ? std::optional<qint64>(toolPid) : std::nullopt;
                },
                .identifier = [](ScreenCapture::Mode m) {
                    return m == ScreenCapture::Mode::video ? QStringLiteral("record") : QStringLiteral("rectangle.dashed");
                }};
    }
    FakeClock clock;
    FakeIslandContext island;
    FakeCaptureTool tool;
    FakeAccessibility accessibility;
    bool trusted = true;
    bool toolRunning = true;
    ScreenCaptureLauncher launcher{clock, island, &tool, toolbar()};
};

TEST_F(ScreenCaptureLauncherTest, AToolThatCannotStartRaisesTheWarningForEitherMode)
{
    tool.starts = false;
    island.record.language = QStringLiteral("en");
    for (auto mode : {ScreenCapture::Mode::screenshot, ScreenCapture::Mode::video}) {
        launcher.openSystemCapture(mode);
        ASSERT_FALSE(island.banners.isEmpty());
        const IslandBanner& b = island.banners.last();
        EXPECT_EQ(b.title, QStringLiteral("Screen recording"));
        EXPECT_EQ(b.detail, QStringLiteral("Screen capture could not start"));
        EXPECT_EQ(b.symbol, QStringLiteral("record.circle"));
        EXPECT_TRUE(b.isWarning);
        EXPECT_FALSE(b.verbatimTitle);
    }
    EXPECT_EQ(accessibility.treeJobs, 0);
}

TEST_F(ScreenCaptureLauncherTest, TheModesButtonIsPressedOnceWhenItAppears)
{
    const struct {
        const char* name;
        bool trusted;
        int appearsAt;  // attempt at which the button exists; -1 never
        bool pressFails;
        int jobs, presses;
    } cases[] = {
        {"at once", true, 0, false, 1, 1},
        {"third attempt", true, 2, false, 3, 1},
        {"never appears", true, -1, false, ScreenCaptureLauncher::attempts, 0},
        {"press fails every time", true, 0, true, ScreenCaptureLauncher::attempts, ScreenCaptureLauncher::attempts},
        {"not trusted", false, 0, false, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        FakeAccessibility a11y;
        trusted = c.trusted;
        ScreenCaptureLauncher::Toolbar bar = toolbar();
        bar.accessibility = &a11y;
        ScreenCaptureLauncher l(clock, island, &tool, bar);
        const int bannersBefore = int(island.banners.size());
        std::optional<AccessibleElement> button;
        const auto addButton = [&] {
            const auto window = a11y.tree.add(toolPid, std::nullopt, withId(QStringLiteral("toolbar")));
            a11y.tree.add(toolPid, window, withId(QStringLiteral("rectangle.dashed")));
            button = a11y.tree.add(toolPid, window, withId(QStringLiteral("record")));
            if (c.pressFails)
                a11y.tree.refusePress.insert(*button);
        };
        if (c.appearsAt == 0)
            addButton();
        l.openSystemCapture(ScreenCapture::Mode::video);
        // Attempt k runs at the k-th gap.
        for (int attempt = 1; attempt < 20; ++attempt) {
            if (attempt == c.appearsAt)
                addButton();
            clock.advance(ScreenCaptureLauncher::attemptGapSeconds);
        }
        EXPECT_EQ(a11y.treeJobs, c.jobs);
        EXPECT_EQ(int(a11y.tree.presses.size()), c.presses);
        for (const auto& pressed : a11y.tree.presses)
            EXPECT_EQ(pressed, *button) << "only the mode's button";
        EXPECT_EQ(int(island.banners.size()), bannersBefore) << "nothing is reported";
    }
}

} // namespace

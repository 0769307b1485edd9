// The open panel's controls: which operation each runs, in which order and
// with which values, and the root's panel state they change.
#include "island/root/panelactions.h"
#include "platform/fake/fakeclock.h"

#include <QVariantMap>
#include <gtest/gtest.h>

using namespace tarvio;

namespace {

// Records every call as one line.
class RecordingOperations final : public PanelOperations {
public:
    QStringList calls;
    qint64 columns = 3;
    QList<HomeWidget> widgets{HomeWidget::media, HomeWidget::weather};
    bool awake = false;

    qint64 homeColumnCount() const override { return columns; }
    QList<HomeWidget> homeWidgets() const override { return widgets; }
    bool isAwake() const override { return awake; }
    void setHomeColumns(double c) override { calls << QStringLiteral("homeColumns %1").arg(c); }
    void setWidget(HomeWidget w, bool on) override
    {
        calls << QStringLiteral("setWidget %1 %2").arg(rawValue(w)).arg(on);
    }
    void resizeWidget(HomeWidget w, int c, int r) override
    {
        calls << QStringLiteral("resizeWidget %1 %2 %3").arg(rawValue(w)).arg(c).arg(r);
    }
    void toggleMute() override { calls << QStringLiteral("toggleMute"); }
    void lockScreen() override { calls << QStringLiteral("lockScreen"); }
    void stopAwake() override { calls << QStringLiteral("stopAwake"); }
    void setCommandPaletteOpen(bool open) override { calls << QStringLiteral("commandPalette %1").arg(open); }
    void layoutChanged() override { calls << QStringLiteral("layout"); }
    void openSettings() override { calls << QStringLiteral("openSettings"); }
    void setActiveTab(IslandTab t) override { calls << QStringLiteral("activeTab %1").arg(rawValue(t)); }
    void followFeatureTourTabSelection(IslandTab t) override
    {
        calls << QStringLiteral("followTour %1").arg(rawValue(t));
    }
};

class PanelActionsTest : public testing::Test {
protected:
    QStringList take()
    {
        QStringList out = ops.calls;
        ops.calls.clear();
        return out;
    }

    FakeClock clock;
    RecordingOperations ops;
    PanelState state{clock};
    PanelActions actions{ops, state};
};

TEST_F(PanelActionsTest, OneControlOneOperation)
{
    const struct {
        const char* control;
        std::function<void(PanelActions&)> press;
        QStringList calls;
    } cases[] = {
        {"remove card", [](PanelActions& a) { a.removeWidget(HomeWidget::weather); }, {"setWidget weather 0"}},
        {"add widget", [](PanelActions& a) { a.addWidget(QStringLiteral("camera")); }, {"setWidget camera 1"}},
        {"columns minus", [](PanelActions& a) { a.stepWidgetSize(HomeWidget::media, PanelActions::SizeStep::columnsMinus); },
         {"resizeWidget media -1 0"}},
        {"rows plus", [](PanelActions& a) { a.stepWidgetSize(QStringLiteral("notes"), 3); }, {"resizeWidget notes 0 1"}},
        {"volume pill", [](PanelActions& a) { a.volumePillClicked(); }, {"toggleMute"}},
        {"hold to lock", [](PanelActions& a) { a.lockHoldCompleted(); }, {"lockScreen"}},
        {"tab button", [](PanelActions& a) { a.selectTab(QStringLiteral("Clipboard")); },
         {"commandPalette 0", "layout", "activeTab Clipboard", "followTour Clipboard"}},
        {"shelf card", [](PanelActions& a) { a.shelfCardClicked(); },
         {"commandPalette 0", "layout", "activeTab Shelf", "followTour Shelf"}},
        // Settings opens the window and leaves the tab as it is.
        {"more tabs: Settings", [](PanelActions& a) { a.moreTabsSettingsChosen(); },
         {"commandPalette 0", "layout", "openSettings"}},
        // The palette sets the tab first and reads no visibility.
        {"palette item", [](PanelActions& a) { a.choosePaletteTab(QStringLiteral("Stocks")); },
         {"activeTab Stocks", "commandPalette 0", "layout", "followTour Stocks"}},
        {"palette settings item", [](PanelActions& a) { a.choosePaletteTab(QStringLiteral("Settings")); },
         {"commandPalette 0", "layout", "openSettings"}},
        {"palette unknown item", [](PanelActions& a) { a.choosePaletteTab(QStringLiteral("stocks")); }, {}},
        {"palette close", [](PanelActions& a) { a.closePalette(); }, {"commandPalette 0", "layout"}},
    };
    for (const auto& c : cases) {
        c.press(actions);
        EXPECT_EQ(take(), c.calls) << c.control;
    }
}

TEST_F(PanelActionsTest, ColumnButtonsStepFromTheCountInEffectAndStoreIt)
{
    const struct {
        qint64 inEffect;
        bool plus;
        const char* stored;
    } cases[] = {{3, false, "homeColumns 2"}, {1, false, "homeColumns 1"}, {3, true, "homeColumns 4"},
                 {4, true, "homeColumns 4"}};
    for (const auto& c : cases) {
        ops.columns = c.inEffect;
        c.plus ? actions.addColumn() : actions.removeColumn();
        EXPECT_EQ(take(), QStringList{QString::fromLatin1(c.stored)}) << c.inEffect << c.plus;
    }
}

TEST_F(PanelActionsTest, AddWidgetMenuListsTheMissingAndIsDisabledWhenFull)
{
    QVariantList entries = actions.addWidgetEntries();
    ASSERT_EQ(entries.size(), allHomeWidgets().size() - 2);
    EXPECT_EQ(entries.first().toMap().value(QStringLiteral("widget")).toString(), QStringLiteral("calendar"));
    EXPECT_TRUE(entries.first().toMap().value(QStringLiteral("enabled")).toBool());

    ops.widgets = allHomeWidgets().mid(0, 12);
    entries = actions.addWidgetEntries();
    ASSERT_EQ(entries.size(), 3);
    for (const QVariant& e : entries)
        EXPECT_FALSE(e.toMap().value(QStringLiteral("enabled")).toBool());
}

TEST_F(PanelActionsTest, StatisticsPopoverStaysWhileThePointerMovesIntoIt)
{
    actions.statisticsHovered(true);
    EXPECT_TRUE(state.showStatistics());
    EXPECT_FALSE(state.statisticsClicked());
    actions.statisticsClicked();
    EXPECT_TRUE(state.statisticsClicked());

    // Leaving schedules the close even after a click; entering the popover
    // within 0.25 s keeps it.
    actions.statisticsHovered(false);
    clock.advance(0.2);
    actions.popoverHovered(true);
    clock.advance(1);
    EXPECT_TRUE(state.showStatistics());

    actions.popoverHovered(false);
    clock.advance(0.24);
    EXPECT_TRUE(state.showStatistics());
    clock.advance(0.02);
    EXPECT_FALSE(state.showStatistics());
    EXPECT_FALSE(state.statisticsClicked());
}

TEST_F(PanelActionsTest, KeepPopoverLeavesKeepAwakeAndMicrophones)
{
    state.setShowCaffeine(true);
    state.setShowMicrophones(true);
    state.setShowVolume(true);
    state.setShowBattery(true);
    state.keepPopover(false);
    clock.advance(0.3);
    EXPECT_FALSE(state.showVolume());
    EXPECT_FALSE(state.showBattery());
    EXPECT_TRUE(state.showCaffeine());
    EXPECT_TRUE(state.showMicrophones());

    state.closeMenus();
    EXPECT_FALSE(state.showCaffeine());
    EXPECT_FALSE(state.showMicrophones());
}

TEST_F(PanelActionsTest, StopAwakeOnlyWhileAwake)
{
    EXPECT_FALSE(actions.showsStopAwake());
    actions.stopAwakeChosen();
    EXPECT_TRUE(take().isEmpty());
    ops.awake = true;
    EXPECT_TRUE(actions.showsStopAwake());
    actions.stopAwakeChosen();
    EXPECT_EQ(take(), QStringList{QStringLiteral("stopAwake")});
}

TEST_F(PanelActionsTest, EditModeAndHeaderHover)
{
    actions.customizeHome();
    EXPECT_TRUE(state.editingHome());
    actions.finishHomeEditing();
    EXPECT_FALSE(state.editingHome());
    state.setHoveredHeaderAction(QStringLiteral("System statistics"));
    actions.headerRowLeft();
    EXPECT_TRUE(state.hoveredHeaderAction().isEmpty());
}

TEST_F(PanelActionsTest, AnchorsReplaceByIdentifierAndCanBeWithdrawn)
{
    int notices = 0;
    QObject::connect(&state, &PanelState::anchorsChanged, [&] { ++notices; });
    state.publishAnchor(QStringLiteral("battery"), 10, 4, 30, 28);
    state.publishAnchor(QStringLiteral("battery"), 10, 4, 30, 28);
    EXPECT_EQ(notices, 1) << "the same bounds again change nothing";
    state.publishAnchor(QStringLiteral("battery"), 50, 4, 30, 28);
    state.publishAnchor(QStringLiteral("volume"), 90, 5, 40, 28);
    EXPECT_EQ(state.anchors().value(QStringLiteral("battery")), QRectF(50, 4, 30, 28));
    EXPECT_EQ(state.anchorMap().value(QStringLiteral("volume")).toRectF(), QRectF(90, 5, 40, 28));

    state.withdrawAnchor(QStringLiteral("battery"));
    state.withdrawAnchor(QStringLiteral("caffeine"));
    EXPECT_FALSE(state.anchors().contains(QStringLiteral("battery")));
    EXPECT_EQ(notices, 4);
}

} // namespace

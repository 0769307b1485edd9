// The Spaces card's texts, and the module's Spaces over the window
// manager's desktops.
#include "features/windows/qml/spacescardmodel.h"
#include "features/windows/windowsmodule.h"
#include "model/fake/fakeislandcontext.h"
#include "model/tarviosettings.h"
#include "platform/desktops.h"
#include "platform/fake/fakeclock.h"

#include <QColor>
#include <QSignalSpy>
#include <gtest/gtest.h>

using namespace tarvio;

namespace {

class TwoDesktops final : public Desktops {
public:
    void read(std::function<void(std::optional<DesktopState>)> done) override { done(DesktopState{2, 1}); }
    void setChangeHandler(std::function<void()>) override {}
    void requestDesktop(int) override {}
};

TEST(SpacesCard, NamesItselfInTheSettingsLanguage)
{
    FakeIslandContext island;
    FakeClock clock;
    WindowsModule windows(clock, island, {});
    SpacesCardModel& card = windows.spacesCard();
    QSignalSpy changed(&card, &SpacesCardModel::changed);
    const QVariantMap info = card.card();
    EXPECT_EQ(info.value("title").toString(), QStringLiteral("Spaces"));
    EXPECT_EQ(info.value("symbol").toString(), QStringLiteral("rectangle.3.group"));
    EXPECT_EQ(info.value("color").value<QColor>(), QColor(QStringLiteral("#5e5ce6"))) << "the dark indigo";

    island.updateSettings([](TarvioSettings& s) { s.language = QStringLiteral("fr"); });
    EXPECT_EQ(changed.count(), 1);
}

TEST(SpacesCard, SpacesOnlyOverDesktops)
{
    FakeIslandContext island;
    FakeClock clock;
    EXPECT_EQ(WindowsModule(clock, island, {}).spaces(), nullptr);

    TwoDesktops desktops;
    WindowsModule windows(clock, island, {.desktops = &desktops});
    ASSERT_NE(windows.spaces(), nullptr);
    std::optional<ManagedSpacesDisplay> shown;
    windows.spaces()->refresh(false, [&](std::optional<ManagedSpacesDisplay> d) { shown = std::move(d); });
    ASSERT_TRUE(shown.has_value());
    EXPECT_EQ(shown->spaces.size(), 2) << "the Spaces are the given desktops";
    EXPECT_EQ(shown->id, QStringLiteral("Main"));
    EXPECT_EQ(shown->spaces[1].identity, QStringLiteral("desktop-2")) << "names stored under the landed identity stay";
}

class SteppingDesktops final : public Desktops {
public:
    DesktopState state{3, 0};
    void read(std::function<void(std::optional<DesktopState>)> done) override { done(state); }
    void setChangeHandler(std::function<void()>) override {}
    void requestDesktop(int index) override { state.current = index; }
};

TEST(SpacesCard, CurrentRowArrowsAndStrip)
{
    FakeIslandContext island;
    FakeClock clock;
    SteppingDesktops desktops;
    WindowsModule windows(clock, island, {.desktops = &desktops});
    SpacesCardModel& card = windows.spacesCard();
    EXPECT_FALSE(card.state().value("available").toBool()) << "nothing read before it is shown";
    EXPECT_EQ(card.state().value("unavailableText").toString(), QStringLiteral("Space information is unavailable."));

    card.setShown(true);
    QVariantMap s = card.state();
    EXPECT_EQ(s.value("currentTitle").toString(), QStringLiteral("Desktop 1"));
    EXPECT_EQ(s.value("positionText").toString(), QStringLiteral("1 of 3"));
    EXPECT_FALSE(s.value("previousEnabled").toBool());
    EXPECT_TRUE(s.value("nextEnabled").toBool());
    EXPECT_EQ(s.value("spaces").toList().size(), 3);

    card.jump(2);
    EXPECT_TRUE(card.state().value("navigating").toBool());
    EXPECT_FALSE(card.state().value("nextEnabled").toBool()) << "disabled while navigating";
    for (int i = 0; i < 100; ++i)
        clock.advance(0.01);
    s = card.state();
    EXPECT_FALSE(s.value("navigating").toBool());
    EXPECT_EQ(s.value("positionText").toString(), QStringLiteral("3 of 3"));
    EXPECT_TRUE(s.value("previousEnabled").toBool());
    EXPECT_FALSE(s.value("nextEnabled").toBool());

    desktops.state = {1, 0};
    clock.advance(1.0); // the card's one-second refresh
    s = card.state();
    EXPECT_EQ(s.value("positionText").toString(), QStringLiteral("1 of 1"));
    EXPECT_FALSE(s.value("previousEnabled").toBool());
    EXPECT_FALSE(s.value("nextEnabled").toBool());
    EXPECT_TRUE(s.value("spaces").toList().isEmpty()) << "one Space: no strip";
}

TEST(SpacesCard, RenameSheet)
{
    FakeIslandContext island;
    FakeClock clock;
    SteppingDesktops desktops;
    WindowsModule windows(clock, island, {.desktops = &desktops});
    SpacesCardModel& card = windows.spacesCard();
    card.setShown(true);
    EXPECT_FALSE(card.state().value("currentNamed").toBool()) << "no restore offered without a name";

    card.beginRename(1);
    EXPECT_TRUE(card.state().value("editing").toBool());
    card.setProposedName(QString(65, 'x'));
    EXPECT_FALSE(card.saveName());
    EXPECT_EQ(card.state().value("renameError").toString(),
              QStringLiteral("Use up to 64 characters without line breaks."));
    EXPECT_TRUE(card.state().value("editing").toBool()) << "the sheet stays";
    card.setProposedName(QStringLiteral(" Mail "));
    EXPECT_TRUE(card.saveName());
    EXPECT_FALSE(card.state().value("editing").toBool());
    EXPECT_EQ(island.settings().extra.spaceNames.at("desktop-2"), QStringLiteral("Mail"));
    const QVariantMap second = card.state().value("spaces").toList().at(1).toMap();
    EXPECT_EQ(second.value("title").toString(), QStringLiteral("Mail"));
    EXPECT_TRUE(second.value("named").toBool());

    card.beginRename(1);
    EXPECT_EQ(card.state().value("proposedName").toString(), QStringLiteral("Mail")) << "the stored name fills the field";
    EXPECT_TRUE(card.state().value("renameError").toString().isEmpty());
    card.setProposedName(QStringLiteral("   "));
    EXPECT_TRUE(card.saveName());
    EXPECT_EQ(island.settings().extra.spaceNames.count("desktop-2"), 0u) << "blanks remove the name";

    island.updateSettings([](TarvioSettings& s) { s.extra.spaceNames["desktop-3"] = QStringLiteral("Chat"); });
    card.restoreName(2);
    EXPECT_TRUE(island.settings().extra.spaceNames.empty());
    card.beginRename(0);
    card.cancelRename();
    EXPECT_FALSE(card.state().value("editing").toBool());
}

} // namespace

// The "Windows & spaces" page's model: switches, shortcuts and each
// display's palette, one settings change per action; the current Space,
// its one-second refresh and the two Space keys.
#include "features/windows/qml/windowsnapsettingsmodel.h"
#include "features/windows/spacesservice.h"
#include "model/fake/fakeislandcontext.h"
#include "model/globalshortcut.h"
#include "model/tarviosettings.h"
#include "platform/fake/fakeclock.h"
#include "platform/fake/fakedesktops.h"
#include "platform/fake/fakepermissions.h"
#include "platform/fake/fakescreens.h"

#include <QVariantList>
#include <gtest/gtest.h>

using namespace tarvio;
using Z = WindowSnapZone;

namespace {

struct SettingsRig {
    FakeIslandContext island;
    FakeScreens screens;
    FakePermissions permissions;
    QString page;
    std::unique_ptr<WindowSnapSettingsModel> model;
    SettingsRig()
    {
        for (std::uint32_t i = 1; i <= 2; ++i) {
            ScreenInfo s = FakeScreens::screen(i, 1000, 800, (i - 1) * 1000.0);
            s.windowSnapKey = QStringLiteral("KEY-%1").arg(i);
            s.localizedName = QStringLiteral("Monitor %1").arg(i);
            screens.list.push_back(s);
        }
        model = std::make_unique<WindowSnapSettingsModel>(island, &screens, &permissions,
                                                          [this](const QString& p) { page = p; });
    }
    QVariantMap display(int i) const { return model->state().value("displays").toList().at(i).toMap(); }
    QList<Z> zones(const QString& key) const
    {
        return windowSnapDisplayFor(island.settings().extra.windowSnapDisplays, key).zones;
    }
};

TEST(WindowSnapSettings, ADisplayWithoutEntryShowsTheDefaultRow)
{
    SettingsRig rig;
    const QVariantMap d = rig.display(0);
    EXPECT_EQ(d.value("name").toString(), QStringLiteral("Monitor 1"));
    EXPECT_EQ(d.value("summary").toString(),
              QStringLiteral("Left half \u00B7 Top left \u00B7 Fill screen \u00B7 Top right \u00B7 Right half"));
    EXPECT_EQ(d.value("tilesPerRow").toInt(), 0);
    EXPECT_EQ(d.value("tileOptions").toList().first().toMap().value("title").toString(), QStringLiteral("One row"));
    EXPECT_EQ(rig.model->state().value("displays").toList().size(), 2);
    EXPECT_TRUE(rig.island.settings().extra.windowSnapDisplays.empty()) << "nothing stored until a change";
}

TEST(WindowSnapSettings, ZoneOrderGroupsAndRestore)
{
    SettingsRig rig;
    rig.model->setZone("KEY-1", "top", true);
    EXPECT_EQ(rig.zones("KEY-1").last(), Z::top) << "switched on goes last";
    rig.model->setZone("KEY-1", "left", false);
    rig.model->setZone("KEY-1", "left", true);
    EXPECT_EQ(rig.zones("KEY-1"), (QList<Z>{Z::topLeft, Z::full, Z::topRight, Z::right, Z::top, Z::left}));

    // Corners with two of four on: the button appends, then clears.
    auto corners = [&] { return rig.display(0).value("groups").toList().at(1).toMap(); };
    EXPECT_EQ(corners().value("button").toString(), QStringLiteral("Select group"));
    rig.model->toggleGroup("KEY-1", 1);
    EXPECT_EQ(rig.zones("KEY-1").mid(6), (QList<Z>{Z::bottomLeft, Z::bottomRight}));
    EXPECT_EQ(corners().value("button").toString(), QStringLiteral("Clear"));
    EXPECT_EQ(corners().value("buttonName").toString(), QStringLiteral("Clear: Corners"));
    rig.model->toggleGroup("KEY-1", 1);
    EXPECT_EQ(rig.zones("KEY-1"), (QList<Z>{Z::full, Z::right, Z::top, Z::left}));

    rig.model->setTilesPerRow("KEY-1", 4);
    rig.model->setTilesPerRow("KEY-1", 7); // not offered: ignored
    EXPECT_EQ(rig.display(0).value("tilesPerRow").toInt(), 4);
    EXPECT_TRUE(rig.zones("KEY-2") == WindowSnapDisplay::defaultZones()) << "the other display is untouched";

    for (Z z : allWindowSnapZones())
        rig.model->setZone("KEY-1", rawValue(z), false);
    EXPECT_TRUE(rig.zones("KEY-1").isEmpty());
    EXPECT_TRUE(rig.display(0).value("summary").toString().isEmpty());
    rig.model->restoreRow("KEY-1");
    const WindowSnapDisplay restored = rig.island.settings().extra.windowSnapDisplays.at("KEY-1");
    EXPECT_EQ(restored, WindowSnapDisplay{}) << "an entry with the default row and one row";
}

TEST(WindowSnapSettings, ShortcutsClearAndRestore)
{
    SettingsRig rig;
    const QVariantList rows = rig.model->state().value("shortcuts").toList();
    ASSERT_EQ(rows.size(), 3);
    EXPECT_EQ(rows[0].toMap().value("action").toString(), QStringLiteral("snapLeft"));
    EXPECT_EQ(rows[1].toMap().value("symbol").toString(), QStringLiteral("rectangle.fill"));
    EXPECT_TRUE(rows[2].toMap().value("detail").toString().endsWith(defaultBinding(GlobalShortcutAction::snapRight).label()));

    rig.island.updateSettings([](TarvioSettings& s) { s.globalShortcuts.erase(rawValue(GlobalShortcutAction::snapLeft)); });
    rig.model->clearShortcut("snapLeft");
    GlobalShortcutBinding b = rig.island.settings().globalShortcuts.at(rawValue(GlobalShortcutAction::snapLeft));
    EXPECT_FALSE(b.enabled);
    EXPECT_EQ(b.keyCode, defaultBinding(GlobalShortcutAction::snapLeft).keyCode) << "the combination is kept";
    rig.model->restoreShortcut("snapLeft");
    EXPECT_EQ(rig.island.settings().globalShortcuts.at(rawValue(GlobalShortcutAction::snapLeft)),
              defaultBinding(GlobalShortcutAction::snapLeft));
    rig.model->clearShortcut("palette"); // not a snapping key
    EXPECT_EQ(bindingFor(rig.island.settings().globalShortcuts, GlobalShortcutAction::palette),
              defaultBinding(GlobalShortcutAction::palette));
}

TEST(WindowSnapSettings, SwitchesTrustHintAndPermissions)
{
    SettingsRig rig;
    EXPECT_FALSE(rig.model->state().value("trusted").toBool());
    rig.permissions.trusted = true;
    rig.model->refreshTrust();
    EXPECT_TRUE(rig.model->state().value("trusted").toBool());
    rig.model->setSnap(true);
    rig.model->setKeyboard(true);
    rig.model->setRepeat(true);
    const auto& e = rig.island.settings().extra;
    EXPECT_TRUE(e.windowSnap && e.windowSnapKeyboard && e.windowSnapRepeatDisplays);
    rig.model->setKeyboard(false);
    EXPECT_TRUE(rig.island.settings().extra.windowSnapRepeatDisplays) << "kept while the keys are off";
    rig.model->openPermissions();
    EXPECT_EQ(rig.page, QStringLiteral("Permissions"));
}

struct SpacesPageRig {
    FakeClock clock;
    FakeIslandContext island;
    FakeDesktops desktops;
    DesktopSpaces spaces{clock, desktops};
    WindowSnapSettingsModel model{island, nullptr, nullptr, {}, &clock, &spaces};
    QString current() const { return model.spaces().value("currentTitle").toString(); }
    QString count() const { return model.spaces().value("count").toString(); }
};

TEST(SpacesSettings, CurrentSpaceAndCount)
{
    SpacesPageRig rig;
    EXPECT_EQ(rig.current(), "Unavailable") << "nothing read yet";
    EXPECT_EQ(rig.count(), "\u2014");
    rig.desktops.setState(DesktopState{4, 1});
    rig.model.setSpacesShown(true);
    EXPECT_EQ(rig.current(), "Desktop 2");
    EXPECT_EQ(rig.count(), "4");
    rig.island.updateSettings([](TarvioSettings& s) { s.extra.spaceNames["desktop-2"] = "Mail"; });
    EXPECT_EQ(rig.current(), "Mail");

    // No window manager answers.
    rig.desktops.setState(std::nullopt);
    rig.model.setSpacesShown(true);
    EXPECT_EQ(rig.current(), "Unavailable");
    EXPECT_EQ(rig.count(), "\u2014");
    WindowSnapSettingsModel without(rig.island, nullptr, nullptr, {});
    without.setSpacesShown(true);
    EXPECT_EQ(without.spaces().value("currentTitle").toString(), "Unavailable");
}

TEST(SpacesSettings, ReadEverySecondWhileShownAndAfreshOnReturn)
{
    SpacesPageRig rig;
    rig.desktops.setState(DesktopState{4, 0});
    rig.model.setSpacesShown(true);
    EXPECT_EQ(rig.desktops.readCount(), 1) << "a forced read when the page appears";
    rig.desktops.switchTo(2);
    rig.clock.advance(0.9);
    EXPECT_EQ(rig.current(), "Desktop 1");
    rig.clock.advance(0.1);
    EXPECT_EQ(rig.desktops.readCount(), 2);
    EXPECT_EQ(rig.current(), "Desktop 3") << "within a second";
    rig.clock.advance(3);
    EXPECT_EQ(rig.desktops.readCount(), 5);

    rig.model.setSpacesShown(false);
    rig.clock.advance(5);
    EXPECT_EQ(rig.desktops.readCount(), 5) << "nothing read once the page left";
    rig.model.setSpacesShown(true);
    rig.model.setSpacesShown(false);
    rig.model.setSpacesShown(true); // the last read is fresh, yet a return reads again
    EXPECT_EQ(rig.desktops.readCount(), 7);
}

TEST(SpacesSettings, SpaceKeysRestoreAndClearToTheirDisabledDefault)
{
    SpacesPageRig rig;
    const QVariantList rows = rig.model.spaces().value("navigation").toList();
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows[0].toMap().value("action").toString(), "previousSpace");
    EXPECT_EQ(rows[0].toMap().value("symbol").toString(), "arrow.left.square.fill");
    EXPECT_EQ(rows[0].toMap().value("restoreName").toString(), "Restore default: Previous Space");
    EXPECT_EQ(rows[1].toMap().value("clearName").toString(), "Clear shortcut: Next Space");

    const QString previous = rawValue(GlobalShortcutAction::previousSpace);
    const GlobalShortcutBinding byDefault = defaultBinding(GlobalShortcutAction::previousSpace);
    ASSERT_FALSE(byDefault.enabled);
    rig.island.updateSettings([&](TarvioSettings& s) { s.globalShortcuts.erase(previous); });
    rig.model.clearShortcut(previous);
    EXPECT_EQ(rig.island.settings().globalShortcuts.at(previous), byDefault) << "no stored key: the default, off";

    rig.island.updateSettings([&](TarvioSettings& s) {
        s.globalShortcuts[previous] = GlobalShortcutBinding{38, GlobalShortcutBinding::option, true};
    });
    rig.model.clearShortcut(previous);
    EXPECT_EQ(rig.island.settings().globalShortcuts.at(previous),
              (GlobalShortcutBinding{38, GlobalShortcutBinding::option, false})) << "the stored keys, off";
    rig.island.updateSettings([&](TarvioSettings& s) { s.globalShortcuts[previous].enabled = true; });
    rig.model.restoreShortcut(previous);
    EXPECT_EQ(rig.island.settings().globalShortcuts.at(previous), byDefault);
}

} // namespace

// The Spaces card's texts, and the module's Spaces over the window
// manager's desktops.
#include "features/windows/qml/spacescardmodel.h"
#include "features/windows/windowsmodule.h"
#include "model/fake/fakeislandcontext.h"
#include "platform/desktops.h"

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
    WindowsModule windows(island, {});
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
    EXPECT_EQ(WindowsModule(island, {}).spaces(), nullptr);

    TwoDesktops desktops;
    WindowsModule windows(island, {.desktops = &desktops});
    ASSERT_NE(windows.spaces(), nullptr);
    std::optional<ManagedSpacesDisplay> shown;
    windows.spaces()->refresh(false, [&](std::optional<ManagedSpacesDisplay> d) { shown = std::move(d); });
    ASSERT_TRUE(shown.has_value());
    EXPECT_EQ(shown->spaces.size(), 2) << "the Spaces are the given desktops";
}

} // namespace

// The quick-settings tiles over the model's settings record.
#include "island/panel/appmodelquicksettings.h"

#include "island/state/appmodel.h"
#include "platform/fake/fakeclock.h"
#include "platform/fake/memorydefaults.h"
#include "tests/island/state/areamodules.h"
#include "tests/support/tempfolder.h"

#include <gtest/gtest.h>

#include <memory>

namespace tarvio {
namespace {

// A started model on fakes.
class ModelBindings : public testing::Test {
protected:
    ModelBindings()
    {
        model = std::make_unique<AppModel>(domains, clock, folder.paths(), AppModel::Services{});
        areas = std::make_unique<test::AreaModules>(*model);
        model->start();
        areas->start();
        model->onSettingsChange = [this] { ++settingsCallbacks; };
    }

    std::optional<TarvioSettings> stored()
    {
        const auto value = domains.memoryStandard().value(QString::fromLatin1(AppModel::settingsKey));
        if (!value || !value->toData())
            return std::nullopt;
        return TarvioSettings::decoded(*value->toData());
    }

    test::TempFolder folder;
    MemoryDefaultsDomains domains;
    FakeClock clock;
    std::unique_ptr<AppModel> model;
    std::unique_ptr<test::AreaModules> areas;
    int settingsCallbacks = 0;
};

TEST_F(ModelBindings, EveryTileWritesExactlyItsFieldAndPersistsIt)
{
    AppModelQuickSettingsSource source(*model);
    QuickSettingsModel tiles(source);
    for (const QString& category : quicksettings::categories()) {
        tiles.setCategory(category);
        for (int row = 0; row < tiles.rowCount(); ++row) {
            const QString field = tiles.data(tiles.index(row), QuickSettingsModel::FieldRole).toString();
            SCOPED_TRACE(field.toStdString());
            const auto member = AppModelQuickSettingsSource::member(field);
            ASSERT_NE(member, nullptr);
            TarvioSettings expected = model->settings();
            expected.*member = !(expected.*member);
            const int callbacksBefore = settingsCallbacks;

            tiles.toggle(row);

            EXPECT_EQ(model->settings(), expected);
            EXPECT_EQ(settingsCallbacks, callbacksBefore + 1) << "one settings update per switch";
            EXPECT_EQ(tiles.data(tiles.index(row), QuickSettingsModel::OnRole).toBool(), expected.*member);
            const auto saved = stored();
            ASSERT_TRUE(saved);
            EXPECT_EQ((*saved).*member, expected.*member);
        }
    }
}

TEST_F(ModelBindings, UnknownFieldReadsOffAndWritesNothing)
{
    AppModelQuickSettingsSource source(*model);
    const TarvioSettings before = model->settings();
    EXPECT_FALSE(source.flag(QStringLiteral("openonhover")));
    source.setFlag(QStringLiteral("panelWidth"), true);
    EXPECT_EQ(model->settings(), before);
    EXPECT_EQ(settingsCallbacks, 0);
}

TEST_F(ModelBindings, SourceReadsScaleLanguageAndOpensSettings)
{
    AppModelQuickSettingsSource source(*model);
    QuickSettingsModel tiles(source);
    const QString appearance = QStringLiteral("Quick settings appearance");

    model->updateSettings([](TarvioSettings& s) {
        s.language = QStringLiteral("en");
        s.textScale = 1.2;
    });
    EXPECT_TRUE(tiles.english());
    EXPECT_EQ(tiles.categoryTitle(appearance), QStringLiteral("Appearance"));
    EXPECT_DOUBLE_EQ(tiles.tileHeight(), 56 * 1.2);

    model->updateSettings([](TarvioSettings& s) { s.language = QStringLiteral("de"); });
    EXPECT_FALSE(tiles.english());
    EXPECT_EQ(tiles.categoryTitle(appearance), appearance);

    tiles.openSettings(); // no callback installed yet: nothing happens
    int opened = 0;
    model->onOpenSettings = [&] { ++opened; };
    tiles.openSettings();
    EXPECT_EQ(opened, 1);
}

} // namespace
} // namespace tarvio

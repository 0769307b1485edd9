#include "island/panel/quicksettings.h"

#include "model/settingsfields.h"

#include <QAbstractItemModelTester>
#include <QSet>
#include <QSignalSpy>
#include <gtest/gtest.h>

#include <map>

namespace tarvio {
namespace {

class FakeQuickSettingsSource final : public QuickSettingsSource {
public:
    bool flag(const QString& field) const override
    {
        auto it = flags.find(field);
        return it != flags.end() && it->second;
    }
    void setFlag(const QString& field, bool on) override
    {
        flags[field] = on;
        updates.append(field);
    }
    double textScale() const override { return scale; }
    bool interfaceIsEnglish() const override { return english; }
    void openSettings() override { ++opened; }

    std::map<QString, bool> flags;
    QStringList updates;
    double scale = 1.0;
    bool english = true;
    int opened = 0;
};

class QuickSettingsModelTest : public ::testing::Test {
protected:
    FakeQuickSettingsSource source;
    QuickSettingsModel model{source};
    QAbstractItemModelTester tester{&model, QAbstractItemModelTester::FailureReportingMode::Fatal};

    QStringList fields() const
    {
        QStringList out;
        for (int row = 0; row < model.rowCount(); ++row)
            out.append(model.data(model.index(row), QuickSettingsModel::FieldRole).toString());
        return out;
    }
};

TEST_F(QuickSettingsModelTest, OpensOnInteractionInTableOrder)
{
    EXPECT_EQ(model.category(), QStringLiteral("Interaction"));
    EXPECT_EQ(fields(), (QStringList{"openOnHover", "closeOnMouseExit", "hideInFullscreen", "revealInFullscreen",
                                     "clipboardEnabled", "showInDock"}));
}

TEST_F(QuickSettingsModelTest, EachCategoryBindsSixDistinctSettingsFields)
{
    const std::map<QString, QStringList> expected = {
        {"Media",
         {"mediaActivity", "mediaPreviewOnHover", "showArtwork", "syncedLyrics", "hidePausedMedia", "longMediaControls"}},
        {"Notifications",
         {"batteryAlerts", "chargingAlerts", "downloadAlerts", "cameraAlerts", "showVolumeHUD", "showBrightnessHUD"}},
        {"Quick settings appearance",
         {"liquidTouch", "reduceMotion", "monochromeUI", "dynamicHeight", "hideDuringScreenCapture",
          "hideDuringScreenMirroring"}},
    };
    QSet<QString> all;
    for (const auto& [category, list] : expected) {
        SCOPED_TRACE(category.toStdString());
        model.setCategory(category);
        EXPECT_EQ(fields(), list);
        for (const QString& f : list)
            all.insert(f);
    }
    EXPECT_EQ(all.size(), 18);
    model.setCategory(QStringLiteral("Something else"));
    EXPECT_EQ(fields().first(), QStringLiteral("openOnHover"));
}

TEST_F(QuickSettingsModelTest, TilesAreSwitchesOfTheSettingsTable)
{
    for (const QString& category : quicksettings::categories()) {
        model.setCategory(category);
        for (const QString& field : fields()) {
            SCOPED_TRACE(field.toStdString());
            const SettingsField* f = settingsField(field.toStdString());
            ASSERT_NE(f, nullptr);
            EXPECT_EQ(f->kind, SettingsFieldKind::Flag);
            EXPECT_FALSE(f->inExtra());
            EXPECT_TRUE(quicksettings::hasTile(field));
        }
    }
    EXPECT_FALSE(quicksettings::hasTile(QStringLiteral("greeting")));
    EXPECT_FALSE(quicksettings::hasTile(QStringLiteral("textScale")));
}

TEST_F(QuickSettingsModelTest, ToggleChangesExactlyOneField)
{
    model.setCategory(QStringLiteral("Media"));
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    model.toggle(2);
    EXPECT_EQ(source.updates, QStringList{"showArtwork"});
    EXPECT_TRUE(source.flag(QStringLiteral("showArtwork")));
    EXPECT_TRUE(model.data(model.index(2), QuickSettingsModel::OnRole).toBool());
    EXPECT_EQ(changed.count(), 1);
    // Writing the value it already has is no settings change.
    model.setOn(2, true);
    EXPECT_EQ(source.updates.size(), 1);
    model.setOn(99, true);
    EXPECT_EQ(source.updates.size(), 1);
}

TEST_F(QuickSettingsModelTest, ExternalSettingsChangeReachesTheTiles)
{
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    source.flags[QStringLiteral("showInDock")] = true;
    model.reload();
    EXPECT_EQ(changed.count(), 1);
    EXPECT_TRUE(model.data(model.index(5), QuickSettingsModel::OnRole).toBool());
}

TEST_F(QuickSettingsModelTest, AppearanceTitleAndTileHeight)
{
    const QString key = QStringLiteral("Quick settings appearance");
    EXPECT_EQ(model.categoryTitle(key), QStringLiteral("Appearance"));
    EXPECT_EQ(model.categoryTitle(QStringLiteral("Media")), QStringLiteral("Media"));
    source.english = false;
    EXPECT_EQ(model.categoryTitle(key), key);
    source.scale = 1.2;
    EXPECT_NEAR(model.tileHeight(), 67.2, 1e-9);
    model.openSettings();
    EXPECT_EQ(source.opened, 1);
}

} // namespace
} // namespace tarvio

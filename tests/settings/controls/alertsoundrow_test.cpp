// The alert-sound rows: default choices and names, the menu's items and
// check marks, what each item does, and importing a file.
#include "settings/controls/alertsoundrow.h"
#include "platform/fake/fakefilechooser.h"
#include "tests/island/state/modelrig.h"

#include <QFile>
#include <gtest/gtest.h>

using namespace tarvio;
using namespace tarvio::alertsoundrow;

namespace {

TEST(AlertSoundRow, DefaultsNamesAndRows)
{
    const TarvioSettings s;
    struct Case {
        AlertSoundCategory category;
        const char* label;
        const char* color;
    };
    const Case cases[] = {
        {AlertSoundCategory::agentApprovals, "Glass", "blue"}, {AlertSoundCategory::aiUsage, "Glass", "blue"},
        {AlertSoundCategory::timers, "Glass", "orange"},       {AlertSoundCategory::calls, "No sound", "blue"},
        {AlertSoundCategory::everythingElse, "No sound", "blue"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(displayName(currentChoice(s, c.category)), QString::fromLatin1(c.label)) << rawValue(c.category).toStdString();
        EXPECT_EQ(row(c.category).color, QString::fromLatin1(c.color));
    }
    EXPECT_EQ(row(AlertSoundCategory::files).title, QStringLiteral("Downloads & Files"));
    EXPECT_EQ(row(AlertSoundCategory::battery).symbol, QStringLiteral("battery.100percent"));
    EXPECT_EQ(displayName(QStringLiteral("custom:/data/AlertSounds/0A1B-2C.aiff")), QStringLiteral("0A1B-2C"));
    EXPECT_EQ(displayName(QStringLiteral("custom:/data/a.b.wav")), QStringLiteral("a.b"));
    EXPECT_EQ(displayName(QStringLiteral("Submarine")), QStringLiteral("Submarine"));
}

TEST(AlertSoundRow, MenuChecksTheChoiceAndListsACustomFileOnlyWhileChosen)
{
    using K = MenuItem::Kind;
    const auto glass = menu(QStringLiteral("Glass"));
    ASSERT_EQ(glass.size(), 1 + 1 + 14 + 1 + 1);
    EXPECT_EQ(glass.front().kind, K::noSound);
    EXPECT_EQ(glass[1].kind, K::divider);
    EXPECT_EQ(glass[2].title, QStringLiteral("Basso"));
    EXPECT_EQ(glass.back().kind, K::chooseFile);
    int checked = 0;
    for (const auto& item : glass)
        checked += item.checked;
    EXPECT_EQ(checked, 1);
    EXPECT_TRUE(glass[2 + 5].checked); // Glass is the sixth system sound

    const auto none = menu(QStringLiteral("none"));
    EXPECT_TRUE(std::none_of(none.begin(), none.end(), [](const MenuItem& i) { return i.checked; }));

    const auto custom = menu(QStringLiteral("custom:/x/ABC.wav"));
    ASSERT_EQ(custom.size(), glass.size() + 1);
    EXPECT_EQ(custom[custom.size() - 2], (MenuItem{K::custom, QStringLiteral("ABC"), QStringLiteral("custom:/x/ABC.wav"), true}));
}

class AlertSoundsTest : public testing::Test {
protected:
    void SetUp() override
    {
        model = &rig.start();
        sounds = std::make_unique<SettingsAlertSounds>(*model, &chooser);
    }
    int indexOf(const QString& category, const QString& title)
    {
        const QVariantList items = sounds->menu(category);
        for (qsizetype i = 0; i < items.size(); ++i)
            if (items[i].toMap().value(QStringLiteral("title")) == title)
                return int(i);
        return -1;
    }
    std::size_t playsOf(const QString& what)
    {
        return std::count_if(rig.sounds.plays().begin(), rig.sounds.plays().end(),
                             [&](const auto& p) { return p.what == what && p.id != 0; });
    }

    test::ModelRig rig;
    FakeFileChooser chooser;
    AppModel* model = nullptr;
    std::unique_ptr<SettingsAlertSounds> sounds;
};

TEST_F(AlertSoundsTest, PickingASoundStoresAndPlaysItNoSoundPlaysNothing)
{
    const QString timers = QStringLiteral("timers");
    sounds->activate(timers, indexOf(timers, QStringLiteral("Pop")));
    EXPECT_EQ(currentChoice(model->settings(), AlertSoundCategory::timers), QStringLiteral("Pop"));
    EXPECT_EQ(playsOf(QStringLiteral("Pop")), 1u);
    EXPECT_EQ(sounds->label(timers), QStringLiteral("Pop"));

    const std::size_t before = rig.sounds.plays().size();
    sounds->activate(timers, indexOf(timers, QStringLiteral("No sound")));
    EXPECT_EQ(currentChoice(model->settings(), AlertSoundCategory::timers), QStringLiteral("none"));
    EXPECT_EQ(rig.sounds.plays().size(), before);

    // The preview plays even where the timer sound is off.
    model->updateSettings([](TarvioSettings& s) {
        s.alertSounds[QStringLiteral("timers")] = QStringLiteral("Hero");
        s.timerSound = false;
    });
    sounds->preview(timers);
    EXPECT_EQ(playsOf(QStringLiteral("Hero")), 1u);
}

TEST_F(AlertSoundsTest, ChosenFileIsCopiedStoredAndPlayedCancelAndFailureKeepTheChoice)
{
    const QString calls = QStringLiteral("calls");
    const QString source = rig.folder.path() + QStringLiteral("/ring.wav");
    {
        QFile f(source);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("RIFF....WAVE");
    }
    chooser.answer = std::nullopt;
    sounds->activate(calls, int(sounds->menu(calls).size()) - 1);
    ASSERT_EQ(chooser.requests.size(), 1u);
    EXPECT_EQ(chooser.requests[0].title, QStringLiteral("Choose an alert sound"));
    EXPECT_EQ(currentChoice(model->settings(), AlertSoundCategory::calls), QStringLiteral("none"));

    chooser.answer = source;
    sounds->activate(calls, int(sounds->menu(calls).size()) - 1);
    const QString choice = currentChoice(model->settings(), AlertSoundCategory::calls);
    ASSERT_TRUE(choice.startsWith(QStringLiteral("custom:") + model->paths().alertSoundsFolder())) << choice.toStdString();
    EXPECT_TRUE(choice.endsWith(QStringLiteral(".wav")));
    ASSERT_FALSE(rig.sounds.plays().empty());
    EXPECT_FALSE(rig.sounds.plays().back().named);
    // The menu gains the copy's name, checked, above "Choose audio file…".
    const QVariantList items = sounds->menu(calls);
    EXPECT_EQ(items[items.size() - 2].toMap().value(QStringLiteral("kind")), QStringLiteral("custom"));
    EXPECT_EQ(items[items.size() - 2].toMap().value(QStringLiteral("title")), displayName(choice));

    chooser.answer = rig.folder.path() + QStringLiteral("/missing.wav");
    sounds->activate(calls, int(sounds->menu(calls).size()) - 1);
    EXPECT_EQ(currentChoice(model->settings(), AlertSoundCategory::calls), choice);
    ASSERT_TRUE(model->banner().has_value());
    EXPECT_EQ(model->banner()->title, QStringLiteral("Could not load alert sound"));
    EXPECT_TRUE(model->banner()->isWarning);
}

} // namespace

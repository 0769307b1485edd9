#include "tests/island/state/modelrig.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

using namespace tarvio;
using Kind = AlertSoundCatalog::Playable::Kind;

namespace {

struct ResolveCase {
    const char* name;
    QString choice; // "%F" is the AlertSounds folder, "%R" the temporary root
    Kind kind;
};

class AlertSoundResolve : public testing::TestWithParam<ResolveCase> {
protected:
    AlertSoundResolve()
    {
        folder = temp.paths().alertSoundsFolder();
        temp.write(QStringLiteral("data/Tarvio/AlertSounds/ding.aiff"), "RIFF");
        temp.write(QStringLiteral("data/Tarvio/AlertSounds/big.wav"), QByteArray(AlertSoundCatalog::maximumCustomBytes + 1, 'x'));
        temp.write(QStringLiteral("data/Tarvio/data.json"), "{}");
        temp.write(QStringLiteral("elsewhere/outside.aiff"), "RIFF");
        QDir().mkpath(folder + QStringLiteral("/subfolder"));
        QFile::link(temp.file(QStringLiteral("elsewhere/outside.aiff")), folder + QStringLiteral("/escape.aiff"));
        QFile::link(folder + QStringLiteral("/ding.aiff"), folder + QStringLiteral("/alias.aiff"));
    }
    QString expand(QString choice) const
    {
        return choice.replace(QStringLiteral("%F"), folder).replace(QStringLiteral("%R"), temp.path());
    }

    test::TempFolder temp;
    QString folder;
};

TEST_P(AlertSoundResolve, Choice)
{
    const auto playable = AlertSoundCatalog::resolve(expand(GetParam().choice), folder);
    EXPECT_EQ(playable.kind, GetParam().kind);
    if (playable.kind == Kind::file) {
        EXPECT_TRUE(playable.value.startsWith(QFileInfo(folder).canonicalFilePath() + QLatin1Char('/')));
    }
}

INSTANTIATE_TEST_SUITE_P(
    All, AlertSoundResolve,
    testing::Values(ResolveCase{"system_name", "Glass", Kind::named}, ResolveCase{"none", "none", Kind::none},
                    ResolveCase{"custom_inside", "custom:%F/ding.aiff", Kind::file},
                    ResolveCase{"custom_link_inside_to_inside", "custom:%F/alias.aiff", Kind::file},
                    ResolveCase{"custom_outside", "custom:%R/elsewhere/outside.aiff", Kind::none},
                    ResolveCase{"custom_link_escaping", "custom:%F/escape.aiff", Kind::none},
                    ResolveCase{"custom_dot_dot", "custom:%F/../data.json", Kind::none},
                    ResolveCase{"custom_too_big", "custom:%F/big.wav", Kind::none},
                    ResolveCase{"custom_missing", "custom:%F/gone.aiff", Kind::none},
                    ResolveCase{"custom_folder", "custom:%F/subfolder", Kind::none},
                    ResolveCase{"custom_relative", "custom:ding.aiff", Kind::none},
                    ResolveCase{"custom_the_folder_itself", "custom:%F", Kind::none}),
    [](const testing::TestParamInfo<ResolveCase>& i) { return std::string(i.param.name); });

class AlertSoundPlay : public testing::Test {
protected:
    AppModel& model()
    {
        if (!rig.model)
            rig.start();
        return *rig.model;
    }
    QStringList played() const
    {
        QStringList out;
        for (const auto& p : rig.sounds.plays())
            out << p.what;
        return out;
    }
    test::ModelRig rig;
};

TEST_F(AlertSoundPlay, MissingEntriesFallBackToTheirDefaults)
{
    model().updateSettings([](TarvioSettings& s) { s.alertSounds.clear(); });
    model().playAlertSound(AlertSoundCategory::timers);
    model().playAlertSound(AlertSoundCategory::battery);
    EXPECT_EQ(played(), QStringList{"Glass"});
}

TEST_F(AlertSoundPlay, TimersChoiceNoneSilencesTimersButNotTheirPreview)
{
    model().setAlertSound(AlertSoundCategory::timers, "none");
    EXPECT_FALSE(model().settings().timerSound);
    model().setAlertSound(AlertSoundCategory::timers, "Ping");
    EXPECT_TRUE(model().settings().timerSound);

    model().updateSettings([](TarvioSettings& s) { s.timerSound = false; });
    model().playAlertSound(AlertSoundCategory::timers);
    EXPECT_TRUE(played().isEmpty());
    model().playAlertSound(AlertSoundCategory::timers, true);
    EXPECT_EQ(played(), QStringList{"Ping"});
}

TEST_F(AlertSoundPlay, ANewAlertStopsTheOneSoundingEvenWhenItIsNone)
{
    model().setAlertSound(AlertSoundCategory::calls, "Hero");
    model().playAlertSound(AlertSoundCategory::calls);
    const auto first = rig.sounds.plays().back().id;
    model().playAlertSound(AlertSoundCategory::battery); // "none"
    EXPECT_EQ(rig.sounds.stops(), std::vector<SoundPlayer::SoundId>{first});
    EXPECT_EQ(rig.sounds.playingCount(), 0u);
}

TEST_F(AlertSoundPlay, CustomFilesPlayOnlyFromTheAlertSoundsFolder)
{
    const QString inside = rig.folder.write(QStringLiteral("data/Tarvio/AlertSounds/mine.aiff"), "RIFF");
    const QString outside = rig.folder.write(QStringLiteral("home/.ssh/id_rsa"), "KEY");
    model().setAlertSound(AlertSoundCategory::files, "custom:" + inside);
    model().playAlertSound(AlertSoundCategory::files);
    model().setAlertSound(AlertSoundCategory::files, "custom:" + outside);
    model().playAlertSound(AlertSoundCategory::files);
    ASSERT_EQ(rig.sounds.plays().size(), 1u);
    EXPECT_FALSE(rig.sounds.plays()[0].named);
    EXPECT_EQ(rig.sounds.plays()[0].what, QFileInfo(inside).canonicalFilePath());
}

TEST(AlertSoundImport, CopiesUnderANewNameKeepingTheExtension)
{
    test::TempFolder temp;
    const QString folder = temp.paths().alertSoundsFolder();
    const QString mp3 = temp.write(QStringLiteral("Music/tone.mp3"), "ID3");
    const QString bare = temp.write(QStringLiteral("Music/tone"), "FORM");

    const auto a = AlertSoundCatalog::copyCustomSound(mp3, folder);
    const auto b = AlertSoundCatalog::copyCustomSound(mp3, folder);
    const auto c = AlertSoundCatalog::copyCustomSound(bare, folder);
    ASSERT_TRUE(std::holds_alternative<QString>(a) && std::holds_alternative<QString>(b) && std::holds_alternative<QString>(c));
    const QString pathA = std::get<QString>(a).mid(7);
    const QString pathC = std::get<QString>(c).mid(7);
    EXPECT_TRUE(std::get<QString>(a).startsWith("custom:" + folder + "/"));
    EXPECT_NE(std::get<QString>(a), std::get<QString>(b));
    EXPECT_TRUE(pathA.endsWith(".mp3"));
    EXPECT_TRUE(pathC.endsWith(".aiff"));
    const QString stem = QFileInfo(pathA).completeBaseName();
    EXPECT_EQ(stem, stem.toUpper());
    EXPECT_EQ(stem.size(), 36);
    EXPECT_EQ(test::modeOf(folder), 0700);
    EXPECT_EQ(test::modeOf(pathA), 0600);
    EXPECT_EQ(AlertSoundCatalog::resolve(std::get<QString>(a), folder).kind, Kind::file);
}

TEST(AlertSoundImport, RefusesWhatCouldNeverPlay)
{
    test::TempFolder temp;
    const QString folder = temp.paths().alertSoundsFolder();
    const QString big = temp.write(QStringLiteral("big.wav"), QByteArray(AlertSoundCatalog::maximumCustomBytes + 1, 'x'));
    EXPECT_TRUE(std::holds_alternative<AlertSoundCatalog::ImportError>(AlertSoundCatalog::copyCustomSound(big, folder)));
    EXPECT_TRUE(std::holds_alternative<AlertSoundCatalog::ImportError>(
        AlertSoundCatalog::copyCustomSound(temp.file(QStringLiteral("missing.wav")), folder)));
    EXPECT_TRUE(QDir(folder).isEmpty());
}

} // namespace

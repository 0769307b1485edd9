#include "tests/model/modelrig.h"
#include <nlohmann/json.hpp>

#include "features/clipboard/clipboardhistory.h"

#include "platform/storedform.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <csignal>
#include <sys/resource.h>

using namespace tarvio;
using nlohmann::json;
using tarvio::test::ModelRig;

namespace {

Clip textClip(const char* text, double created = 1000)
{
    Clip c;
    c.id = QUuid::createUuid();
    c.text = QString::fromLatin1(text);
    c.createdAt = storedform::dateFromSecondsSince2001(created);
    return c;
}

QuickNote noteAt(const char* text, double created, std::optional<double> deleted = std::nullopt)
{
    QuickNote n;
    n.id = QUuid::createUuid();
    n.text = QString::fromLatin1(text);
    n.createdAt = storedform::dateFromSecondsSince2001(created);
    if (deleted)
        n.deletedAt = storedform::dateFromSecondsSince2001(*deleted);
    return n;
}

class AppModelContent : public testing::Test {
protected:
    QString contentPath() const { return rig.folder.paths().contentFile(); }
    QString writeContent(const QByteArray& bytes) const
    {
        return rig.folder.write(QStringLiteral("data/Tarvio/data.json"), bytes);
    }
    json readContent() const
    {
        QFile f(contentPath());
        if (!f.open(QIODevice::ReadOnly))
            return nullptr;
        return json::parse(f.readAll().toStdString());
    }

    ModelRig rig;
};

TEST_F(AppModelContent, MissingFile_FirstSaveWritesAllThreeArraysPrivately)
{
    AppModel& model = rig.start();
    EXPECT_FALSE(QFile::exists(contentPath()));

    model.setClips({textClip("first")});
    model.save();

    const json j = readContent();
    ASSERT_TRUE(j.is_object());
    EXPECT_EQ(j["clips"].size(), 1u);
    EXPECT_TRUE(j["shelf"].is_array() && j["shelf"].empty());
    EXPECT_TRUE(j["notes"].is_array() && j["notes"].empty());
    EXPECT_EQ(test::modeOf(contentPath()), 0600);
    EXPECT_FALSE(model.quickNotes().noteSaveError());
}

struct DamagedCase {
    const char* name;
    QByteArray bytes;
};

class AppModelDamagedContent : public AppModelContent, public testing::WithParamInterface<DamagedCase> {};

TEST_P(AppModelDamagedContent, IsKeptAsideByteForByteAndAFreshFileKeepsWhatIsAdded)
{
    writeContent(GetParam().bytes);
    AppModel& model = rig.start();

    EXPECT_TRUE(model.clips().isEmpty());
    EXPECT_TRUE(model.shelf().isEmpty());
    EXPECT_TRUE(model.notes().isEmpty());
    EXPECT_FALSE(model.quickNotes().noteSaveError());
    const QStringList aside = QDir(rig.folder.file(QStringLiteral("data/Tarvio")))
                                  .entryList({QStringLiteral("data.json.damaged-*")}, QDir::Files | QDir::Hidden);
    ASSERT_EQ(aside.size(), 1);
    const QString asidePath = rig.folder.file(QStringLiteral("data/Tarvio/") + aside.first());
    EXPECT_EQ(rig.folder.read(QStringLiteral("data/Tarvio/") + aside.first()), GetParam().bytes);
    EXPECT_EQ(test::modeOf(asidePath), 0600);
    ASSERT_TRUE(model.banner());
    EXPECT_EQ(model.banner()->detail, asidePath);

    model.setClips({textClip("new")});
    model.save();
    EXPECT_FALSE(model.quickNotes().noteSaveError());

    // given a restart, the clip is there and nothing is set aside again
    rig.model.reset();
    AppModel& again = rig.start();
    ASSERT_EQ(again.clips().size(), 1);
    EXPECT_EQ(again.clips()[0].text, "new");
    EXPECT_FALSE(again.banner());
    EXPECT_EQ(QDir(rig.folder.file(QStringLiteral("data/Tarvio")))
                  .entryList({QStringLiteral("data.json.damaged-*")}, QDir::Files | QDir::Hidden)
                  .size(),
              1);
    EXPECT_EQ(rig.folder.read(QStringLiteral("data/Tarvio/") + aside.first()), GetParam().bytes);
}

INSTANTIATE_TEST_SUITE_P(
    All, AppModelDamagedContent,
    testing::Values(DamagedCase{"zero_bytes", QByteArray()}, DamagedCase{"not_json", "{\"clips\": ["},
                    DamagedCase{"notes_key_missing", "{\"clips\":[],\"shelf\":[]}"},
                    DamagedCase{"top_level_array", "[]"},
                    DamagedCase{"clip_without_pinned",
                                "{\"clips\":[{\"id\":\"6F9619FF-8B86-D011-B42D-00C04FC964FF\",\"text\":\"a\","
                                "\"createdAt\":1}],\"shelf\":[],\"notes\":[]}"}),
    [](const testing::TestParamInfo<DamagedCase>& i) { return std::string(i.param.name); });

TEST_F(AppModelContent, RoundTripKeepsUpperCaseIdsAnd2001Dates)
{
    const QString id = QStringLiteral("0A1B2C3D-4E5F-4061-8263-A4B5C6D7E8F9");
    writeContent(QByteArrayLiteral("{\"clips\":[{\"id\":\"0a1b2c3d-4e5f-4061-8263-a4b5c6d7e8f9\",\"text\":\"t\","
                                   "\"createdAt\":700000000.25,\"pinned\":true,\"extra\":1}],"
                                   "\"shelf\":[{\"id\":\"0A1B2C3D-4E5F-4061-8263-A4B5C6D7E8F9\",\"path\":\"/x\",\"addedAt\":-5}],"
                                   "\"notes\":[{\"id\":\"0A1B2C3D-4E5F-4061-8263-A4B5C6D7E8F9\",\"text\":\"n\",\"createdAt\":3}]}"));
    AppModel& model = rig.start();
    ASSERT_EQ(model.clips().size(), 1);
    EXPECT_EQ(model.clips()[0].createdAt, QDateTime(QDate(2023, 3, 8), QTime(20, 26, 40, 250), Qt::UTC));
    EXPECT_EQ(model.shelf().size(), 1);
    EXPECT_EQ(model.notes().size(), 1);

    // Unchanged content is not written again; a change writes the whole file.
    model.save();
    EXPECT_TRUE(readContent()["clips"][0].contains("extra"));
    model.setClips(model.clips() + QList<Clip>{textClip("second")});
    model.save();
    const json j = readContent();
    EXPECT_EQ(j["clips"][0]["id"], id.toStdString());
    EXPECT_DOUBLE_EQ(j["clips"][0]["createdAt"].get<double>(), 700000000.25);
    EXPECT_FALSE(j["clips"][0].contains("extra"));
    EXPECT_DOUBLE_EQ(j["shelf"][0]["addedAt"].get<double>(), -5);
}

TEST_F(AppModelContent, FailedSaveKeepsTheOldFileAndAGoodSaveClearsTheError)
{
    AppModel& model = rig.start();
    model.setClips({textClip("one")});
    model.save();
    const QByteArray before = rig.folder.read(QStringLiteral("data/Tarvio/data.json"));

    // A file-size limit makes the write come up short (as a full disk does).
    struct rlimit saved {};
    ::getrlimit(RLIMIT_FSIZE, &saved);
    ::signal(SIGXFSZ, SIG_IGN);
    struct rlimit small = saved;
    small.rlim_cur = 16;
    ::setrlimit(RLIMIT_FSIZE, &small);
    model.setClips({textClip("two, a longer text than the limit allows")});
    model.save();
    ::setrlimit(RLIMIT_FSIZE, &saved);
    EXPECT_TRUE(model.quickNotes().noteSaveError());
    EXPECT_EQ(rig.folder.read(QStringLiteral("data/Tarvio/data.json")), before);

    model.save();
    EXPECT_FALSE(model.quickNotes().noteSaveError());
}

TEST_F(AppModelContent, EarlierProductsFileIsCopiedOnceAndLeftInPlace)
{
    const QByteArray legacy = "{\"clips\":[],\"shelf\":[],\"notes\":[{\"id\":\"0A1B2C3D-4E5F-4061-8263-A4B5C6D7E8F9\","
                              "\"text\":\"kept\",\"createdAt\":3}]}";
    rig.folder.write(QStringLiteral("data/Kirvu/data.json"), legacy);
    AppModel& model = rig.start();
    ASSERT_EQ(model.notes().size(), 1);
    EXPECT_EQ(model.notes()[0].text, "kept");
    EXPECT_EQ(rig.folder.read(QStringLiteral("data/Kirvu/data.json")), legacy);
    EXPECT_EQ(rig.folder.read(QStringLiteral("data/Tarvio/data.json")), legacy);
    EXPECT_EQ(test::modeOf(contentPath()), 0600);
}

TEST_F(AppModelContent, EarlierProductsFileIsIgnoredWhenTheCurrentOneExists)
{
    rig.folder.write(QStringLiteral("data/Kirvu/data.json"),
                     "{\"clips\":[],\"shelf\":[],\"notes\":[{\"id\":\"0A1B2C3D-4E5F-4061-8263-A4B5C6D7E8F9\","
                     "\"text\":\"old\",\"createdAt\":3}]}");
    writeContent("{\"clips\":[],\"shelf\":[],\"notes\":[]}");
    EXPECT_TRUE(rig.start().notes().isEmpty());
}

TEST_F(AppModelContent, RestoreBackup_ReplacesEverythingInOrderAndSaves)
{
    std::vector<std::string> steps;
    rig.withImages = true;
    AppModel& model = rig.make();
    model.onSettingsChange = [&] { steps.push_back("settings"); };
    model.onLayoutChange = [&] { steps.push_back("layout"); };
    model.start();
    // a capture still in progress when the backup comes
    rig.images.replies.setHeld(true);
    model.clipboardHistory().captureClipboardImage("png-bytes", PasteboardType::png);
    ASSERT_EQ(model.clipboardHistory().capturesInFlight(), 1);
    steps.clear();
    rig.reminders.reconciled.clear();

    TarvioSettings restored;
    restored.bannerDuration = 9;
    const QuickNote older = noteAt("older", 100);
    const QuickNote newer = noteAt("newer", 200);
    const QuickNote trashed = noteAt("trashed", 300, 400);
    model.restoreBackup(restored, {textClip("c")}, {}, {older, trashed, newer});

    EXPECT_EQ(steps, (std::vector<std::string>{"settings", "layout", "layout"}));
    // cancelled before the restored clips arrive: the late answer adds nothing
    EXPECT_EQ(model.clipboardHistory().capturesInFlight(), 0);
    rig.images.replies.releaseAll();
    EXPECT_EQ(model.clips().size(), 1);
    EXPECT_DOUBLE_EQ(model.settings().bannerDuration, 9);
    EXPECT_EQ(model.selectedNoteID(), newer.id);
    ASSERT_EQ(rig.reminders.reconciled.size(), 1u);
    EXPECT_EQ(rig.reminders.reconciled[0].size(), 3);
    EXPECT_EQ(readContent()["notes"].size(), 3u);
}

TEST_F(AppModelContent, RestoreBackup_WithOnlyTrashedNotesSelectsNothing)
{
    AppModel& model = rig.start();
    model.setSelectedNoteID(QUuid::createUuid());
    model.restoreBackup(TarvioSettings(), {}, {}, {noteAt("gone", 1, 2)});
    EXPECT_FALSE(model.selectedNoteID());
}

TEST_F(AppModelContent, RestoreBackup_IntoABlockedFileShowsTheContentButDoesNotWrite)
{
    // Something that cannot be read at all is neither set aside nor replaced.
    ASSERT_TRUE(QDir().mkpath(contentPath()));
    AppModel& model = rig.start();
    model.restoreBackup(TarvioSettings(), {textClip("shown")}, {}, {});
    EXPECT_EQ(model.clips().size(), 1);
    EXPECT_TRUE(model.quickNotes().noteSaveError());
    EXPECT_TRUE(QFileInfo(contentPath()).isDir());
    EXPECT_EQ(QDir(rig.folder.file(QStringLiteral("data/Tarvio"))).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
              QStringList{QStringLiteral("data.json")});
}

TEST_F(AppModelContent, SettingsClipChangeSavesThroughTheContentFile)
{
    AppModel& model = rig.start();
    model.setClips({textClip("x")});
    model.updateSettings([](TarvioSettings& s) { s.clipboardLimit = 10; });
    EXPECT_EQ(readContent()["clips"].size(), 1u);
}

} // namespace

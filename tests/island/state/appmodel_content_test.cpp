#include "tests/island/state/modelrig.h"
#include <nlohmann/json.hpp>

#include "features/clipboard/clipboardhistory.h"
#include "features/shelf/fileshelf.h"

#include "model/contentfileloader.h"
#include "platform/storedform.h"
#include "tests/support/wait.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QEventLoop>
#include <QTimer>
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

    rig.clipboard().setClips({textClip("first")});
    model.save();

    const json j = readContent();
    ASSERT_TRUE(j.is_object());
    EXPECT_EQ(j["clips"].size(), 1u);
    EXPECT_TRUE(j["shelf"].is_array() && j["shelf"].empty());
    EXPECT_TRUE(j["notes"].is_array() && j["notes"].empty());
    EXPECT_EQ(test::modeOf(contentPath()), 0600);
    EXPECT_FALSE(rig.notes().noteSaveError());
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

    EXPECT_TRUE(rig.clipboard().clips().isEmpty());
    EXPECT_TRUE(rig.shelf().shelf().isEmpty());
    EXPECT_TRUE(rig.notes().notes().isEmpty());
    EXPECT_FALSE(rig.notes().noteSaveError());
    const QStringList aside = QDir(rig.folder.file(QStringLiteral("data/Tarvio")))
                                  .entryList({QStringLiteral("data.json.damaged-*")}, QDir::Files | QDir::Hidden);
    ASSERT_EQ(aside.size(), 1);
    const QString asidePath = rig.folder.file(QStringLiteral("data/Tarvio/") + aside.first());
    EXPECT_EQ(rig.folder.read(QStringLiteral("data/Tarvio/") + aside.first()), GetParam().bytes);
    EXPECT_EQ(test::modeOf(asidePath), 0600);
    ASSERT_TRUE(model.banner());
    EXPECT_EQ(model.banner()->detail, asidePath);

    rig.clipboard().setClips({textClip("new")});
    model.save();
    EXPECT_FALSE(rig.notes().noteSaveError());

    // given a restart, the clip is there and nothing is set aside again
    rig.model.reset();
    AppModel& again = rig.start();
    ASSERT_EQ(rig.clipboard().clips().size(), 1);
    EXPECT_EQ(rig.clipboard().clips()[0].text, "new");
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
                    DamagedCase{"nested_past_any_record",
                                "{\"clips\":[" + QByteArray(100000, '[') + QByteArray(100000, ']') +
                                    "],\"shelf\":[],\"notes\":[]}"},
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
    ASSERT_EQ(rig.clipboard().clips().size(), 1);
    EXPECT_EQ(rig.clipboard().clips()[0].createdAt, QDateTime(QDate(2023, 3, 8), QTime(20, 26, 40, 250), Qt::UTC));
    EXPECT_EQ(rig.shelf().shelf().size(), 1);
    EXPECT_EQ(rig.notes().notes().size(), 1);

    // Unchanged content is not written again; a change writes the whole file.
    model.save();
    EXPECT_TRUE(readContent()["clips"][0].contains("extra"));
    rig.clipboard().setClips(rig.clipboard().clips() + QList<Clip>{textClip("second")});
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
    rig.clipboard().setClips({textClip("one")});
    model.save();
    const QByteArray before = rig.folder.read(QStringLiteral("data/Tarvio/data.json"));

    // A file-size limit makes the write come up short (as a full disk does).
    struct rlimit saved {};
    ::getrlimit(RLIMIT_FSIZE, &saved);
    ::signal(SIGXFSZ, SIG_IGN);
    struct rlimit small = saved;
    small.rlim_cur = 16;
    ::setrlimit(RLIMIT_FSIZE, &small);
    rig.clipboard().setClips({textClip("two, a longer text than the limit allows")});
    model.save();
    ::setrlimit(RLIMIT_FSIZE, &saved);
    EXPECT_TRUE(rig.notes().noteSaveError());
    EXPECT_EQ(rig.folder.read(QStringLiteral("data/Tarvio/data.json")), before);

    model.save();
    EXPECT_FALSE(rig.notes().noteSaveError());
}

TEST_F(AppModelContent, EarlierProductsFileIsCopiedOnceAndLeftInPlace)
{
    const QByteArray legacy = "{\"clips\":[],\"shelf\":[],\"notes\":[{\"id\":\"0A1B2C3D-4E5F-4061-8263-A4B5C6D7E8F9\","
                              "\"text\":\"kept\",\"createdAt\":3}]}";
    rig.folder.write(QStringLiteral("data/Kirvu/data.json"), legacy);
    rig.start();
    ASSERT_EQ(rig.notes().notes().size(), 1);
    EXPECT_EQ(rig.notes().notes()[0].text, "kept");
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
    rig.start();
    EXPECT_TRUE(rig.notes().notes().isEmpty());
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
    rig.clipboard().captureClipboardImage("png-bytes", PasteboardType::png);
    ASSERT_EQ(rig.clipboard().capturesInFlight(), 1);
    steps.clear();
    rig.reminders.reconciled.clear();

    TarvioSettings restored;
    restored.bannerDuration = 9;
    const QuickNote older = noteAt("older", 100);
    const QuickNote newer = noteAt("newer", 200);
    const QuickNote trashed = noteAt("trashed", 300, 400);
    model.restoreBackup(restored, {{textClip("c")}, {}, {older, trashed, newer}});

    EXPECT_EQ(steps, (std::vector<std::string>{"settings", "layout", "layout"}));
    // cancelled before the restored clips arrive: the late answer adds nothing
    EXPECT_EQ(rig.clipboard().capturesInFlight(), 0);
    rig.images.replies.releaseAll();
    EXPECT_EQ(rig.clipboard().clips().size(), 1);
    EXPECT_DOUBLE_EQ(model.settings().bannerDuration, 9);
    EXPECT_EQ(rig.notes().selectedNoteID(), newer.id);
    ASSERT_EQ(rig.reminders.reconciled.size(), 1u);
    EXPECT_EQ(rig.reminders.reconciled[0].size(), 3);
    EXPECT_EQ(readContent()["notes"].size(), 3u);
}

TEST_F(AppModelContent, RestoreBackup_WithOnlyTrashedNotesSelectsNothing)
{
    AppModel& model = rig.start();
    rig.notes().setSelectedNoteID(QUuid::createUuid());
    model.restoreBackup(TarvioSettings(), {{}, {}, {noteAt("gone", 1, 2)}});
    EXPECT_FALSE(rig.notes().selectedNoteID());
}

TEST_F(AppModelContent, RestoreBackup_IntoABlockedFileShowsTheContentButDoesNotWrite)
{
    // Something that cannot be read at all is neither set aside nor replaced.
    ASSERT_TRUE(QDir().mkpath(contentPath()));
    AppModel& model = rig.start();
    model.restoreBackup(TarvioSettings(), {{textClip("shown")}, {}, {}});
    EXPECT_EQ(rig.clipboard().clips().size(), 1);
    EXPECT_TRUE(rig.notes().noteSaveError());
    EXPECT_TRUE(QFileInfo(contentPath()).isDir());
    EXPECT_EQ(QDir(rig.folder.file(QStringLiteral("data/Tarvio"))).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
              QStringList{QStringLiteral("data.json")});
}

TEST_F(AppModelContent, SettingsClipChangeSavesThroughTheContentFile)
{
    AppModel& model = rig.start();
    rig.clipboard().setClips({textClip("x")});
    model.updateSettings([](TarvioSettings& s) { s.clipboardLimit = 10; });
    EXPECT_EQ(readContent()["clips"].size(), 1u);
}

// ---- The content file read in the background, as the application does ----

// Runs `body` inside a running event loop: the read's result can only
// arrive after it returns.
void inEventLoop(const std::function<void()>& body)
{
    QEventLoop loop;
    QTimer::singleShot(0, &loop, [&] {
        body();
        loop.quit();
    });
    loop.exec();
}

QStringList clipTexts(const QList<Clip>& clips)
{
    QStringList out;
    for (const Clip& c : clips)
        out.append(c.text);
    return out;
}

class AppModelContentInBackground : public AppModelContent {
protected:
    AppModel& make()
    {
        AppModel& model = rig.make();
        model.services().readContentInBackground = true;
        return model;
    }
    // A file in another tool's spacing, so a rewrite would show.
    QByteArray stored(const QList<Clip>& clips, const QList<ShelfItem>& shelf, const QList<QuickNote>& notes)
    {
        return QByteArray::fromStdString(json(StoredData{clips, shelf, notes}).dump(1));
    }
    QString aFile(const char* name) { return rig.folder.write(QString::fromLatin1(name), "x"); }
};

TEST_F(AppModelContentInBackground, WhatIsAddedWhileReadingJoinsTheFileAndIsWrittenOnceItIsIn)
{
    Clip pinned = textClip("copied again", 50);
    pinned.pinned = true;
    const QString dropped = FileShelf::normalizedPath(aFile("dropped.txt"));
    const QByteArray bytes = stored({textClip("old", 100), textClip("copied again", 90), pinned},
                                    {ShelfItem{QUuid::createUuid(), dropped, storedform::dateFromSecondsSince2001(1)}},
                                    {noteAt("old note", 100)});
    writeContent(bytes);
    AppModel& model = make();
    inEventLoop([&] {
        model.start();
        EXPECT_TRUE(rig.clipboard().clips().isEmpty());
        rig.clipboard().addClip(QStringLiteral("new"));
        rig.clipboard().addClip(QStringLiteral("copied again"));
        rig.notes().createNote(QStringLiteral("new note"));
        rig.shelf().addFiles({QUrl::fromLocalFile(dropped), QUrl::fromLocalFile(aFile("another.txt"))});
        // nothing is written over the file before it was read
        EXPECT_EQ(rig.folder.read(QStringLiteral("data/Tarvio/data.json")), bytes);
    });
    TARVIO_ASSERT_SOON(rig.notes().notes().size() == 2, 5000);

    // a new copy of a text replaces its older clip, unless that one is pinned
    EXPECT_EQ(clipTexts(rig.clipboard().clips()), (QStringList{"copied again", "copied again", "new", "old"}));
    EXPECT_TRUE(rig.clipboard().clips()[0].pinned);
    EXPECT_EQ(rig.notes().notes()[0].text, "new note");
    EXPECT_EQ(rig.notes().notes()[1].text, "old note");
    // the file dropped again keeps one row
    EXPECT_EQ(rig.shelf().shelf().size(), 2);
    const json onDisk = readContent();
    EXPECT_EQ(onDisk["clips"].size(), 4u);
    EXPECT_EQ(onDisk["notes"].size(), 2u);
    EXPECT_EQ(onDisk["shelf"].size(), 2u);
    ASSERT_FALSE(rig.reminders.reconciled.empty());
    EXPECT_EQ(rig.reminders.reconciled.back().size(), 2);
}

TEST_F(AppModelContentInBackground, AStartThatAddsNothingLeavesTheFileAlone)
{
    const QByteArray bytes = stored({textClip("kept")}, {}, {noteAt("note", 1)});
    writeContent(bytes);
    AppModel& model = make();
    inEventLoop([&] { model.start(); });
    TARVIO_ASSERT_SOON(rig.clipboard().clips().size() == 1, 5000);
    model.save(); // quit
    rig.model.reset();
    EXPECT_EQ(rig.folder.read(QStringLiteral("data/Tarvio/data.json")), bytes);
}

TEST_F(AppModelContentInBackground, QuitBeforeTheReadEndsWaitsForItAndKeepsBoth)
{
    writeContent(stored({textClip("old")}, {}, {}));
    AppModel& model = make();
    inEventLoop([&] {
        model.start();
        rig.clipboard().addClip(QStringLiteral("new"));
    });
    // quit runs outside the event loop: the save waits for the read
    model.save();
    EXPECT_EQ(clipTexts(rig.clipboard().clips()), (QStringList{"new", "old"}));
    rig.model.reset();
    EXPECT_EQ(readContent()["clips"].size(), 2u);
}

TEST_F(AppModelContentInBackground, QuitThatLeavesTheContentToTheProcessEndLosesNothing)
{
    writeContent(stored({textClip("old")}, {}, {noteAt("note", 1)}));
    AppModel& model = make();
    inEventLoop([&] { model.start(); });
    TARVIO_ASSERT_SOON(rig.clipboard().clips().size() == 1, 5000);
    // handed to the writer's thread, as a copy during the session is
    inEventLoop([&] { rig.clipboard().addClip(QStringLiteral("during")); });
    rig.clipboard().addClip(QStringLiteral("at quit"));
    model.save();
    model.keepContentUntilExit();
    EXPECT_EQ(clipTexts(rig.clipboard().clips()), (QStringList{"at quit", "during", "old"}));
    rig.model.reset();
    const json onDisk = readContent();
    ASSERT_EQ(onDisk["clips"].size(), 3u);
    EXPECT_EQ(onDisk["clips"][0]["text"], "at quit");
    EXPECT_EQ(onDisk["notes"][0]["text"], "note");
}

TEST_F(AppModelContentInBackground, ADamagedFileIsSetAsideAndWhatWasAddedStartsTheFreshOne)
{
    writeContent(QByteArray());
    AppModel& model = make();
    inEventLoop([&] {
        model.start();
        rig.clipboard().addClip(QStringLiteral("new"));
    });
    TARVIO_ASSERT_SOON(model.banner(), 5000);
    EXPECT_TRUE(model.banner()->detail.contains(QStringLiteral("data.json.damaged-")));
    EXPECT_EQ(QFileInfo(model.banner()->detail).size(), 0);
    EXPECT_FALSE(rig.notes().noteSaveError());
    EXPECT_EQ(clipTexts(rig.clipboard().clips()), QStringList{"new"});
    EXPECT_EQ(readContent()["clips"].size(), 1u);
}

TEST_F(AppModelContentInBackground, ABackupRestoredWhileReadingReplacesWhatWasRead)
{
    writeContent(stored({textClip("old")}, {}, {noteAt("old note", 1)}));
    AppModel& model = make();
    inEventLoop([&] {
        model.start();
        model.restoreBackup(TarvioSettings(), {{textClip("restored")}, {}, {}});
    });
    TARVIO_ASSERT_SOON(readContent().is_object() && readContent()["clips"].size() == 1 &&
                           readContent()["clips"][0]["text"] == "restored",
                       5000);
    EXPECT_EQ(clipTexts(rig.clipboard().clips()), QStringList{"restored"});
    EXPECT_TRUE(rig.notes().notes().isEmpty());
}

TEST_F(AppModelContentInBackground, AnUnreadableFileIsNeverWrittenAndWhatWasAddedStays)
{
    ASSERT_TRUE(QDir().mkpath(contentPath()));
    AppModel& model = make();
    inEventLoop([&] {
        model.start();
        rig.clipboard().addClip(QStringLiteral("new"));
    });
    TARVIO_ASSERT_SOON(rig.notes().noteSaveError(), 5000);
    EXPECT_EQ(clipTexts(rig.clipboard().clips()), QStringList{"new"});
    EXPECT_TRUE(QFileInfo(contentPath()).isDir());
}

TEST(MergeAddedWhileReading, AddedComeFirstAndReplaceWhatTheyRepeat)
{
    const auto when = storedform::dateFromSecondsSince2001(1);
    Clip image = textClip("same");
    image.image = ClipboardImageAsset{QStringLiteral("k"), QStringLiteral("public.png"), QStringLiteral("Image"), 1, 1};
    const Clip readText = textClip("same");
    const Clip other = textClip("other");
    const ShelfItem readFile{QUuid::createUuid(), QStringLiteral("/a"), when};
    const ShelfItem droppedAgain{QUuid::createUuid(), QStringLiteral("/a"), when};
    const ShelfItem droppedNew{QUuid::createUuid(), QStringLiteral("/b"), when};
    const QuickNote readNote = noteAt("same", 1);
    const QuickNote newNote = noteAt("same", 2);

    Clip otherImage = image;
    otherImage.id = QUuid::createUuid();
    otherImage.image->key = QStringLiteral("other key");
    Clip pinnedImage = image;
    pinnedImage.id = QUuid::createUuid();
    pinnedImage.pinned = true;
    Clip imageAgain = image;
    imageAgain.id = QUuid::createUuid();

    const StoredData read{{readText, image, otherImage, pinnedImage, other}, {readFile}, {readNote}};
    const Clip copied = textClip("same");
    const StoredData merged =
        mergeAddedWhileReading(read, {{copied, imageAgain}, {droppedNew, droppedAgain}, {newNote}});
    EXPECT_EQ(merged.clips, (QList<Clip>{copied, imageAgain, otherImage, pinnedImage, other}));
    EXPECT_EQ(merged.shelf, (QList<ShelfItem>{droppedNew, droppedAgain}));
    EXPECT_EQ(merged.notes, (QList<QuickNote>{newNote, readNote}));

    // nothing added: what was read, untouched
    EXPECT_EQ(mergeAddedWhileReading(read, {}), read);
}

} // namespace

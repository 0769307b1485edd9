#include "features/apps/launcher/applauncherstore.h"
#include "model/fake/fakeislandcontext.h"
#include "platform/fake/fakefilechooser.h"
#include "platform/fake/memorydefaults.h"
#include "tests/support/tempfolder.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

using namespace tarvio;

namespace {

constexpr auto kKey = AppLauncherStore::storageKey;

// A temporary XDG layout: two data folders with "applications" and a bin
// folder for the entries' programs.
class LauncherFixture : public ::testing::Test {
protected:
    test::TempFolder temp;
    MemoryDefaults defaults;
    FakeIslandContext island;
    FakeFileChooser chooser;
    std::vector<QString> launched;
    std::vector<std::function<void(bool)>> pendingLaunches;

    void SetUp() override
    {
        temp.write(QStringLiteral("bin/player"), "#!/bin/sh\n");
        QFile::setPermissions(temp.file(QStringLiteral("bin/player")), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        temp.write(QStringLiteral("bin/plain"), "not a program\n");
    }

    QString entry(const QString& relative, const QByteArray& extra = "Exec=player %U\n")
    {
        return temp.write(relative, "[Desktop Entry]\nType=Application\nName=" + QFileInfo(relative).baseName().toUtf8()
                                        + "\n" + extra);
    }

    std::unique_ptr<AppLauncherStore> makeStore()
    {
        AppLauncherStore::Host host{
            .island = island,
            .launch = [this](const QString& file, std::function<void(bool)> done) {
                launched.push_back(file);
                pendingLaunches.push_back(std::move(done));
            },
            .dataFolders = {temp.file(QStringLiteral("user")), temp.file(QStringLiteral("system"))},
            .searchPath = temp.file(QStringLiteral("bin")),
            .locales = {QStringLiteral("de")},
            .chooser = &chooser,
        };
        return std::make_unique<AppLauncherStore>(defaults, std::move(host));
    }

    static PinnedApplication pinned(const QString& path)
    {
        return {QUuid::createUuid(), path, std::nullopt, std::nullopt};
    }
};

// --- validation -----------------------------------------------------------

struct ValidityCase {
    const char* name;
    std::function<QList<PinnedApplication>()> list;
    bool valid;
};

QList<PinnedApplication> entries(int n)
{
    QList<PinnedApplication> out;
    for (int i = 0; i < n; ++i)
        out.append({QUuid::createUuid(), QStringLiteral("/apps/a%1.desktop").arg(i), std::nullopt, std::nullopt});
    return out;
}

PinnedApplication withPath(const QString& path) { return {QUuid::createUuid(), path, std::nullopt, std::nullopt}; }

QString pathOfLength(int n)
{
    const QString tail = QStringLiteral(".desktop");
    return QLatin1Char('/') + QString(n - 1 - tail.size(), QLatin1Char('a')) + tail;
}

class ValidityTest : public ::testing::TestWithParam<ValidityCase> {};

TEST_P(ValidityTest, FollowsTheRules) { EXPECT_EQ(AppLauncherStore::valid(GetParam().list()), GetParam().valid); }

INSTANTIATE_TEST_SUITE_P(
    PinnedList, ValidityTest,
    ::testing::Values(
        ValidityCase{"empty", [] { return QList<PinnedApplication>(); }, true},
        ValidityCase{"hundred", [] { return entries(100); }, true},
        ValidityCase{"hundred_and_one", [] { return entries(101); }, false},
        ValidityCase{"same_id",
                     [] {
                         auto l = entries(2);
                         l[1].id = l[0].id;
                         return l;
                     },
                     false},
        ValidityCase{"same_path",
                     [] {
                         auto l = entries(2);
                         l[1].path = l[0].path;
                         return l;
                     },
                     false},
        ValidityCase{"path_4096", [] { return QList{withPath(pathOfLength(4096))}; }, true},
        ValidityCase{"path_4097", [] { return QList{withPath(pathOfLength(4097))}; }, false},
        // Counted as the user sees them: an accented letter made of two
        // code points counts once.
        ValidityCase{"path_4096_combining",
                     [] {
                         QString p = pathOfLength(4096);
                         p.replace(1, 1, QStringLiteral("e\u0301"));
                         return QList{withPath(p)};
                     },
                     true},
        ValidityCase{"relative", [] { return QList{withPath(QStringLiteral("apps/a.desktop"))}; }, false},
        ValidityCase{"upper_case_suffix", [] { return QList{withPath(QStringLiteral("/apps/A.DESKTOP"))}; }, true},
        ValidityCase{"other_suffix", [] { return QList{withPath(QStringLiteral("/apps/a.app"))}; }, false},
        ValidityCase{"no_suffix", [] { return QList{withPath(QStringLiteral("/apps/desktop"))}; }, false},
        ValidityCase{"tab", [] { return QList{withPath(QStringLiteral("/apps/a\tb.desktop"))}; }, false},
        ValidityCase{"newline", [] { return QList{withPath(QStringLiteral("/apps/a\nb.desktop"))}; }, false},
        ValidityCase{"zero_width_joiner", [] { return QList{withPath(QStringLiteral("/apps/a\u200Db.desktop"))}; }, false},
        ValidityCase{"bookmark_limit",
                     [] {
                         auto l = entries(1);
                         l[0].bookmark = QByteArray(1000000, 'x');
                         return l;
                     },
                     true},
        ValidityCase{"bookmark_over",
                     [] {
                         auto l = entries(1);
                         l[0].bookmark = QByteArray(1000001, 'x');
                         return l;
                     },
                     false},
        ValidityCase{"identifier_300",
                     [] {
                         auto l = entries(1);
                         l[0].bundleIdentifier = QString(300, QLatin1Char('i'));
                         return l;
                     },
                     true},
        ValidityCase{"identifier_301",
                     [] {
                         auto l = entries(1);
                         l[0].bundleIdentifier = QString(301, QLatin1Char('i'));
                         return l;
                     },
                     false}),
    [](const auto& info) { return std::string(info.param.name); });

// --- stored form ----------------------------------------------------------

TEST_F(LauncherFixture, StoredFormRoundTripsAndEmptyListIsSavedAsEmptyArray)
{
    auto store = makeStore();
    EXPECT_TRUE(store->restore({}));
    EXPECT_EQ(defaults.dataValue(kKey), QByteArray("[]"));

    QList<PinnedApplication> list = entries(2);
    list[0].bundleIdentifier = QStringLiteral("org.example.Player");
    list[0].bookmark = QByteArray("org.example.Player\n1:2");
    ASSERT_TRUE(store->restore(list));
    EXPECT_EQ(AppLauncherStore::decode(*defaults.dataValue(kKey)), list);
    EXPECT_EQ(makeStore()->applications(), list);
}

struct BadStoredCase {
    const char* name;
    DefaultsValue value;
};

class BadStoredTest : public LauncherFixture, public ::testing::WithParamInterface<BadStoredCase> {};

// Bad stored data loads as nothing, stays until a change, and is kept
// aside before the change replaces it.
TEST_P(BadStoredTest, LoadsEmptyAndKeepsTheDataAside)
{
    defaults.setValue(kKey, GetParam().value);
    auto store = makeStore();
    EXPECT_TRUE(store->applications().isEmpty());
    EXPECT_TRUE(store->error().isEmpty());
    EXPECT_EQ(defaults.value(kKey), GetParam().value);
    EXPECT_FALSE(defaults.contains(AppLauncherStore::unreadableKey));

    ASSERT_TRUE(store->restore(entries(1)));
    const auto kept = defaults.value(AppLauncherStore::unreadableKey);
    ASSERT_TRUE(kept);
    if (GetParam().value.type() == DefaultsValue::Type::Data) {
        EXPECT_EQ(kept->toData(), GetParam().value.toData());
    }
    EXPECT_EQ(AppLauncherStore::decode(*defaults.dataValue(kKey))->size(), 1);
}

QByteArray twoWithOneId()
{
    auto l = entries(2);
    l[1].id = l[0].id;
    return AppLauncherStore::encode(l);
}

INSTANTIATE_TEST_SUITE_P(
    PinnedList, BadStoredTest,
    ::testing::Values(BadStoredCase{"not_json", DefaultsValue::data("[{\"id\":")},
                      BadStoredCase{"not_array", DefaultsValue::data("{}")},
                      BadStoredCase{"bad_uuid", DefaultsValue::data(R"([{"id":"x","path":"/a.desktop"}])")},
                      BadStoredCase{"bad_base64",
                                    DefaultsValue::data(R"([{"id":"2C1E4A1B-0F6B-4B45-9C55-2A9D0B8C7E11",)"
                                                        R"("path":"/a.desktop","bookmark":"***"}])")},
                      BadStoredCase{"same_id_twice", DefaultsValue::data(twoWithOneId())},
                      BadStoredCase{"a_string", DefaultsValue::string(QStringLiteral("[]"))}),
    [](const auto& info) { return std::string(info.param.name); });

// --- applications on disk --------------------------------------------------

TEST_F(LauncherFixture, ApplicationTestReadsTypeHiddenAndProgram)
{
    auto store = makeStore();
    struct Case {
        const char* name;
        QByteArray body;
        bool application;
    };
    const Case cases[] = {
        {"program on the path", "Type=Application\nExec=player %U\n", true},
        {"absolute program", "Type=Application\nExec=" + temp.file("bin/player").toUtf8() + "\n", true},
        {"quoted program", "Type=Application\nExec=\"" + temp.file("bin/player").toUtf8() + "\" --x\n", true},
        {"try exec wins", "Type=Application\nTryExec=missing\nExec=player\n", false},
        {"link", "Type=Link\nURL=https://example.org\n", false},
        {"hidden", "Type=Application\nHidden=true\nExec=player\n", false},
        {"not executable", "Type=Application\nExec=plain\n", false},
        {"missing program", "Type=Application\nExec=nowhere\n", false},
        {"relative program path", "Type=Application\nExec=bin/player\n", false},
    };
    for (const Case& c : cases) {
        const QString path = temp.write(QStringLiteral("user/applications/case.desktop"), "[Desktop Entry]\n" + c.body);
        EXPECT_EQ(store->isApplication(path), c.application) << c.name;
    }
    const QString upper = temp.write(QStringLiteral("user/applications/Upper.DESKTOP"),
                                     "[Desktop Entry]\nType=Application\nExec=player\n");
    EXPECT_TRUE(store->isApplication(upper));
    const QString other = temp.write(QStringLiteral("user/applications/readme.txt"),
                                     "[Desktop Entry]\nType=Application\nExec=player\n");
    EXPECT_FALSE(store->isApplication(other));
    EXPECT_FALSE(store->isApplication(temp.file(QStringLiteral("user/applications"))));
}

TEST_F(LauncherFixture, AddPinsOnceThroughLinksAndSavesEvenWhenNothingIsNew)
{
    const QString player = entry(QStringLiteral("user/applications/org.example.Player.desktop"));
    const QString link = temp.file(QStringLiteral("elsewhere/player-link.desktop"));
    QDir().mkpath(temp.file(QStringLiteral("elsewhere")));
    ASSERT_TRUE(QFile::link(player, link));
    auto store = makeStore();

    // given the bundle and a link to it in one selection
    EXPECT_TRUE(store->add({player, link}));
    ASSERT_EQ(store->applications().size(), 1);
    const PinnedApplication& app = store->applications().front();
    EXPECT_EQ(app.path, QFileInfo(player).canonicalFilePath());
    EXPECT_EQ(app.bundleIdentifier, QStringLiteral("org.example.Player"));
    ASSERT_TRUE(app.bookmark);
    EXPECT_TRUE(app.bookmark->startsWith("org.example.Player\n"));

    // when the pinned application is chosen again
    defaults.remove(kKey);
    EXPECT_TRUE(store->add({link}));
    EXPECT_EQ(store->applications().size(), 1);
    EXPECT_TRUE(defaults.contains(kKey)); // saved all the same
}

TEST_F(LauncherFixture, AddRejectsTheWholeSelectionForOneNonApplication)
{
    const QString player = entry(QStringLiteral("user/applications/player.desktop"));
    const QString document = temp.write(QStringLiteral("notes.txt"), "text");
    auto store = makeStore();
    const QStringList bad[] = {{}, {player, document}, {player, temp.file(QStringLiteral("user"))}};
    for (const QStringList& selection : bad) {
        EXPECT_FALSE(store->add(selection)) << selection.join(',').toStdString();
        EXPECT_EQ(store->error(), "Choose a macOS application.");
        EXPECT_TRUE(store->applications().isEmpty());
    }
    EXPECT_FALSE(defaults.contains(kKey));
    // The next add clears the message.
    EXPECT_TRUE(store->add({player}));
    EXPECT_TRUE(store->error().isEmpty());
}

TEST_F(LauncherFixture, AFullListRefusesTheNextAdd)
{
    auto store = makeStore();
    QList<PinnedApplication> full;
    for (int i = 0; i < 100; ++i)
        full.append(pinned(entry(QStringLiteral("user/applications/app%1.desktop").arg(i))));
    ASSERT_TRUE(store->restore(full));
    const QByteArray saved = *defaults.dataValue(kKey);

    EXPECT_FALSE(store->add({entry(QStringLiteral("user/applications/extra.desktop"))}));
    EXPECT_EQ(store->error(), "The pinned apps could not be saved.");
    EXPECT_EQ(store->applications(), full);
    EXPECT_EQ(defaults.dataValue(kKey), saved);
}

TEST_F(LauncherFixture, ResolutionTriesBookmarkThenPathThenDesktopId)
{
    const QString original = entry(QStringLiteral("user/applications/org.example.Player.desktop"),
                                   "Name[de]=Spieler\nExec=player\n");
    auto store = makeStore();
    ASSERT_TRUE(store->add({original}));
    const PinnedApplication app = store->applications().front();
    EXPECT_EQ(store->resolvedPath(app), original);
    EXPECT_EQ(store->name(app), "Spieler"); // the locale's Name

    // Moved within the folders: the bookmark finds it, the path stays old.
    const QString moved = temp.file(QStringLiteral("user/applications/renamed/player2.desktop"));
    QDir().mkpath(QFileInfo(moved).path());
    ASSERT_TRUE(QFile::rename(original, moved));
    EXPECT_EQ(store->resolvedPath(app), moved);
    EXPECT_EQ(store->applications().front().path, original);

    // Gone, but another entry answers to its desktop id.
    QFile::remove(moved);
    const QString system = entry(QStringLiteral("system/applications/org.example.Player.desktop"));
    EXPECT_EQ(store->resolvedPath(app), system);

    // A new file at the old path wins over the desktop id once the
    // bookmark no longer finds the original.
    const QString reinstalled = entry(QStringLiteral("user/applications/org.example.Player.desktop"));
    EXPECT_EQ(store->resolvedPath(app), reinstalled);
}

// A file system hands a freed inode to the next file; the birth time keeps
// the bookmark from taking that file for the pinned one. Bookmarks written
// before the birth time was kept still resolve.
TEST_F(LauncherFixture, TheBookmarkTellsARecycledInodeFromTheOriginal)
{
    const QString original = entry(QStringLiteral("user/applications/org.example.Player.desktop"));
    auto store = makeStore();
    ASSERT_TRUE(store->add({original}));
    const PinnedApplication app = store->applications().front();
    const QList<QByteArray> lines = app.bookmark->split('\n');
    const QList<QByteArray> fields = lines[1].split(':');
    ASSERT_EQ(fields.size(), 3) << "the test's file system keeps no birth times";

    const QString moved = temp.file(QStringLiteral("user/applications/player2.desktop"));
    ASSERT_TRUE(QFile::rename(original, moved));

    PinnedApplication older = app;
    older.bookmark = lines[0] + '\n' + fields[0] + ':' + fields[1];
    EXPECT_EQ(store->resolvedPath(older), moved);

    PinnedApplication recycled = app;
    recycled.bookmark = lines[0] + '\n' + fields[0] + ':' + fields[1] + ':' + QByteArray::number(fields[2].toULongLong() + 1);
    EXPECT_FALSE(store->resolvedPath(recycled)); // neither the path nor the id answers
}

TEST_F(LauncherFixture, ADeletedApplicationKeepsItsNameAndCannotOpen)
{
    const QString path = temp.write(QStringLiteral("user/applications/gone-app.desktop"),
                                    "[Desktop Entry]\nType=Application\nExec=player\n");
    auto store = makeStore();
    ASSERT_TRUE(store->add({path}));
    QFile::remove(path);
    const PinnedApplication app = store->applications().front();
    EXPECT_FALSE(store->resolvedPath(app));
    EXPECT_EQ(store->name(app), "gone-app");
    store->open(app);
    EXPECT_EQ(store->error(), "This app is no longer installed.");
    EXPECT_TRUE(launched.empty());
    EXPECT_FALSE(store->openingID());
}

TEST_F(LauncherFixture, ReinstallingAtTheOldPathAfterAMoveCannotBeSaved)
{
    const QString old = entry(QStringLiteral("user/applications/app.desktop"));
    auto store = makeStore();
    ASSERT_TRUE(store->add({old}));
    const QString moved = temp.file(QStringLiteral("user/applications/app-moved.desktop"));
    ASSERT_TRUE(QFile::rename(old, moved));
    entry(QStringLiteral("user/applications/app.desktop"));
    EXPECT_FALSE(store->add({old}));
    EXPECT_EQ(store->error(), "The pinned apps could not be saved.");
    EXPECT_EQ(store->applications().size(), 1);
}

// --- order ----------------------------------------------------------------

struct MoveCase {
    const char* name;
    int moved;
    int target; // -1: an id not in the list
    const char* order;
};

class MoveTest : public LauncherFixture, public ::testing::WithParamInterface<MoveCase> {};

TEST_P(MoveTest, TakesTheTargetsPlace)
{
    auto store = makeStore();
    QList<PinnedApplication> list;
    for (const char* n : {"A", "B", "C", "D"})
        list.append({QUuid::createUuid(), QStringLiteral("/apps/%1.desktop").arg(QLatin1String(n)), std::nullopt,
                     std::nullopt});
    ASSERT_TRUE(store->restore(list));
    const int writes = defaults.writeCount();
    const QUuid target = GetParam().target < 0 ? QUuid::createUuid() : list[GetParam().target].id;
    store->move(list[GetParam().moved].id, target);
    QString order;
    for (const auto& app : store->applications())
        order += app.path.mid(6, 1);
    EXPECT_EQ(order, QLatin1String(GetParam().order));
    const bool unchanged = QLatin1String(GetParam().order) == QLatin1String("ABCD");
    EXPECT_EQ(defaults.writeCount() == writes, unchanged);
}

INSTANTIATE_TEST_SUITE_P(PinnedList, MoveTest,
                         ::testing::Values(MoveCase{"forward", 0, 2, "BCAD"}, MoveCase{"backward", 3, 1, "ADBC"},
                                           MoveCase{"onto_itself", 1, 1, "ABCD"},
                                           MoveCase{"unknown_target", 1, -1, "ABCD"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(LauncherFixture, RemoveSavesAlsoWhenNothingMatched)
{
    auto store = makeStore();
    ASSERT_TRUE(store->restore(entries(2)));
    const auto first = store->applications().front().id;
    defaults.remove(kKey);
    store->remove(QUuid::createUuid());
    EXPECT_TRUE(defaults.contains(kKey));
    store->remove(first);
    ASSERT_EQ(store->applications().size(), 1);
    EXPECT_NE(store->applications().front().id, first);
}

// --- launching and choosing ------------------------------------------------

TEST_F(LauncherFixture, OneLaunchAtATimeAndSuccessClosesThePanel)
{
    auto store = makeStore();
    ASSERT_TRUE(store->add({entry(QStringLiteral("user/applications/a.desktop")),
                            entry(QStringLiteral("user/applications/b.desktop"))}));
    const auto a = store->applications()[0];
    const auto b = store->applications()[1];
    island.expanded = true;

    store->open(a);
    EXPECT_EQ(store->openingID(), a.id);
    store->open(b); // ignored while the first is in flight
    ASSERT_EQ(launched.size(), 1u);
    EXPECT_EQ(launched[0], a.path);

    pendingLaunches[0](true);
    EXPECT_FALSE(store->openingID());
    EXPECT_FALSE(island.expanded);
    EXPECT_TRUE(store->error().isEmpty());
}

TEST_F(LauncherFixture, AFailedLaunchKeepsThePanelAndItsMessageUntilTheNextLaunch)
{
    auto store = makeStore();
    ASSERT_TRUE(store->add({entry(QStringLiteral("user/applications/a.desktop"))}));
    const auto a = store->applications()[0];
    island.expanded = true;
    store->open(a);
    pendingLaunches[0](false);
    EXPECT_EQ(store->error(), "The app could not be opened.");
    EXPECT_TRUE(island.expanded);
    EXPECT_FALSE(store->openingID());
    store->remove(QUuid::createUuid());
    EXPECT_EQ(store->error(), "The app could not be opened.");
    store->open(a);
    EXPECT_TRUE(store->error().isEmpty());
}

TEST_F(LauncherFixture, ChoosingAsksForDesktopEntriesAndHoldsTheIslandOpen)
{
    auto store = makeStore();
    const QString player = entry(QStringLiteral("user/applications/player.desktop"));
    chooser.answerFiles = QStringList{player};
    store->chooseApplications();
    ASSERT_EQ(chooser.requests.size(), 1u);
    EXPECT_EQ(chooser.requests[0].title, "Add apps");
    EXPECT_EQ(chooser.requests[0].mimeTypes, QStringList{QStringLiteral("application/x-desktop")});
    EXPECT_EQ(chooser.requests[0].startFolder, "/usr/share/applications");
    EXPECT_FALSE(island.transient);
    EXPECT_EQ(store->applications().size(), 1);

    // Cancelled: nothing added, no message, the island may close again.
    chooser.answerFiles.reset();
    chooser.answerLater = true;
    store->chooseApplications();
    EXPECT_TRUE(island.transient);
    chooser.reply();
    EXPECT_FALSE(island.transient);
    EXPECT_EQ(store->applications().size(), 1);
    EXPECT_TRUE(store->error().isEmpty());
}

} // namespace

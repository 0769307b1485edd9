// The teleprompter's store, clock and keys.
#include "features/notes/parlocontroller.h"
#include "features/notes/parloplayback.h"
#include "features/notes/parlostore.h"
#include "platform/fake/fakeclock.h"
#include "platform/fake/memorydefaults.h"
#include "tests/support/tempfolder.h"

#include <QFile>
#include <QFileInfo>
#include <QDir>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

using namespace tarvio;

namespace {

class ParloStoreTest : public ::testing::Test {
protected:
    test::TempFolder temp;
    MemoryDefaults defaults;
    FakeClock clock;
    QString folder = temp.path() + "/Tarvio";
    std::unique_ptr<ParloStore> make() { return std::make_unique<ParloStore>(defaults, clock, folder); }
    QByteArray fileBytes()
    {
        QFile f(folder + "/parlo.txt");
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<none>");
    }
};

TEST_F(ParloStoreTest, LoadNormalisesAndWritesBack)
{
    const struct {
        double stored, speed;
    } speeds[] = {{1.5, 63}, {3, 120}, {3.5, 5}, {0, 5}, {-2, 5}, {200, 120}};
    for (const auto& c : speeds) {
        defaults.setReal(ParloStore::speedKey, c.stored);
        EXPECT_EQ(make()->speed(), c.speed) << c.stored;
        EXPECT_EQ(*defaults.realValue(ParloStore::speedKey), c.speed);
    }
    defaults.setString(ParloStore::speedKey, "fast");
    defaults.setReal(ParloStore::fontSizeKey, 100);
    defaults.setReal(ParloStore::opacityKey, 0);
    auto store = make();
    EXPECT_EQ(store->speed(), 30);
    EXPECT_EQ(store->fontSize(), 60);
    EXPECT_EQ(store->opacity(), 0.1);

    MemoryDefaults empty;
    ParloStore fresh(empty, clock, folder);
    EXPECT_EQ(*empty.realValue(ParloStore::fontSizeKey), 30);
    EXPECT_FALSE(empty.contains(ParloStore::mirroredKey));
}

TEST_F(ParloStoreTest, ScriptIsWrittenOnceAfterTheLastChange)
{
    auto store = make();
    store->setScript("a");
    clock.advance(0.1);
    store->setScript("ab");
    clock.advance(0.1);
    store->setScript("abc");
    clock.advance(0.24);
    EXPECT_EQ(store->writes(), 0);
    clock.advance(0.02);
    EXPECT_EQ(store->writes(), 1);
    EXPECT_EQ(fileBytes(), "abc");
    const auto others = QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup | QFile::ReadOther | QFile::WriteOther
        | QFile::ExeOther;
    EXPECT_FALSE(QFileInfo(folder + "/parlo.txt").permissions() & others); // 0600
    EXPECT_FALSE(QFileInfo(folder).permissions() & others);                // 0700

    store->setScript("abcd");
    store->flush();
    clock.advance(1);
    EXPECT_EQ(store->writes(), 2);
    EXPECT_EQ(make()->script(), "abcd");
}

// A script past the views' limit is kept whole; they show what fits, and an
// edit of that part keeps the rest after it.
TEST_F(ParloStoreTest, LongScriptIsKeptWholeAndShownInPart)
{
    const qsizetype limit = ParloStore::maximumScriptLength;
    QDir().mkpath(folder);
    // Two units per character: the cut counts characters, not units.
    const QString accented = QString("e\u0301").repeated(limit);
    QFile f(folder + "/parlo.txt");
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write((accented + "TAIL").toUtf8());
    f.close();

    auto store = make();
    EXPECT_EQ(store->script().size(), 2 * limit + 4);
    EXPECT_TRUE(store->scriptCut());
    EXPECT_EQ(store->shownScript(), accented);

    store->editShown("X" + store->shownScript().mid(2));
    EXPECT_TRUE(store->script().startsWith("Xe\u0301"));
    EXPECT_TRUE(store->script().endsWith("e\u0301TAIL"));
    EXPECT_EQ(store->script().size(), 2 * limit + 3);
    clock.advance(1);
    EXPECT_EQ(fileBytes(), store->script().toUtf8());

    store->setScript(QString(limit, 'a'));
    EXPECT_FALSE(store->scriptCut()) << "exactly the limit fits";
    EXPECT_EQ(store->shownScript().size(), limit);
    store->editShown("short");
    EXPECT_EQ(store->script(), "short");
}

TEST_F(ParloStoreTest, UnreadableScriptIsSetAsideNotOverwritten)
{
    // Not UTF-8, and longer than any script of ours.
    for (const QByteArray& bytes : {QByteArray("\xff\xfe bad"), QByteArray(ParloStore::maximumScriptFileBytes + 1, 'x')}) {
        QDir(folder).removeRecursively();
        QDir().mkpath(folder);
        QFile f(folder + "/parlo.txt");
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        f.close();
        auto store = make();
        EXPECT_EQ(store->script(), "");
        store->setScript("new");
        store->flush();
        const QStringList aside = QDir(folder).entryList({"parlo.txt.unreadable-*"});
        ASSERT_EQ(aside.size(), 1);
        QFile kept(folder + "/" + aside.first());
        ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
        EXPECT_TRUE(kept.readAll() == bytes);
        EXPECT_EQ(fileBytes(), "new");
    }
}

TEST_F(ParloStoreTest, SpecialFileAtTheScriptPathIsUnreadableAndSetAside)
{
    for (const auto kind : {test::SpecialFile::fifo, test::SpecialFile::linkToFifo}) {
        SCOPED_TRACE(int(kind));
        QDir(folder).removeRecursively();
        ASSERT_TRUE(test::makeSpecialFile(folder + "/parlo.txt", kind));
        std::unique_ptr<ParloStore> store;
        test::finishesWithin(5000, "opening the script", [&] { store = make(); });
        EXPECT_EQ(store->script(), "");
        store->setScript("new");
        store->flush();
        EXPECT_EQ(QDir(folder).entryList({"parlo.txt.unreadable-*"}, QDir::AllEntries | QDir::System).size(), 1);
        EXPECT_TRUE(QFileInfo(folder + "/parlo.txt").isFile());
        EXPECT_EQ(fileBytes(), "new");
    }
}

TEST_F(ParloStoreTest, RestoreValidatesThenTakesEverything)
{
    auto store = make();
    auto record = [](const char* text) { return nlohmann::json::parse(text).get<ParloPreferences>(); };
    EXPECT_EQ(record(R"({"script":"s","speed":2,"fontSize":30,"mirrored":false})").speed, 84);
    EXPECT_EQ(record(R"({"script":"s","speed":2,"fontSize":30,"mirrored":false})").opacity, 1);
    for (const char* bad : {R"({"script":"s","speed":130,"fontSize":30,"mirrored":false})",
                            R"({"script":"s","speed":30,"fontSize":15.9,"mirrored":false})",
                            R"({"script":"s","speed":30,"fontSize":30,"mirrored":false,"opacity":0.05})"})
        EXPECT_FALSE(store->restore(record(bad))) << bad;
    EXPECT_FALSE(store->restore({QString(1'000'001, 'a'), 30, 30, false, 1}));
    EXPECT_FALSE(store->restore({QString("a") + QChar(0), 30, 30, false, 1}));
    EXPECT_EQ(fileBytes(), "<none>");

    ASSERT_TRUE(store->restore({QString(1'000'000, 'a'), 40, 20, true, 0.5}));
    EXPECT_EQ(fileBytes().size(), 1'000'000);
    EXPECT_FALSE(store->savePending());
    EXPECT_EQ(*defaults.boolValue(ParloStore::mirroredKey), true);
    EXPECT_EQ(*defaults.realValue(ParloStore::opacityKey), 0.5);
}

TEST(ParloPlayback, Clock)
{
    const QDateTime t0 = QDateTime::fromSecsSinceEpoch(1'700'000'000, Qt::UTC);
    ParloPlayback p{120, std::nullopt, 30};
    p.toggle(t0, 40);
    EXPECT_DOUBLE_EQ(p.offset(t0.addMSecs(1500)), 180);
    p.toggle(t0.addMSecs(1500), 99);
    EXPECT_DOUBLE_EQ(p.anchor, 180);
    EXPECT_DOUBLE_EQ(p.speed, 40);

    ParloPlayback q;
    q.toggle(t0, 30);
    q.changeSpeed(60, t0.addSecs(2));
    EXPECT_DOUBLE_EQ(q.anchor, 60);
    EXPECT_DOUBLE_EQ(q.offset(t0.addSecs(3)), 120);
    EXPECT_DOUBLE_EQ(q.offset(t0.addSecs(-5)), 60); // a clock set back adds nothing

    ParloPlayback s{100, std::nullopt, 30};
    s.seek(-150, t0);
    EXPECT_DOUBLE_EQ(s.anchor, 0);
    s.anchor = 100;
    s.seek(150, t0);
    EXPECT_DOUBLE_EQ(s.anchor, 250);
    s.changeSpeed(10, t0);
    EXPECT_FALSE(s.isPlaying());
    EXPECT_DOUBLE_EQ(s.speed, 10);
}

TEST_F(ParloStoreTest, KeysSpeedAndReadout)
{
    auto store = make();
    ParloController tab;
    QDateTime now = QDateTime::fromSecsSinceEpoch(1'700'000'000, Qt::UTC);
    tab.setNow([&] { return now; });
    tab.setStore(store.get());

    EXPECT_TRUE(tab.handleKey(Qt::Key_Space, 0)); // consumed with an empty script
    EXPECT_FALSE(tab.playing());
    store->setScript("one two");
    EXPECT_TRUE(tab.handleKey(Qt::Key_Space, Qt::ControlModifier));
    EXPECT_TRUE(tab.playing());
    EXPECT_FALSE(tab.handleKey(Qt::Key_Left, 0));
    store->setSpeed(118);
    EXPECT_TRUE(tab.handleKey(Qt::Key_Up, Qt::ShiftModifier | Qt::AltModifier));
    EXPECT_EQ(store->speed(), 120);
    tab.handleKey(Qt::Key_Up, Qt::ShiftModifier);
    EXPECT_EQ(store->speed(), 120);
    store->setSpeed(7);
    tab.handleKey(Qt::Key_Down, Qt::ShiftModifier);
    EXPECT_EQ(store->speed(), 5);
    EXPECT_FALSE(tab.handleKey(Qt::Key_A, 0));
    EXPECT_TRUE(tab.handleKey(Qt::Key_Escape, 0));
    EXPECT_FALSE(tab.playing());
    EXPECT_EQ(tab.playback().anchor, 0);

    tab.setEditing(true); // editing lets every key through
    EXPECT_FALSE(tab.handleKey(Qt::Key_Space, 0));
    // Start from the editor reads at once; pressed again it pauses.
    tab.startOrPause();
    EXPECT_FALSE(tab.editing());
    EXPECT_TRUE(tab.playing());
    tab.startOrPause();
    EXPECT_FALSE(tab.playing());
    store->setScript("");
    tab.setEditing(true);
    tab.startOrPause();
    EXPECT_TRUE(tab.editing()) << "an empty script has nothing to read";
    EXPECT_FALSE(tab.playing());
    store->setScript("one two");
    tab.restart();

    // Smaller and larger stop at their bounds.
    store->setFontSize(17);
    tab.smaller();
    tab.smaller();
    EXPECT_EQ(store->fontSize(), 16);
    store->setFontSize(59);
    tab.larger();
    tab.larger();
    EXPECT_EQ(store->fontSize(), 60);

    EXPECT_EQ(ParloController::speedReadout(46.2), "46 pt/s");
    EXPECT_EQ(ParloController::countWords("  two  words \n"), 2);

    // Offset shown is capped at the text height.
    tab.setEditing(false);
    tab.setContentHeight(200);
    store->setSpeed(30);
    tab.toggle();
    now = now.addSecs(5);
    EXPECT_DOUBLE_EQ(tab.shownOffset(), 150);
    now = now.addSecs(5);
    EXPECT_DOUBLE_EQ(tab.shownOffset(), 200);
}

} // namespace

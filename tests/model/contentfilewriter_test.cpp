#include "model/contentfilewriter.h"
#include <nlohmann/json.hpp>
#include "tests/support/tempfolder.h"

#include <QEventLoop>
#include <QFileInfo>
#include <QTimer>
#include <gtest/gtest.h>

using namespace tarvio;
using nlohmann::json;

namespace {

StoredData withNotes(int count, const QString& text = QStringLiteral("note"))
{
    StoredData d;
    for (int i = 0; i < count; ++i) {
        QuickNote n;
        n.id = QUuid::createUuid();
        n.text = text;
        n.createdAt = QDateTime::fromSecsSinceEpoch(1'700'000'000, Qt::UTC);
        d.notes.append(n);
    }
    return d;
}

// Runs `body` inside a running event loop, as the application does.
void inEventLoop(const std::function<void()>& body)
{
    QEventLoop loop;
    QTimer::singleShot(0, &loop, [&] {
        body();
        loop.quit();
    });
    loop.exec();
}

class ContentFileWriterTest : public testing::Test {
protected:
    QString path() const { return tmp.file(QStringLiteral("data.json")); }
    StoredData onDisk() const { return json::parse(tmp.read(QStringLiteral("data.json")).toStdString()).get<StoredData>(); }

    test::TempFolder tmp;
};

} // namespace

TEST_F(ContentFileWriterTest, InTheEventLoopSavesMergeAndTheLatestIsWritten)
{
    ContentFileWriter writer(path(), std::nullopt);
    std::vector<std::optional<ArchiveError>> results;
    writer.onWritten = [&](const std::optional<ArchiveError>& e) { results.push_back(e); };
    StoredData last;
    inEventLoop([&] {
        for (int i = 1; i <= 50; ++i) {
            last = withNotes(i * 20);
            writer.save(last);
        }
    });
    writer.flush();
    EXPECT_EQ(onDisk(), last);
    EXPECT_LT(writer.writeCount(), 50); // merged while the thread was busy
    EXPECT_GE(results.size(), 1u);
    EXPECT_FALSE(results.back());

    // Nothing changed: nothing written.
    const int writes = writer.writeCount();
    writer.save(last);
    writer.flush();
    EXPECT_EQ(writer.writeCount(), writes);
}

TEST_F(ContentFileWriterTest, OutsideAnEventLoopASaveIsOnDiskWhenItReturns)
{
    const StoredData known = withNotes(3);
    const QByteArray indented = QByteArray::fromStdString(json(known).dump(1));
    tmp.write(QStringLiteral("data.json"), indented);
    ContentFileWriter writer(path(), known);
    writer.save(known); // what the file already holds
    EXPECT_EQ(tmp.read(QStringLiteral("data.json")), indented);
    EXPECT_EQ(writer.writeCount(), 0);
    writer.save(withNotes(2));
    EXPECT_EQ(onDisk().notes.size(), 2);
}

TEST_F(ContentFileWriterTest, ASaveOutsideTheLoopLandsAfterWhatWasHandedOver)
{
    // Large, so the thread is still writing when the waiting save comes.
    const StoredData handedOver = withNotes(5000, QString(200, QLatin1Char('x')));
    const StoredData atQuit = withNotes(1);
    ContentFileWriter writer(path(), std::nullopt);
    inEventLoop([&] { writer.save(handedOver); });
    writer.save(atQuit);
    EXPECT_EQ(onDisk(), atQuit);
    EXPECT_EQ(writer.writeCount(), 2);

    // Its memory left to the end of the process, it still knows what the
    // file holds and writes what changes.
    writer.keepUntilExit();
    writer.save(atQuit);
    EXPECT_EQ(writer.writeCount(), 2);
    const StoredData later = withNotes(3);
    writer.save(later);
    EXPECT_EQ(writer.writeCount(), 3);
    EXPECT_EQ(onDisk(), later);
}

TEST_F(ContentFileWriterTest, PendingSnapshotIsWrittenBeforeTheWriterGoes)
{
    const StoredData data = withNotes(2000);
    {
        ContentFileWriter writer(path(), std::nullopt);
        inEventLoop([&] { writer.save(data); });
    }
    EXPECT_EQ(onDisk(), data);
}

TEST_F(ContentFileWriterTest, FailedWriteIsReportedAndTheSameSnapshotTriedAgain)
{
    const QString blocked = tmp.file(QStringLiteral("missing/data.json")); // no folder: the write fails
    ContentFileWriter writer(blocked, std::nullopt);
    std::optional<ArchiveError> last;
    writer.onWritten = [&](const std::optional<ArchiveError>& e) { last = e; };
    const StoredData data = withNotes(1);
    writer.save(data);
    ASSERT_TRUE(last);
    EXPECT_EQ(last->kind, ArchiveError::Kind::Unwritable);
    const int writes = writer.writeCount();
    writer.save(data);
    EXPECT_EQ(writer.writeCount(), writes + 1);
}

TEST_F(ContentFileWriterTest, DamagedFileIsSetAsideOnlyWhenItWasReadAndNotUnderstood)
{
    tmp.write(QStringLiteral("data.json"), "{\"clips\":");
    const QDateTime now = QDateTime::fromSecsSinceEpoch(1'765'000'000, Qt::UTC);
    const ArchiveError unreadable{ArchiveError::Kind::Unreadable, {}};
    EXPECT_FALSE(setDamagedContentFileAside(path(), unreadable, now));
    EXPECT_FALSE(setDamagedContentFileAside(path(), std::nullopt, now));
    EXPECT_TRUE(QFileInfo::exists(path()));

    const ArchiveError undecodable{ArchiveError::Kind::Undecodable, {}};
    tmp.write(QStringLiteral("data.json.damaged-1765000000"), "earlier");
    const auto aside = setDamagedContentFileAside(path(), undecodable, now);
    ASSERT_TRUE(aside);
    EXPECT_EQ(*aside, path() + QStringLiteral(".damaged-1765000000-2")); // never over an earlier one
    EXPECT_EQ(tmp.read(QStringLiteral("data.json.damaged-1765000000-2")), "{\"clips\":");
    EXPECT_EQ(tmp.read(QStringLiteral("data.json.damaged-1765000000")), "earlier");
    EXPECT_EQ(test::modeOf(*aside), 0600);
    EXPECT_FALSE(QFileInfo::exists(path()));
}

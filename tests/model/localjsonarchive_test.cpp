#include "model/localjsonarchive.h"
#include "platform/jsonqt.h"
#include "tests/support/tempfolder.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

#include <csignal>
#include <sys/resource.h>

using namespace tarvio;
using nlohmann::json;

namespace {

// Strict about its required member, like the content file's records.
struct Shelf {
    std::vector<QString> items;
    int revision = 0;
    bool operator==(const Shelf&) const = default;
};

void to_json(json& j, const Shelf& s)
{
    j = json{{"items", s.items}, {"revision", s.revision}};
}

void from_json(const json& j, Shelf& s)
{
    j.at("items").get_to(s.items);
    s.revision = j.value("revision", 0);
}

// Lenient: every member optional. Only the archive's own check stops it
// from reading a document of the wrong kind as an empty record.
struct Lenient {
    int count = 0;
    bool operator==(const Lenient&) const = default;
};

void to_json(json& j, const Lenient& l)
{
    j = json{{"count", l.count}};
}

void from_json(const json& j, Lenient& l)
{
    if (j.contains("count"))
        j.at("count").get_to(l.count);
}

// Raw bytes, so a test can hand the encoder a string that is not UTF-8.
struct Label {
    std::string text;
    bool operator==(const Label&) const = default;
};

void to_json(json& j, const Label& l)
{
    j = json{{"text", l.text}};
}

void from_json(const json& j, Label& l)
{
    j.at("text").get_to(l.text);
}

class LocalJSONArchiveTest : public ::testing::Test {
protected:
    QString path() const { return m_tmp.file(QStringLiteral("data.json")); }
    QByteArray onDisk() const { return m_tmp.read(QStringLiteral("data.json")); }
    QString put(const QByteArray& bytes) const { return m_tmp.write(QStringLiteral("data.json"), bytes); }

    test::TempFolder m_tmp;
};

} // namespace

TEST_F(LocalJSONArchiveTest, MissingFile_IsEmptyAndWritable)
{
    const LocalJSONArchive<Shelf> archive(path());
    EXPECT_FALSE(archive.value());
    EXPECT_FALSE(archive.readError());

    // when
    const Shelf shelf{{QStringLiteral("a.txt"), QStringLiteral("Ünïcode.png")}, 3};
    ASSERT_EQ(archive.write(shelf), std::nullopt);

    // then: compact JSON, private, and the archive still shows what it read
    EXPECT_EQ(onDisk(), QByteArray(R"({"items":["a.txt","Ünïcode.png"],"revision":3})"));
    EXPECT_EQ(test::modeOf(path()), 0600);
    EXPECT_FALSE(archive.value());
    EXPECT_EQ(LocalJSONArchive<Shelf>(path()).value(), shelf);
}

TEST_F(LocalJSONArchiveTest, TwoWrites_EachReplaceTheWholeFile)
{
    put(R"({"items":["old"],"revision":1})");
    const LocalJSONArchive<Shelf> archive(path());
    ASSERT_EQ(archive.value(), (Shelf{{QStringLiteral("old")}, 1}));

    ASSERT_EQ(archive.write(Shelf{{QStringLiteral("one"), QStringLiteral("two")}, 2}), std::nullopt);
    ASSERT_EQ(archive.write(Shelf{{}, 5}), std::nullopt);

    EXPECT_EQ(LocalJSONArchive<Shelf>(path()).value(), (Shelf{{}, 5}));
    EXPECT_EQ(archive.value(), (Shelf{{QStringLiteral("old")}, 1}));
    // No temporary files left behind.
    EXPECT_EQ(QDir(m_tmp.path()).entryList(QDir::Files), QStringList{QStringLiteral("data.json")});
}

struct DamagedCase {
    const char* name;
    QByteArray bytes;
};

class DamagedFileTest : public LocalJSONArchiveTest, public ::testing::WithParamInterface<DamagedCase> {};

TEST_P(DamagedFileTest, BlocksEveryWriteAndKeepsTheFile)
{
    const QByteArray bytes = GetParam().bytes;
    put(bytes);

    const LocalJSONArchive<Shelf> archive(path());
    EXPECT_FALSE(archive.value());
    ASSERT_TRUE(archive.readError());
    EXPECT_EQ(archive.readError()->kind, ArchiveError::Kind::Undecodable);
    EXPECT_FALSE(archive.readError()->description().isEmpty());

    const auto first = archive.write(Shelf{{QStringLiteral("x")}, 1});
    const auto second = archive.write(Shelf{});
    EXPECT_EQ(first, archive.readError());
    EXPECT_EQ(second, archive.readError());
    EXPECT_EQ(onDisk(), bytes);
}

INSTANTIATE_TEST_SUITE_P(
    LocalJSONArchive, DamagedFileTest,
    ::testing::Values(DamagedCase{"zero_bytes", QByteArray()}, DamagedCase{"not_json", "{\"items\": [\"a\""},
                      DamagedCase{"trailing_garbage", R"({"items":[]} x)"},
                      DamagedCase{"array_at_top", R"([{"items":[]}])"},
                      DamagedCase{"required_key_missing", R"({"revision":2})"},
                      DamagedCase{"member_of_wrong_type", R"({"items":"a.txt"})"},
                      DamagedCase{"invalid_utf8", "{\"items\":[\"\xff\xfe\"]}"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(LocalJSONArchiveTest, LenientType_StillRefusesADocumentOfAnotherKind)
{
    for (const QByteArray& bytes : {QByteArray("[]"), QByteArray("null"), QByteArray("7"), QByteArray("\"x\"")}) {
        SCOPED_TRACE(bytes.toStdString());
        put(bytes);
        const LocalJSONArchive<Lenient> archive(path());
        EXPECT_FALSE(archive.value());
        EXPECT_TRUE(archive.readError());
        EXPECT_TRUE(archive.write(Lenient{4}));
        EXPECT_EQ(onDisk(), bytes);
    }
    put("{}");
    EXPECT_EQ(LocalJSONArchive<Lenient>(path()).value(), Lenient{});
}

TEST_F(LocalJSONArchiveTest, PathIsAFolder_IsUnreadableAndBlocked)
{
    ASSERT_TRUE(QDir().mkpath(path()));
    const LocalJSONArchive<Shelf> archive(path());
    EXPECT_FALSE(archive.value());
    ASSERT_TRUE(archive.readError());
    EXPECT_EQ(archive.readError()->kind, ArchiveError::Kind::Unreadable);
    EXPECT_EQ(archive.write(Shelf{}), archive.readError());
    EXPECT_TRUE(QFileInfo(path()).isDir());
}

TEST_F(LocalJSONArchiveTest, MissingFolder_WriteFailsAndCreatesNothing)
{
    const QString nested = m_tmp.file(QStringLiteral("absent/data.json"));
    const LocalJSONArchive<Shelf> archive(nested);
    EXPECT_FALSE(archive.readError());

    const auto error = archive.write(Shelf{});
    ASSERT_TRUE(error);
    EXPECT_EQ(error->kind, ArchiveError::Kind::Unwritable);
    EXPECT_FALSE(QFileInfo::exists(m_tmp.file(QStringLiteral("absent"))));
}

TEST_F(LocalJSONArchiveTest, FailedWrite_LeavesTheOldFileWhole)
{
    const QByteArray old = R"({"text":"keep"})";
    put(old);
    const LocalJSONArchive<Label> archive(path());
    ASSERT_EQ(archive.value(), Label{"keep"});

    const auto encodeError = archive.write(Label{"not \xff UTF-8"});
    ASSERT_TRUE(encodeError);
    EXPECT_EQ(encodeError->kind, ArchiveError::Kind::Unencodable);
    EXPECT_EQ(onDisk(), old);

    // The disk gives out halfway through the new bytes (a file size limit
    // holds even for privileged test runs).
    struct rlimit saved {};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
    const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit limited = saved;
    limited.rlim_cur = 64;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &limited), 0);
    const auto writeError = archive.write(Label{std::string(4096, 'n')});
    ::setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previousHandler);

    ASSERT_TRUE(writeError);
    EXPECT_EQ(writeError->kind, ArchiveError::Kind::Unwritable);
    EXPECT_EQ(onDisk(), old);
    EXPECT_EQ(LocalJSONArchive<Label>(path()).value(), Label{"keep"});
    EXPECT_EQ(QDir(m_tmp.path()).entryList(QDir::Files), QStringList{QStringLiteral("data.json")});
}

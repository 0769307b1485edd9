#include "platform/linux/jsonfiledefaults.h"
#include <nlohmann/json.hpp>
#include "tests/support/tempfolder.h"
#include "tests/support/wait.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QTest>
#include <gtest/gtest.h>

using namespace tarvio;
using nlohmann::json;

TEST(JsonFileDefaultsTest, StoresTypedValuesInTheFileFormat)
{
    test::TempFolder tmp;
    const QString path = tmp.file(QStringLiteral("config/Tarvio/com.orbiquellanta.tarvio.json"));
    {
        JsonFileDefaults d(path);
        d.setString(QStringLiteral("s"), QStringLiteral("text"));
        d.setInteger(QStringLiteral("i"), 3);
        d.setReal(QStringLiteral("r"), 0.5);
        d.setBool(QStringLiteral("b"), true);
        d.setDate(QStringLiteral("d"), QDateTime(QDate(2001, 1, 2), QTime(0, 0), Qt::UTC));
        d.setData(QStringLiteral("x"), QByteArray("{\"a\":1}"));
        d.setValue(QStringLiteral("a"), DefaultsValue::array(json::array({1, "two"})));
    } // the destructor writes what is pending
    const json file = json::parse(tmp.read(QStringLiteral("config/Tarvio/com.orbiquellanta.tarvio.json")).toStdString());
    EXPECT_EQ(file["s"], json({{"string", "text"}}));
    EXPECT_EQ(file["i"], json({{"integer", 3}}));
    EXPECT_EQ(file["r"], json({{"real", 0.5}}));
    EXPECT_EQ(file["b"], json({{"bool", true}}));
    EXPECT_EQ(file["d"], json({{"date", 86400.0}}));
    EXPECT_EQ(file["x"], json({{"data", "eyJhIjoxfQ=="}}));
    EXPECT_EQ(file["a"], json({{"array", json::array({1, "two"})}}));
    EXPECT_EQ(test::modeOf(path), 0600);
    EXPECT_EQ(test::modeOf(tmp.file(QStringLiteral("config/Tarvio"))), 0700);

    // Reading back keeps the types apart.
    JsonFileDefaults again(path);
    EXPECT_EQ(again.dataValue(QStringLiteral("x")), QByteArray("{\"a\":1}"));
    EXPECT_FALSE(again.stringValue(QStringLiteral("x")));
    EXPECT_FALSE(again.dataValue(QStringLiteral("s")));
    EXPECT_EQ(again.integerValue(QStringLiteral("i")), 3);
    EXPECT_EQ(again.dateValue(QStringLiteral("d"))->date(), QDate(2001, 1, 2));
}

TEST(JsonFileDefaultsTest, DamagedFileIsMovedAsideNotOverwritten)
{
    test::TempFolder tmp;
    const QString path = tmp.write(QStringLiteral("prefs.json"), "{not json");
    JsonFileDefaults d(path);
    EXPECT_TRUE(d.keys().isEmpty());
    d.setBool(QStringLiteral("k"), true);
    const QStringList aside = QDir(tmp.path()).entryList({QStringLiteral("prefs.json.damaged-*")});
    ASSERT_EQ(aside.size(), 1);
    EXPECT_EQ(tmp.read(aside.first()), QByteArray("{not json"));
    d.flush();
    EXPECT_EQ(JsonFileDefaults(path).boolValue(QStringLiteral("k")), true);
}

TEST(JsonFileDefaultsTest, ReadOnlySuiteNeverWrites)
{
    test::TempFolder tmp;
    const QString path = tmp.write(QStringLiteral("other.json"), R"({"k":{"string":"v"},"bad":{"data":"@@"}})");
    JsonFileDefaults d(path, true);
    EXPECT_EQ(d.stringValue(QStringLiteral("k")), QStringLiteral("v"));
    EXPECT_FALSE(d.contains(QStringLiteral("bad")));
    d.setString(QStringLiteral("k"), QStringLiteral("changed"));
    EXPECT_EQ(tmp.read(QStringLiteral("other.json")), QByteArray(R"({"k":{"string":"v"},"bad":{"data":"@@"}})"));
}

TEST(JsonFileDefaultsTest, EntriesItCannotReadReadAsAbsentAndSurviveByteForByte)
{
    test::TempFolder tmp;
    const QByteArray unknown = R"("later":{"url": "file:///"})";
    const QByteArray malformed = R"("bad":{"integer": "x"})";
    const QByteArray twoTags = R"("two":{"string":"a","integer":1})";
    const QByteArray bigNumber = R"("n":{"dictionary":{"big":12345678901234567890123,"f":1.10}})";
    const QString path = tmp.write(QStringLiteral("prefs.json"),
        "{" + unknown + ",\n  " + malformed + ", " + twoTags + ",\t" + bigNumber + R"(, "k": {"string": "v"}})");
    {
        JsonFileDefaults d(path);
        EXPECT_FALSE(d.contains(QStringLiteral("later")));
        EXPECT_FALSE(d.contains(QStringLiteral("bad")));
        EXPECT_FALSE(d.contains(QStringLiteral("two")));
        EXPECT_EQ(d.keys(), (QStringList{QStringLiteral("k"), QStringLiteral("n")}));
        EXPECT_FALSE(d.lastError().isEmpty());
        d.setBool(QStringLiteral("marker"), true); // as a start does
    }
    const QByteArray written = tmp.read(QStringLiteral("prefs.json"));
    for (const QByteArray& entry : {unknown, malformed, twoTags, bigNumber})
        EXPECT_TRUE(written.contains(entry)) << entry.toStdString() << "\n" << written.toStdString();

    // Written once more by the next start, still the same bytes.
    {
        JsonFileDefaults d(path);
        EXPECT_EQ(d.boolValue(QStringLiteral("marker")), true);
        d.setString(QStringLiteral("k"), QStringLiteral("w"));
        d.remove(QStringLiteral("bad"));
    }
    const QByteArray again = tmp.read(QStringLiteral("prefs.json"));
    EXPECT_TRUE(again.contains(unknown));
    EXPECT_TRUE(again.contains(bigNumber));
    EXPECT_FALSE(again.contains(malformed));

    // A readable value set over an unreadable one replaces it.
    {
        JsonFileDefaults d(path);
        d.setInteger(QStringLiteral("later"), 4);
    }
    EXPECT_EQ(JsonFileDefaults(path).integerValue(QStringLiteral("later")), 4);
}

TEST(JsonFileDefaultsTest, DeeplyNestedValueIsKeptAsItIsAndStartStaysQuick)
{
    for (const int depth : {10000, 100000}) {
        SCOPED_TRACE(depth);
        test::TempFolder tmp;
        const QByteArray deep = R"("deep":{"array":)" + QByteArray(depth, '[') + QByteArray(depth, ']') + "}";
        const QByteArray before = "{" + deep + R"(,"k":{"string":"v"}})";
        const QString path = tmp.write(QStringLiteral("prefs.json"), before);
        QElapsedTimer timer;
        timer.start();
        {
            JsonFileDefaults d(path);
            EXPECT_FALSE(d.contains(QStringLiteral("deep")));
            EXPECT_EQ(d.stringValue(QStringLiteral("k")), QStringLiteral("v"));
        }
        EXPECT_EQ(tmp.read(QStringLiteral("prefs.json")), before); // nothing changed, nothing written
        {
            JsonFileDefaults d(path);
            d.setBool(QStringLiteral("marker"), true);
        }
        EXPECT_LT(timer.elapsed(), 2000);
        const QByteArray written = tmp.read(QStringLiteral("prefs.json"));
        EXPECT_TRUE(written.contains(deep));
        EXPECT_LT(written.size(), before.size() + 64);
    }
}

TEST(JsonFileDefaultsTest, WritesOneCompactLinePerEntry)
{
    test::TempFolder tmp;
    const QString path = tmp.file(QStringLiteral("prefs.json"));
    {
        JsonFileDefaults d(path);
        d.setInteger(QStringLiteral("a"), 1);
        d.setValue(QStringLiteral("b"), DefaultsValue::dictionary(json{{"x", json::array({json::array({1})})}}));
    }
    EXPECT_EQ(tmp.read(QStringLiteral("prefs.json")),
        QByteArray("{\n\"a\":{\"integer\":1},\n\"b\":{\"dictionary\":{\"x\":[[1]]}}\n}\n"));
}

TEST(JsonFileDefaultsTest, ChangesCloseTogetherMakeOneWrite)
{
    test::TempFolder tmp;
    const QString path = tmp.file(QStringLiteral("prefs.json"));
    JsonFileDefaults d(path);
    d.setInteger(QStringLiteral("a"), 1);
    d.setInteger(QStringLiteral("b"), 2);
    EXPECT_FALSE(QFileInfo::exists(path)); // not yet
    TARVIO_ASSERT_SOON(QFileInfo::exists(path), 5000);
    EXPECT_EQ(JsonFileDefaults(path).integerValue(QStringLiteral("b")), 2);

    d.setInteger(QStringLiteral("b"), 3);
    d.flush(); // at quit
    EXPECT_EQ(JsonFileDefaults(path).integerValue(QStringLiteral("b")), 3);
    // Setting what is already stored writes nothing.
    QFile::remove(path);
    d.setInteger(QStringLiteral("b"), 3);
    d.flush();
    EXPECT_FALSE(QFileInfo::exists(path));
}

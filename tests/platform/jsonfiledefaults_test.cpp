#include "platform/linux/jsonfiledefaults.h"
#include "tests/support/tempfolder.h"

#include <QDir>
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
    }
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

#include "platform/base/saturating.h"
#include "platform/storedform.h"

#include <gtest/gtest.h>
#include <limits>

using namespace tarvio;

TEST(SaturatingIntTest, DefinedForEveryDouble)
{
    constexpr double inf = std::numeric_limits<double>::infinity();
    EXPECT_EQ(saturatingInt(std::nan("")), 0);
    EXPECT_EQ(saturatingInt(inf), std::numeric_limits<std::int64_t>::max());
    EXPECT_EQ(saturatingInt(-inf), std::numeric_limits<std::int64_t>::min());
    EXPECT_EQ(saturatingInt(1e300), std::numeric_limits<std::int64_t>::max());
    EXPECT_EQ(saturatingInt(9.3e18), std::numeric_limits<std::int64_t>::max());
    EXPECT_EQ(saturatingInt(-2.9), -2);
    EXPECT_EQ(saturatingInt(2.9), 2);
    EXPECT_EQ(saturatingInt<int>(3e9), std::numeric_limits<int>::max());
    EXPECT_EQ(saturatingInt<int>(-3e9), std::numeric_limits<int>::min());
    EXPECT_EQ(saturatingRound<int>(2.5), 3);
    EXPECT_EQ(saturatingRound<int>(-2.5), -3);
    EXPECT_EQ(clampFinite(std::nan(""), 0, 1, 0.5), 0.5);
    EXPECT_EQ(clampFinite(7, 0, 1, 0.5), 1);
}

TEST(StoredFormTest, DatesCountFrom2001)
{
    const QDateTime reference(QDate(2001, 1, 1), QTime(0, 0), Qt::UTC);
    EXPECT_EQ(storedform::secondsSince2001(reference), 0.0);
    EXPECT_EQ(storedform::secondsSince2001(reference.addMSecs(1500)), 1.5);
    EXPECT_EQ(storedform::dateFromSecondsSince2001(-86400.0), reference.addDays(-1));
    EXPECT_FALSE(storedform::dateFromSecondsSince2001(std::nan("")).isValid());
    EXPECT_EQ(storedform::secondsSince1970(reference), 978307200.0);
    // Far past the range: clamped to the end, not wrapped into the past.
    EXPECT_EQ(storedform::dateFromSecondsSince2001(555555555555700006000.25).toMSecsSinceEpoch(),
              std::numeric_limits<qint64>::max());
}

TEST(StoredFormTest, UuidsAreWrittenUpperCaseAndReadInEitherCase)
{
    const auto id = storedform::parseUuid(QStringLiteral("6f1c1c8e-3a1b-4d7e-9a55-0123456789ab"));
    ASSERT_TRUE(id);
    EXPECT_EQ(storedform::uuidString(*id), QStringLiteral("6F1C1C8E-3A1B-4D7E-9A55-0123456789AB"));
    EXPECT_EQ(storedform::parseUuid(QStringLiteral("6F1C1C8E-3A1B-4D7E-9A55-0123456789AB")), id);
    EXPECT_FALSE(storedform::parseUuid(QStringLiteral("{6f1c1c8e-3a1b-4d7e-9a55-0123456789ab}")));
    EXPECT_FALSE(storedform::parseUuid(QStringLiteral("not-a-uuid")));
}

TEST(StoredFormTest, Base64RoundTripsAndRejectsGarbage)
{
    const QByteArray bytes("\x00\xff tarvio", 9);
    EXPECT_EQ(storedform::fromBase64(storedform::base64(bytes)), bytes);
    EXPECT_FALSE(storedform::fromBase64(QStringLiteral("@@@")));
}

#include "settings/pages/productivity/timerpage.h"

#include <QVariantMap>
#include <cmath>
#include <gtest/gtest.h>
#include <limits>

using namespace tarvio;

namespace {

TEST(TimerPage, RemainingTextAndStatus)
{
    const QList<std::pair<double, const char*>> cases = {
        {59.9, "0:59"}, {3600, "60:00"}, {1499.5, "24:59"}, {-3, "0:00"},
        {std::nan(""), "0:00"}, {7322, "122:02"},
    };
    for (const auto& [seconds, text] : cases)
        EXPECT_EQ(TimerPage::remainingText(seconds), QString::fromLatin1(text)) << seconds;
    // A value no whole number holds must not take the program down.
    EXPECT_FALSE(TimerPage::remainingText(std::numeric_limits<double>::infinity()).isEmpty());
    EXPECT_FALSE(TimerPage::remainingText(1e300).isEmpty());

    TimerPage page([] { return QStringLiteral("en"); });
    EXPECT_EQ(page.statusText(false, 100), QStringLiteral("No active timer"));
    EXPECT_EQ(page.statusText(true, 1499), QStringLiteral("24:59"));
}

TEST(TimerPage, UnitWordsByLanguage)
{
    struct Case {
        double every;
        const char* language;
        const char* unit;
    };
    const Case cases[] = {
        {4, "ru", "сессии"}, {2.9, "uk", "сесії"}, {3, "pl", "sesje"}, {4, "en", "sessions"}, {1, "en", "sessions"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TimerPage::sessionUnit(c.every, QString::fromLatin1(c.language)), QString::fromUtf8(c.unit))
            << c.language << " " << c.every;
    // Five and more take the translation table's word, not the special form.
    EXPECT_NE(TimerPage::sessionUnit(5, QStringLiteral("ru")), QString::fromUtf8("сессии"));

    TimerPage page([] { return QStringLiteral("en"); });
    EXPECT_EQ(page.minutesText(25.9), QStringLiteral("25 min"));
    EXPECT_EQ(page.countText(1, QStringLiteral("sessions")), QStringLiteral("1 sessions"));
    QStringList quick;
    for (const QVariant& q : page.quickStarts())
        quick << q.toMap().value("title").toString();
    EXPECT_EQ(quick, QStringList({"1 min", "5 min", "10 min", "25 min"}));
    QList<double> values;
    for (const QVariant& o : page.durationOptions())
        values << o.toMap().value("value").toDouble();
    EXPECT_EQ(values, QList<double>({15, 25, 45, 60}));
}

} // namespace

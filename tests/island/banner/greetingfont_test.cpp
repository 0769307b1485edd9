// The greeting's handwriting face is shipped and resolvable by its family.
#include "island/banner/greeting.h"
#include "ui/uikit.h"

#include <QFont>
#include <QFontInfo>
#include <gtest/gtest.h>

TEST(GreetingFont, RegisteredFamilyResolves)
{
    const QString family = tarvio::registerHandwritingFont();
    EXPECT_EQ(family, QString::fromLatin1(tarvio::greeting::family));
    QFont font(QString::fromLatin1(tarvio::greeting::family));
    font.setPixelSize(49);
    EXPECT_EQ(QFontInfo(font).family(), QString::fromLatin1(tarvio::greeting::family));
}

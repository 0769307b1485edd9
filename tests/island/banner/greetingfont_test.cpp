// The greeting's handwriting face is shipped and resolvable by its family.
#include "island/banner/greeting.h"
#include "ui/uikit.h"

#include <QFont>
#include <QFontInfo>
#include <QRawFont>
#include <gtest/gtest.h>

TEST(GreetingFont, RegisteredFamilyResolves)
{
    const QString family = tarvio::registerHandwritingFont();
    EXPECT_EQ(family, QString::fromLatin1(tarvio::greeting::family));
    QFont font(QString::fromLatin1(tarvio::greeting::family));
    font.setPixelSize(49);
    EXPECT_EQ(QFontInfo(font).family(), QString::fromLatin1(tarvio::greeting::family));

    // The face itself draws every script of the greetings; with a subset
    // missing the words fall back to a plain face.
    const QRawFont raw = QRawFont::fromFont(font);
    ASSERT_TRUE(raw.isValid());
    for (const QString& word : {QStringLiteral("Hello"), QStringLiteral("Cze\u015B\u0107"),
                               QStringLiteral("\u041F\u0440\u0438\u0432\u0435\u0442")}) {
        for (const QChar c : word)
            EXPECT_TRUE(raw.supportsCharacter(c)) << word.toStdString();
    }
}

#include "ui/symbols.h"

#include "tests/support/tempfolder.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <gtest/gtest.h>

namespace tarvio {
namespace {

// Symbol names the code uses: in QML the `name:`/`symbol:` of a symbol, in
// C++ the names marked with TARVIO_SYMBOL and the symbol column of
// tables of {title, symbol, settings field} such as the quick-settings tiles.
QMap<QString, QString> symbolNamesInSources()
{
    const QString root = test::sourceDir();
    const QRegularExpression qmlName(QString::fromLatin1(R"re((?<![.\w])(?:name|symbol)\s*:\s*"([a-z0-9]+(?:\.[a-z0-9]+)*)")re"));
    const QRegularExpression cppMarked(QString::fromLatin1(R"re(TARVIO_SYMBOL\("([^"]+)"\))re"));
    const QRegularExpression cppRow(QString::fromLatin1(R"re(\{"[A-Z][^"]*", "([a-z0-9]+(?:\.[a-z0-9]+)*)", "[a-z]+[A-Z][A-Za-z]*"\})re"));
    QMap<QString, QString> found; // name -> first file using it
    QDirIterator it(root, {QStringLiteral("*.qml"), QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QString rel = QDir(root).relativeFilePath(path);
        if (rel.startsWith(QLatin1String("build")) || rel.startsWith(QLatin1String("third_party/")) ||
            rel.startsWith(QLatin1String("tests/")) || rel == QLatin1String("ui/symbols.cpp"))
            continue;
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            continue;
        const QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
        const bool qml = path.endsWith(QLatin1String(".qml"));
        for (const QString& line : lines) {
            if (qml) {
                for (const auto& m : qmlName.globalMatch(line))
                    found.insert(m.captured(1), rel);
                continue;
            }
            for (const auto& m : cppRow.globalMatch(line))
                found.insert(m.captured(1), rel);
            for (const auto& m : cppMarked.globalMatch(line))
                found.insert(m.captured(1), rel);
        }
    }
    return found;
}

TEST(SymbolTable, CoversEverySymbolTheCodeUses)
{
    const auto used = symbolNamesInSources();
    EXPECT_GT(used.size(), 20); // the scan itself found the kit's symbols
    EXPECT_TRUE(used.contains(QStringLiteral("magnifyingglass")));
    EXPECT_TRUE(used.contains(QStringLiteral("arrow.down.and.line.horizontal.and.arrow.up")));
    EXPECT_TRUE(used.contains(QStringLiteral("speaker.slash.fill")));
    for (auto it = used.begin(); it != used.end(); ++it)
        EXPECT_FALSE(symbols::iconFor(it.key()).isEmpty()) << it.key().toStdString() << " used in " << it.value().toStdString();
}

TEST(SymbolTable, EveryMappedIconIsInTheResources)
{
    for (const QString& name : symbols::names()) {
        const QString path = symbols::resourcePath(symbols::iconFor(name));
        EXPECT_TRUE(QFile::exists(path)) << name.toStdString() << " -> " << path.toStdString();
    }
    EXPECT_TRUE(symbols::iconFor(QStringLiteral("no.such.symbol")).isEmpty());
}

TEST(SymbolImageProvider, TintsTheIconAndLeavesUnknownNamesBlank)
{
    SymbolImageProvider provider;
    QSize size;
    const QImage icon = provider.requestImage(QStringLiteral("sparkles?color=%23ffff0000"), &size, QSize(32, 32));
    EXPECT_EQ(size, QSize(32, 32));
    bool anyRed = false;
    for (int y = 0; y < icon.height() && !anyRed; ++y)
        for (int x = 0; x < icon.width() && !anyRed; ++x) {
            const QColor c = icon.pixelColor(x, y);
            anyRed = c.alpha() == 255 && c.red() == 255 && c.green() == 0 && c.blue() == 0;
        }
    EXPECT_TRUE(anyRed);
    const QImage blank = provider.requestImage(QStringLiteral("no.such.symbol"), &size, QSize(16, 16));
    for (int y = 0; y < blank.height(); ++y)
        for (int x = 0; x < blank.width(); ++x)
            ASSERT_EQ(blank.pixelColor(x, y).alpha(), 0);
}

} // namespace
} // namespace tarvio

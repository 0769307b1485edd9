// The shelf view's rules: the card's texts, the tab's state, its outline,
// the tile's name and the formats a drag out carries.
#include "features/shelf/qml/shelfrules.h"

#include <QUrl>
#include <gtest/gtest.h>

using namespace tarvio::shelfview;

namespace {

TEST(ShelfView, CardCountsAndNamesTheNewest)
{
    EXPECT_EQ(shelfCard({}), (ShelfCard{0, QStringLiteral("Drop files here"), true}));
    // The shelf keeps the newest first: the caption names the file added last.
    EXPECT_EQ(shelfCard({"/home/a/new report.pdf", "/tmp/b.txt", "/tmp/c"}),
              (ShelfCard{3, QStringLiteral("new report.pdf"), false}));
}

TEST(ShelfView, DropStateWinsAndOutlineNeedsThePreviewSetting)
{
    EXPECT_EQ(shelfState(true, 3), ShelfState::drop);
    EXPECT_EQ(shelfState(true, 0), ShelfState::drop);
    EXPECT_EQ(shelfState(false, 1), ShelfState::list);
    EXPECT_EQ(shelfState(false, 0), ShelfState::empty);

    const ShelfOutline strong = shelfOutline(true, true);
    EXPECT_DOUBLE_EQ(strong.opacity, 0.40);
    EXPECT_DOUBLE_EQ(strong.lineWidth, 1.5);
    EXPECT_DOUBLE_EQ(strong.dashOn, 6);
    EXPECT_DOUBLE_EQ(strong.dashOff, 5);
    for (const ShelfOutline& thin : {shelfOutline(true, false), shelfOutline(false, true), shelfOutline(false, false)}) {
        EXPECT_DOUBLE_EQ(thin.opacity, 0.06);
        EXPECT_DOUBLE_EQ(thin.lineWidth, 0.7);
        EXPECT_DOUBLE_EQ(thin.dashOn, 0);
    }
    EXPECT_GT(shelfFillOpacity(true), shelfFillOpacity(false)) << "only the background brightens without the preview";
}

TEST(ShelfView, FileNameIsTheLastComponentAsItStands)
{
    const struct {
        const char* path;
        const char* name;
    } cases[] = {
        {"/home/u/Report 2026.pdf", "Report 2026.pdf"},
        {"/home/u/folder/", "folder"},
        {"/home/u/<b>x&amp;y.txt", "<b>x&amp;y.txt"},
        {"/", "/"},
        {"relative", "relative"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(shelfFileName(QString::fromUtf8(c.path)), QString::fromUtf8(c.name)) << c.path;
    EXPECT_EQ(revealLabel(false), QStringLiteral("File no longer exists"));
}

TEST(ShelfView, DragCarriesTheFileAddressAndTheOwnType)
{
    const auto formats = shelfDragFormats(QStringLiteral("/tmp/a b#1.txt"));
    ASSERT_EQ(formats.size(), 2);
    EXPECT_EQ(formats[0].first, QStringLiteral("text/uri-list"));
    EXPECT_EQ(QUrl::fromEncoded(formats[0].second.trimmed()).toLocalFile(), QStringLiteral("/tmp/a b#1.txt"))
        << "a path with a space and a hash stays one file address";
    EXPECT_TRUE(formats[0].second.endsWith("\r\n"));
    EXPECT_EQ(formats[1].first, QString::fromLatin1(shelfItemType));
    EXPECT_TRUE(formats[1].second.isEmpty());
}

TEST(ShelfView, FileSymbols)
{
    EXPECT_EQ(shelfFileSymbol(QStringLiteral("image/png")), QStringLiteral("photo"));
    EXPECT_EQ(shelfFileSymbol(QStringLiteral("inode/directory")), QStringLiteral("folder"));
    EXPECT_EQ(shelfFileSymbol(QStringLiteral("application/zip")), QStringLiteral("shippingbox"));
    EXPECT_EQ(shelfFileSymbol(QStringLiteral("application/x-unknown")), QStringLiteral("doc.on.doc"));
}

} // namespace

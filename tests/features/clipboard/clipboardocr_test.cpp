#include "features/clipboard/clipboardocr.h"
#include "tests/support/wait.h"

#include <QBuffer>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

using namespace tarvio;

namespace {

// A box by its left edge and vertical centre, in normalised lower-left space.
ClipboardTextLine line(const char* text, double left, double centreY)
{
    return {QString::fromUtf8(text), QRectF(left, centreY - 0.01, 0.2, 0.02)};
}

struct OrderCase {
    const char* name;
    QList<ClipboardTextLine> lines; // as the engine returned them
    QStringList read;
};

class ReadingOrderTest : public ::testing::TestWithParam<OrderCase> {};

TEST_P(ReadingOrderTest, Sorts)
{
    QList<ClipboardTextLine> lines = GetParam().lines;
    ClipboardTextLines::sortIntoReadingOrder(lines);
    QStringList read;
    for (const auto& l : lines)
        read << l.text;
    EXPECT_EQ(read, GetParam().read);
}

INSTANTIATE_TEST_SUITE_P(
    Boxes, ReadingOrderTest,
    ::testing::Values(
        OrderCase{"topFirst", {line("bottom", 0.1, 0.2), line("top", 0.1, 0.8)}, {"top", "bottom"}},
        OrderCase{"twoColumnsLineByLine",
                  {line("R2", 0.6, 0.59), line("L1", 0.1, 0.8), line("R1", 0.6, 0.81), line("L2", 0.1, 0.6)},
                  {"L1", "R1", "L2", "R2"}},
        OrderCase{"withinToleranceIsOneLine", {line("right", 0.6, 0.5), line("left", 0.1, 0.52)}, {"left", "right"}},
        OrderCase{"beyondToleranceTopFirstEvenFurtherLeft",
                  {line("lowerLeft", 0.05, 0.47), line("upperRight", 0.7, 0.5)},
                  {"upperRight", "lowerLeft"}},
        OrderCase{"equalsKeepTheirOrder", {line("first", 0.3, 0.5), line("second", 0.3, 0.5)}, {"first", "second"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ClipboardTextLinesTest, JoinsTrimsAndCuts)
{
    EXPECT_EQ(ClipboardTextLines::joined({line(" a", 0, 0), line("b  ", 0, 0)}), QStringLiteral("a\nb"));
    EXPECT_FALSE(ClipboardTextLines::joined({}));
    EXPECT_FALSE(ClipboardTextLines::joined({line("  ", 0, 0), line("\n", 0, 0)}));
    // Cut by characters as the user sees them: a flag is one of them.
    QString flags;
    for (int i = 0; i < 150'000; ++i)
        flags += QStringLiteral("\U0001F1E9\U0001F1EA");
    const auto cut = ClipboardTextLines::joined({{flags, {}}});
    ASSERT_TRUE(cut);
    EXPECT_EQ(cut->size(), 100'000 * 4);
}

TEST(ClipboardOCRLanguagesTest, EnglishPlusTheInstalledInterfaceLanguage)
{
    const QStringList installed{"eng", "deu", "osd"};
    EXPECT_EQ(TesseractClipboardOCR::languagesFor("de", installed), QStringLiteral("eng+deu"));
    EXPECT_EQ(TesseractClipboardOCR::languagesFor("fr", installed), QStringLiteral("eng"));
    EXPECT_EQ(TesseractClipboardOCR::languagesFor("en", installed), QStringLiteral("eng"));
}

QByteArray drawnText(const QStringList& lines, QSize size = {900, 260})
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(40);
    p.setFont(font);
    p.setPen(Qt::black);
    for (int i = 0; i < lines.size(); ++i)
        p.drawText(30, 70 + i * 70, lines[i]);
    p.end();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

TEST(ClipboardOCRTest, ReadsAPictureOfTextOffTheMainThread)
{
    TesseractClipboardOCR ocr([] { return QStringLiteral("en"); });
    std::optional<std::optional<QString>> answer;
    ocr.recognize(drawnText({"Quarterly report", "Invoice number 4711"}),
                  [&](std::optional<QString> text) { answer = text; });
    EXPECT_FALSE(answer) << "answers later, on the main thread";
    TARVIO_ASSERT_SOON(answer, 90000);
    ASSERT_TRUE(*answer);
    EXPECT_EQ(**answer, QStringLiteral("Quarterly report\nInvoice number 4711"));
}

TEST(ClipboardOCRTest, NothingForNoTextNoImageAndOversizedInput)
{
    QImage blank(200, 100, QImage::Format_RGB32);
    blank.fill(Qt::white);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    blank.save(&buffer, "PNG");
    EXPECT_FALSE(TesseractClipboardOCR::recognizeNow(bytes, "eng"));
    EXPECT_FALSE(TesseractClipboardOCR::recognizeNow("not an image", "eng"));
    EXPECT_FALSE(TesseractClipboardOCR::recognizeNow({}, "eng"));

    TesseractClipboardOCR ocr({});
    bool answered = false;
    std::optional<QString> text = QStringLiteral("unset");
    ocr.recognize(QByteArray(20'000'001, '\0'), [&](std::optional<QString> t) {
        answered = true;
        text = t;
    });
    EXPECT_TRUE(answered) << "refused at once, nothing started";
    EXPECT_FALSE(text);
}

} // namespace

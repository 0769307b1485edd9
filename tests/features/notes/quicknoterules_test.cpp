// The note record's rules and the legacy rich text.
#include "features/notes/attributedtext.h"
#include "features/notes/notesworkspace.h"
#include "features/notes/quicknoterules.h"

#include <QFile>
#include <gtest/gtest.h>

using namespace tarvio;

namespace {

QByteArray quickNoteFixture(const char* name)
{
    QFile f(qEnvironmentVariable("TARVIO_SOURCE_DIR") + "/tests/features/notes/fixtures/" + name);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly));
    return f.readAll();
}

TextRun run(const QString& text, std::optional<double> size = std::nullopt, std::optional<QString> link = std::nullopt)
{
    TextRun r;
    r.text = text;
    r.fontSize = size;
    r.link = std::move(link);
    return r;
}

QuickNote note(const QString& text)
{
    QuickNote n;
    n.id = QUuid::createUuid();
    n.text = text;
    n.createdAt = QDateTime::fromSecsSinceEpoch(1'700'000'000, Qt::UTC);
    return n;
}

TEST(QuickNoteRules, Validity)
{
    QuickNote longest = note(QString(100'000, 'a'));
    QuickNote tooLong = note(QString(100'001, 'a'));
    QuickNote emoji = note(QString(99'999, 'a') + QString::fromUtf8("👩‍👩‍👧"));
    QuickNote nul = note(QString("a") + QChar(0));
    QuickNote notRtf = note("x");
    notRtf.richText = QByteArray("plain words");
    QuickNote rtfDiffers = note("other");
    rtfDiffers.richText = QByteArray(R"({\rtf1\ansi hello})");
    QuickNote rtfSame = note("hello");
    rtfSame.richText = QByteArray(R"({\rtf1\ansi hello})");
    QuickNote bigRtf = note("x");
    bigRtf.richText = QByteArray(1024 * 1024 + 1, ' ');
    QuickNote badDate = note("x");
    badDate.modifiedAt = QDateTime();
    QuickNote docOff = note("ab");
    docOff.editorDocument = documentFromPlainText("abc");
    QuickNote docSame = note("abc");
    docSame.editorDocument = documentFromPlainText("abc");

    const struct {
        const char* name;
        const QuickNote& n;
        bool ok;
    } cases[] = {
        {"longest", longest, true},       {"too long", tooLong, false}, {"emoji counts once", emoji, true},
        {"nul", nul, false},              {"not rtf", notRtf, false},   {"rtf differs", rtfDiffers, false},
        {"rtf same", rtfSame, true},      {"big rtf", bigRtf, false},   {"bad date", badDate, false},
        {"document off by one", docOff, false}, {"document same", docSame, true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(quicknote::valid(c.n), c.ok) << c.name;
}

TEST(QuickNoteRules, Archive)
{
    EXPECT_TRUE(quicknote::validArchive({}));
    QList<QuickNote> many;
    for (int i = 0; i < 10'000; ++i)
        many.append(note("n"));
    EXPECT_TRUE(quicknote::validArchive(many));
    many.append(note("n"));
    EXPECT_FALSE(quicknote::validArchive(many));
    const QuickNote a = note("a");
    EXPECT_FALSE(quicknote::validArchive({a, a}));
}

TEST(QuickNoteRules, Title)
{
    const struct {
        QString text, title;
    } cases[] = {
        {"\n\n  word\nsecond", "  word"},
        {"\n\n\n", ""},
        {"", ""},
        {QString("\u2028first\u2029second"), "first"},
        {"\r\nline", "line"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(quicknote::title(note(c.text)), c.title) << c.text.toStdString();
}

TEST(LegacyNoteHtml, RendersRtfFixture)
{
    const auto text = readRtf(quickNoteFixture("styled.rtf"));
    ASSERT_TRUE(text);
    EXPECT_EQ(text->plainText(),
              QString::fromUtf8("Title\nPlain bold italic under gone a<b & \"c\"\nlink and ftp\ncafé €"));
    EXPECT_EQ(renderLegacyHtml(*text).toStdString(),
              "<h2><strong>Title</strong></h2>"
              "<p>Plain <em><strong>bold italic</strong></em> <u>under</u> <s>gone</s> a&lt;b &amp; &quot;c&quot;</p>"
              "<p><a href=\"https://example.org/x\">link</a> and ftp</p>"
              "<p>café €</p>");
}

TEST(LegacyNoteHtml, Paragraphs)
{
    auto plain = [](const QString& s) {
        AttributedText t;
        t.append(run(s));
        return renderLegacyHtml(t);
    };
    EXPECT_EQ(plain(""), "<p></p>");
    EXPECT_EQ(plain("A\n"), "<p>A</p><p></p>");
    EXPECT_EQ(plain("A\n\nB"), "<p>A</p><p></p><p>B</p>");

    AttributedText sized;
    sized.append(run("Big", 18.0));
    sized.append(run(" small", 12.0));
    EXPECT_EQ(renderLegacyHtml(sized), "<h2>Big small</h2>");
    AttributedText under;
    under.append(run("x", 17.5));
    EXPECT_EQ(renderLegacyHtml(under), "<p>x</p>");
    AttributedText quoted;
    quoted.append(run("q", std::nullopt, QString("https://example.org/?a=\"b\"")));
    EXPECT_EQ(renderLegacyHtml(quoted), "<p><a href=\"https://example.org/?a=&quot;b&quot;\">q</a></p>");
}

TEST(LegacyNoteHtml, UnreadableRtfFallsBackToPlainText)
{
    for (const QByteArray& bad : {QByteArray("plain"), QByteArray("{\\rtf1 open"), QByteArray("{\\rtf1 a}}")})
        EXPECT_FALSE(readRtf(bad)) << bad.toStdString();
    QuickNote n = note("text");
    n.richText = QByteArray("not rtf");
    const AttributedText doc = quicknote::document(n);
    ASSERT_EQ(doc.runs.size(), 1);
    EXPECT_EQ(doc.runs[0].text, "text");
    EXPECT_EQ(doc.runs[0].fontSize, 13.0);
}

} // namespace

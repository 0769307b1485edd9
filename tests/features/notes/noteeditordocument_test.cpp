// The editor document: accepted trees, limits, canonical bytes, extraction
// and the link rule.
#include "features/notes/noteeditordocument.h"

#include <QFile>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

using namespace tarvio;
using json = nlohmann::json;

namespace {

QString fixture(const char* name)
{
    return qEnvironmentVariable("TARVIO_SOURCE_DIR") + "/tests/features/notes/fixtures/" + name;
}

QByteArray readFixture(const char* name)
{
    QFile f(fixture(name));
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << name;
    return f.readAll();
}

bool accepted(const std::string& doc)
{
    return notedocument::make(QByteArray::fromStdString(doc)).document.has_value();
}

std::string para(const std::string& inner = "")
{
    return inner.empty() ? R"({"type":"paragraph"})" : R"({"type":"paragraph","content":[)" + inner + "]}";
}

std::string doc(const std::string& blocks)
{
    return R"({"type":"doc","content":[)" + blocks + "]}";
}

std::string nested(int depth)
{
    // blockquotes down to a paragraph at `depth`
    std::string s = para();
    for (int d = depth - 1; d >= 1; --d)
        s = R"({"type":"blockquote","content":[)" + s + "]}";
    return doc(s);
}

TEST(NoteEditorDocument, TreeRules)
{
    const struct {
        const char* name;
        std::string json;
        bool ok;
    } cases[] = {
        {"smallest", doc(para()), true},
        {"no content", R"({"type":"doc"})", false},
        {"empty content", R"({"type":"doc","content":[]})", false},
        {"not a doc", para(), false},
        {"empty paragraph content", doc(R"({"type":"paragraph","content":[]})"), true},
        {"empty heading content", doc(R"({"type":"heading","attrs":{"level":1},"content":[]})"), true},
        {"empty bullet list", doc(R"({"type":"bulletList","content":[]})"), false},
        {"extra key", doc(R"({"type":"paragraph","id":"x"})"), false},
        {"heading level 4", doc(R"({"type":"heading","attrs":{"level":4}})"), false},
        {"heading level as string", doc(R"({"type":"heading","attrs":{"level":"2"}})"), false},
        {"heading without attrs", doc(R"({"type":"heading"})"), false},
        {"ordered start 0", doc(R"({"type":"orderedList","attrs":{"start":0},"content":[{"type":"listItem","content":[{"type":"paragraph"}]}]})"), false},
        {"ordered start 1000001", doc(R"({"type":"orderedList","attrs":{"start":1000001},"content":[{"type":"listItem","content":[{"type":"paragraph"}]}]})"), false},
        {"ordered start string", doc(R"({"type":"orderedList","attrs":{"start":"0"},"content":[{"type":"listItem","content":[{"type":"paragraph"}]}]})"), true},
        {"task without checked", doc(R"({"type":"taskList","content":[{"type":"taskItem","content":[{"type":"paragraph"}]}]})"), false},
        {"task checked string", doc(R"({"type":"taskList","content":[{"type":"taskItem","attrs":{"checked":"true"},"content":[{"type":"paragraph"}]}]})"), false},
        {"list item heading first", doc(R"({"type":"bulletList","content":[{"type":"listItem","content":[{"type":"heading","attrs":{"level":1}}]}]})"), false},
        {"list item nested list second", doc(R"({"type":"bulletList","content":[{"type":"listItem","content":[{"type":"paragraph"},{"type":"bulletList","content":[{"type":"listItem","content":[{"type":"paragraph"}]}]}]}]})"), true},
        {"empty text", doc(para(R"({"type":"text","text":""})")), false},
        {"marks on paragraph", doc(R"({"type":"paragraph","marks":[{"type":"bold"}]})"), true},
        {"nine marks", doc(para(R"({"type":"text","text":"a","marks":[{"type":"bold"},{"type":"bold"},{"type":"bold"},{"type":"bold"},{"type":"bold"},{"type":"bold"},{"type":"bold"},{"type":"bold"},{"type":"bold"}]})")), false},
        {"unknown mark", doc(para(R"({"type":"text","text":"a","marks":[{"type":"sup"}]})")), false},
        {"ftp link", doc(para(R"({"type":"text","text":"a","marks":[{"type":"link","attrs":{"href":"ftp://x.org"}}]})")), false},
        {"bare mailto", doc(para(R"({"type":"text","text":"a","marks":[{"type":"link","attrs":{"href":"mailto:"}}]})")), false},
        {"good link", doc(para(R"({"type":"text","text":"a","marks":[{"type":"link","attrs":{"href":"https://x.org"}}]})")), true},
        {"text in doc", doc(R"({"type":"text","text":"a"})"), false},
        {"doc inside", doc(R"({"type":"blockquote","content":[{"type":"doc","content":[{"type":"paragraph"}]}]})"), false},
        {"content on rule", doc(R"({"type":"horizontalRule","content":[]})"), false},
        {"code block holds break", doc(R"({"type":"codeBlock","content":[{"type":"hardBreak"}]})"), false},
        {"content not objects", doc(R"({"type":"paragraph","content":[1]})"), false},
        {"attrs not object", doc(R"({"type":"paragraph","attrs":3})"), true},
        {"depth 32", nested(32), true},
        {"depth 33", nested(33), false},
        {"very deep input", std::string(5000, '[') + std::string(5000, ']'), false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(accepted(c.json), c.ok) << c.name;
}

TEST(NoteEditorDocument, SizeAndNodeLimits)
{
    // 10,000 nodes: the root and 9,999 paragraphs.
    std::string blocks;
    for (int i = 0; i < 9999; ++i)
        blocks += (i ? "," : "") + para();
    EXPECT_TRUE(accepted(doc(blocks)));
    EXPECT_FALSE(accepted(doc(blocks + "," + para())));

    // Padding inside the JSON brings a document to exactly the byte limit.
    const std::string base = doc(para(R"({"type":"text","text":"x"})"));
    std::string exact = base;
    exact.insert(exact.size() - 1, std::string(notedocument::maximumJsonBytes - base.size(), ' '));
    ASSERT_EQ(exact.size(), std::size_t(notedocument::maximumJsonBytes));
    EXPECT_TRUE(accepted(exact));
    EXPECT_FALSE(accepted(exact + " "));
}

TEST(NoteEditorDocument, CanonicalBytesAndValidity)
{
    const std::string messy = R"({ "type" : "doc", "content" : [
        {"type":"heading","content":[{"type":"text","marks":[{"type":"link","attrs":{"href":"https://example.org/a?b=1"}}],"text":"Link \"q\" \\ é"}],"attrs":{"level":2.0}},
        {"type":"orderedList","attrs":{"start":3},"content":[{"type":"listItem","content":[{"type":"paragraph"}]}]} ] })";
    const auto made = notedocument::make(QByteArray::fromStdString(messy));
    ASSERT_TRUE(made.document) << made.error.toStdString();
    EXPECT_EQ(made.document->json, readFixture("canonical.golden"));
    EXPECT_TRUE(notedocument::valid(*made.document));

    NoteEditorDocument pretty{QByteArray::fromStdString(json::parse(made.document->json.toStdString()).dump(2)),
                              made.document->text};
    EXPECT_FALSE(notedocument::valid(pretty));
    NoteEditorDocument offByOne = *made.document;
    offByOne.text += "x";
    EXPECT_FALSE(notedocument::valid(offByOne));
}

TEST(NoteEditorDocument, ExtractionMatchesTheSharedCases)
{
    const json cases = json::parse(readFixture("extraction-cases.json").toStdString());
    ASSERT_FALSE(cases.empty());
    for (const json& c : cases) {
        const auto made = notedocument::make(QByteArray::fromStdString(c.at("doc").dump()));
        ASSERT_TRUE(made.document) << c.at("name");
        EXPECT_EQ(made.document->text, QString::fromStdString(c.at("text").get<std::string>())) << c.at("name");
    }
}

TEST(NoteEditorDocument, TextLimitCountsCharacters)
{
    const std::string atLimit = doc(para(R"({"type":"text","text":")" + std::string(100'000, 'a') + "\"}"));
    EXPECT_TRUE(accepted(atLimit));
    // Two paragraphs of 50,000 add a line feed: one character over.
    const std::string half(50'000, 'a');
    EXPECT_FALSE(accepted(doc(para(R"({"type":"text","text":")" + half + "\"}") + ","
                              + para(R"({"type":"text","text":")" + half + "\"}"))));
    EXPECT_FALSE(accepted(doc(para(R"({"type":"text","text":"a\u0000b"})"))));
}

TEST(NoteEditorDocument, LinkRule)
{
    const struct {
        QString address;
        bool ok;
    } cases[] = {
        {"https://example.org/path", true},
        {"HTTP://example.org", true},
        {"mailto:someone@example.org", true},
        {"mailto:", false},
        {"ftp://example.org", false},
        {"example.org", false},
        {"https://user:pw@example.org", false},
        {"https://user@example.org", false},
        {"http:///path", false},
        {"https://exa\tmple.org", false},
        {"https://example.org/\u200b", false},
        {"https://example.org/" + QString(4096 - 20, 'a'), true},
        {"https://example.org/" + QString(4097 - 20, 'a'), false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(notedocument::linkURL(c.address).has_value(), c.ok) << c.address.toStdString();
}

} // namespace

#include "features/media/mediastream.h"

#include <gtest/gtest.h>

using namespace tarvio;

namespace {

struct LineCase {
    const char* line;
    bool yields;
};

} // namespace

TEST(MediaStream, DecodesOnlyDataEnvelopesWithAPayload)
{
    const LineCase cases[] = {
        {R"({"type":"data","payload":{}})", true},
        {R"({"type":"data","payload":{"title":"A","playing":true,"durationMicros":5}})", true},
        {R"(  {"type":"data","payload":{"durationMicros":1.5e6}} )" "\r", true},
        {R"({"type":"data","payload":{"title":null,"extra":[1,{"x":2}]}})", true},
        {R"({"type":"data"})", false},
        {R"({"type":"data","payload":null})", false},
        {R"({"type":"DATA","payload":{}})", false},
        {R"({"type":"hello","payload":{}})", false},
        {R"({"payload":{}})", false},
        {R"({"type":"data","payload":{"playing":"yes"}})", false},
        {R"({"type":"data","payload":{"durationMicros":"5"}})", false},
        {R"({"type":"data","payload":{"title":7}})", false},
        {R"({"type":"data","payload":[]})", false},
        {R"([1,2])", false},
        {"", false},
        {"not json", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(decodeMediaLine(c.line).has_value(), c.yields) << c.line;
}

TEST(MediaStream, EmptyPayloadIsNotAvailable)
{
    const auto s = decodeMediaLine(R"({"type":"data","payload":{}})");
    ASSERT_TRUE(s);
    EXPECT_EQ(*s, MediaSnapshot{});
    EXPECT_FALSE(s->isAvailable());
}

TEST(MediaStream, ReadsEveryField)
{
    const auto s = decodeMediaLine(
        R"({"type":"data","payload":{"bundleIdentifier":"org.example.Player","parentApplicationBundleIdentifier":"p",)"
        R"("title":"Caf\u00e9","artist":"B","album":"C","playing":false,"durationMicros":200000000,)"
        R"("elapsedTimeMicros":1.5,"timestampEpochMicros":3,"playbackRate":1,"artworkData":"SU1H","artworkMimeType":"image/png"}})");
    ASSERT_TRUE(s);
    EXPECT_EQ(s->bundleIdentifier, QStringLiteral("org.example.Player"));
    EXPECT_EQ(s->parentApplicationBundleIdentifier, QStringLiteral("p"));
    EXPECT_EQ(s->title, QStringLiteral("Caf\u00e9"));
    EXPECT_EQ(s->album, QStringLiteral("C"));
    EXPECT_EQ(s->playing, false);
    EXPECT_EQ(s->durationMicros, 200000000.0);
    EXPECT_EQ(s->elapsedTimeMicros, 1.5);
    EXPECT_EQ(s->timestampEpochMicros, 3.0);
    EXPECT_EQ(s->playbackRate, 1.0);
    EXPECT_EQ(s->artworkData, QStringLiteral("SU1H"));
    EXPECT_EQ(s->artworkMimeType, QStringLiteral("image/png"));
}

TEST(MediaStream, RefusesDeepNesting)
{
    std::string deep = R"({"type":"data","payload":{"x":)";
    deep += std::string(100, '[') + std::string(100, ']') + "}}";
    EXPECT_FALSE(decodeMediaLine(deep));
}

TEST(MediaStream, SplitsChunksAtLineFeeds)
{
    MediaLineDecoder decoder;
    EXPECT_TRUE(decoder.append(R"({"type":"data","payload":{"title":)").empty());
    auto out = decoder.append("\"A\"}}\n{\"type\":\"data\",\"payload\":{\"playing\":\"x\"}}\n"
                              "{\"type\":\"data\",\"payload\":{\"title\":\"B\"}}\n{\"type\":\"data\",\"payload\":{\"title\":\"C\"}}\n");
    ASSERT_EQ(out.size(), 3u);
    EXPECT_EQ(out[0].title, QStringLiteral("A"));
    EXPECT_EQ(out[1].title, QStringLiteral("B"));
    EXPECT_EQ(out[2].title, QStringLiteral("C"));
    EXPECT_EQ(decoder.buffered(), 0);
    EXPECT_TRUE(decoder.append("\n\n").empty());
}

TEST(MediaStream, CapsTheBuffer)
{
    const QByteArray line = R"({"type":"data","payload":{}})" "\n";
    {
        // Exactly at the cap: processed as usual.
        MediaLineDecoder decoder;
        QByteArray chunk(MediaLineDecoder::maximumBuffer - line.size(), ' ');
        EXPECT_TRUE(decoder.append(chunk).empty());
        EXPECT_EQ(decoder.append(line).size(), 1u);
        EXPECT_EQ(decoder.buffered(), 0);
    }
    {
        // One byte past it: everything buffered goes, the complete line too.
        MediaLineDecoder decoder;
        QByteArray chunk(MediaLineDecoder::maximumBuffer - line.size() + 1, ' ');
        EXPECT_TRUE(decoder.append(chunk).empty());
        EXPECT_TRUE(decoder.append(line).empty());
        EXPECT_EQ(decoder.buffered(), 0);
        // The stream goes on afterwards.
        EXPECT_EQ(decoder.append(line).size(), 1u);
    }
}

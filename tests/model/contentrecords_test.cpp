#include "model/contentrecords.h"
#include "model/contentjsontext.h"
#include "platform/storedform.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

using namespace tarvio;
using nlohmann::json;

namespace {

const QString kId = QStringLiteral("6F9619FF-8B86-D011-B42D-00C04FC964FF");

QDateTime at2001(double seconds) { return storedform::dateFromSecondsSince2001(seconds); }

json fourKeyClip()
{
    return json{{"id", kId.toStdString()}, {"text", "hello"}, {"createdAt", 700000000.5}, {"pinned", false}};
}

TEST(ContentRecords, ClipWithRequiredKeysOnly_RoundTripsToTheSameFourKeys)
{
    const Clip clip = fourKeyClip().get<Clip>();
    EXPECT_FALSE(clip.image);
    EXPECT_FALSE(clip.sourceBundleIdentifier);
    EXPECT_FALSE(clip.sourceName);
    EXPECT_EQ(json(clip), fourKeyClip());
}

TEST(ContentRecords, StoredData_RoundTripsWithUpperCaseIdsAnd2001Dates)
{
    StoredData data;
    Clip clip;
    clip.id = QUuid::fromString(QStringLiteral("{6f9619ff-8b86-d011-b42d-00c04fc964ff}"));
    clip.text = QStringLiteral("caf\u00e9");
    clip.createdAt = at2001(1.25);
    clip.pinned = true;
    clip.image = ClipboardImageAsset{QString(64, QLatin1Char('a')), QStringLiteral("public.png"), QStringLiteral("Image"), 10, 20};
    clip.sourceBundleIdentifier = QStringLiteral("org.gnome.TextEditor");
    clip.sourceName = QStringLiteral("Text Editor");
    data.clips = {clip};
    data.shelf = {ShelfItem{QUuid::createUuid(), QStringLiteral("/tmp/a file.pdf"), at2001(-86400)}};
    QuickNote note;
    note.id = QUuid::createUuid();
    note.text = QStringLiteral("First\nSecond");
    note.createdAt = at2001(600000000);
    note.richText = QByteArray("\x00\x01rtf", 5);
    note.editorDocument = NoteEditorDocument{QByteArray("{\"type\":\"doc\"}"), QStringLiteral("First")};
    note.modifiedAt = at2001(600000100);
    note.reminderAt = at2001(600000200);
    data.notes = {note};

    const json j = data;
    EXPECT_EQ(j["clips"][0]["id"], kId.toStdString());
    EXPECT_DOUBLE_EQ(j["clips"][0]["createdAt"].get<double>(), 1.25);
    EXPECT_DOUBLE_EQ(j["shelf"][0]["addedAt"].get<double>(), -86400);
    EXPECT_FALSE(j["notes"][0].contains("deletedAt"));
    EXPECT_EQ(j.get<StoredData>(), data);
}

TEST(ContentRecords, LowerCaseIdIsAccepted)
{
    json j = fourKeyClip();
    j["id"] = kId.toLower().toStdString();
    EXPECT_EQ(storedform::uuidString(j.get<Clip>().id), kId);
}

TEST(ContentRecords, NullOptionalMembersReadAsAbsent)
{
    json j = fourKeyClip();
    j["image"] = nullptr;
    j["sourceName"] = nullptr;
    EXPECT_EQ(json(j.get<Clip>()), fourKeyClip());
}

struct BadRecord {
    const char* name;
    json clips;
    json shelf;
    json notes;
};

class ContentRecordsRejects : public testing::TestWithParam<BadRecord> {};

TEST_P(ContentRecordsRejects, Record)
{
    const BadRecord& c = GetParam();
    json j = json::object();
    if (!c.clips.is_null())
        j["clips"] = c.clips;
    if (!c.shelf.is_null())
        j["shelf"] = c.shelf;
    if (!c.notes.is_null())
        j["notes"] = c.notes;
    EXPECT_THROW(j.get<StoredData>(), json::exception);
}

json without(json j, const char* key)
{
    j.erase(key);
    return j;
}

json with(json j, const char* key, json value)
{
    j[key] = std::move(value);
    return j;
}

const json kShelfItem{{"id", kId.toStdString()}, {"path", "/tmp/x"}, {"addedAt", 1.0}};
const json kNote{{"id", kId.toStdString()}, {"text", "n"}, {"createdAt", 2.0}};

INSTANTIATE_TEST_SUITE_P(
    All, ContentRecordsRejects,
    testing::Values(BadRecord{"missing_notes", json::array(), json::array(), nullptr},
                    BadRecord{"missing_clips", nullptr, json::array(), json::array()},
                    BadRecord{"clip_without_pinned", json::array({without(fourKeyClip(), "pinned")}), json::array(), json::array()},
                    BadRecord{"pinned_as_number", json::array({with(fourKeyClip(), "pinned", 1)}), json::array(), json::array()},
                    BadRecord{"date_as_bool", json::array({with(fourKeyClip(), "createdAt", true)}), json::array(), json::array()},
                    BadRecord{"id_not_uuid", json::array({with(fourKeyClip(), "id", "clip-1")}), json::array(), json::array()},
                    BadRecord{"image_without_title",
                              json::array({with(fourKeyClip(), "image",
                                                json{{"key", "k"}, {"type", "public.png"}, {"pixelWidth", 1}, {"pixelHeight", 1}})}),
                              json::array(), json::array()},
                    BadRecord{"shelf_without_path", json::array(), json::array({without(kShelfItem, "path")}), json::array()},
                    BadRecord{"note_without_created", json::array(), json::array(), json::array({without(kNote, "createdAt")})},
                    BadRecord{"rich_text_not_base64", json::array(), json::array(), json::array({with(kNote, "richText", "%%%")})},
                    BadRecord{"clips_not_array", json::object(), json::array(), json::array()}),
    [](const testing::TestParamInfo<BadRecord>& i) { return std::string(i.param.name); });

TEST(ContentRecords, ClipsDifferingInSourceNameAreNotEqual)
{
    Clip a = fourKeyClip().get<Clip>();
    Clip b = a;
    b.sourceName = QStringLiteral("Other");
    EXPECT_NE(a, b);
}

TEST(ContentRecords, ActiveNotes_SkipTrashAndSortByLastChangeNewestFirst)
{
    const QDateTime now = QDateTime(QDate(2026, 5, 10), QTime(12, 0), Qt::UTC);
    auto make = [](const char* text, QDateTime created, std::optional<QDateTime> modified = std::nullopt,
                   std::optional<QDateTime> deleted = std::nullopt) {
        QuickNote n;
        n.id = QUuid::createUuid();
        n.text = QString::fromLatin1(text);
        n.createdAt = created;
        n.modifiedAt = modified;
        n.deletedAt = deleted;
        return n;
    };
    const QList<QuickNote> notes{
        make("old, changed yesterday", now.addYears(-1), now.addDays(-1)),
        make("this morning", now.addSecs(-3 * 3600)),
        make("in trash, newest", now, now, now),
        make("old, changed today", now.addYears(-1), now.addSecs(-60)),
    };
    QStringList order;
    for (const QuickNote& n : activeNotes(notes))
        order << n.text;
    EXPECT_EQ(order, (QStringList{"old, changed today", "this morning", "old, changed yesterday"}));
}

TEST(ContentRecords, NoteLines_DropEmptyLinesAtEveryNewlineKind)
{
    QuickNote n;
    n.text = QStringLiteral("\n\nFirst\r\nSecond\u2028\u2029Third\u0085");
    EXPECT_EQ(n.lines(), (QStringList{"First", "Second", "Third"}));
}

TEST(ContentRecords, DeliverReminder_OnlyOnceAndNeverInTrash)
{
    const QDateTime now = QDateTime(QDate(2026, 5, 10), QTime(12, 0), Qt::UTC);
    QuickNote n;
    n.reminderAt = now.addSecs(-1);
    EXPECT_TRUE(n.deliverReminder(now));
    EXPECT_EQ(n.reminderDeliveredAt, now);
    EXPECT_FALSE(n.deliverReminder(now.addSecs(5)));

    QuickNote trashed;
    trashed.reminderAt = now;
    trashed.deletedAt = now;
    EXPECT_FALSE(trashed.deliverReminder(now));
}

} // namespace

TEST(ContentRecords, DirectEncodingIsByteForByteTheDocumentsDump)
{
    // Texts that need escaping or are not ASCII, and dates whose shortest
    // form is whole, fractional, tiny, huge or negative.
    QString controls;
    for (char16_t c = 0; c < 0x20; ++c)
        controls.append(QChar(c));
    const QString texts[] = {
        QString(),
        QStringLiteral("plain"),
        controls + QStringLiteral("\"\\/\u007f"),
        QStringLiteral("caf\u00e9 \u65e5\u672c \U0001F600 \u2028"),
        QString(QChar(0xD800)) + QStringLiteral("lone surrogate"),
        QString(QChar(0xDC00)) + QStringLiteral("a \ufffd and a trailing one") + QChar(0xD83D),
        QString(2000, QLatin1Char('x')) + QStringLiteral("\u00e9\"") + QString(9, QLatin1Char('y')),
    };
    const double dates[] = {0, 1.25, -978307200.5, 1e-7, 3e15, 700000000.123456789, 123456789012.0};

    StoredData data;
    int i = 0;
    for (const QString& text : texts) {
        for (const double seconds : dates) {
            const QDateTime when = at2001(seconds);
            Clip clip;
            clip.id = QUuid::createUuid();
            clip.text = text;
            clip.createdAt = when;
            clip.pinned = i % 2;
            if (i % 3 == 0)
                clip.image = ClipboardImageAsset{text, QStringLiteral("public.png"), text, i, -i};
            if (i % 4 == 0)
                clip.sourceBundleIdentifier = text;
            if (i % 5 == 0)
                clip.sourceName = text;
            data.clips.append(clip);

            data.shelf.append(ShelfItem{QUuid::createUuid(), text, when});

            QuickNote note;
            note.id = QUuid::createUuid();
            note.text = text;
            note.createdAt = when;
            if (i % 2)
                note.richText = text.toUtf8();
            if (i % 3)
                note.editorDocument = NoteEditorDocument{QByteArray("{\"type\":\"doc\"}\n"), text};
            if (i % 4)
                note.modifiedAt = when;
            if (i % 5)
                note.reminderAt = when;
            if (i % 6)
                note.reminderDeliveredAt = when;
            if (i % 7)
                note.deletedAt = when;
            data.notes.append(note);
            ++i;
        }
    }
    EXPECT_EQ(encodeStoredData(data).toStdString(), json(data).dump());
    EXPECT_EQ(encodeStoredData(StoredData{}).toStdString(), json(StoredData{}).dump());

    // Each list alone, compact and indented, at the top and one level in.
    const auto listText = [](const auto& list, int indent, int depth) {
        QByteArray out("prefix");
        appendJsonText(list, out, indent, depth);
        return out.mid(6).toStdString();
    };
    for (const int indent : {0, 2, 4}) {
        SCOPED_TRACE(indent);
        const int dumpIndent = indent > 0 ? indent : -1;
        EXPECT_EQ(listText(data.clips, indent, 0), json(data.clips).dump(dumpIndent));
        EXPECT_EQ(listText(data.shelf, indent, 0), json(data.shelf).dump(dumpIndent));
        EXPECT_EQ(listText(data.notes, indent, 0), json(data.notes).dump(dumpIndent));
        EXPECT_EQ(listText(QList<Clip>{}, indent, 0), "[]");
        // One level in, as the value of a member of an outer object.
        const std::string nested = json{{"notes", data.notes}}.dump(dumpIndent);
        const std::string lead = indent > 0 ? "{\n" + std::string(indent, ' ') + "\"notes\": " : "{\"notes\":";
        const std::string tail = indent > 0 ? "\n}" : "}";
        EXPECT_EQ(lead + listText(data.notes, indent, 1) + tail, nested);
    }
}

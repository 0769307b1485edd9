#include "features/clipboard/qml/clipboardviewmodels.h"
#include "features/clipboard/clipboardpreviews.h"
#include "tests/island/state/modelrig.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

using namespace tarvio;

namespace {

class ClipboardTabTest : public ::testing::Test {
protected:
    AppModel& startModel()
    {
        rig.withImages = true;
        AppModel& m = rig.start();
        rig.clipboardModule->platform().ocr = &ocr;
        m.updateSettings([](TarvioSettings& s) { s.clipboardEnabled = true; });
        return m;
    }
    AppModel& model() { return *rig.model; }
    Clip text(const QString& t, bool pinned = false, std::optional<QString> source = {})
    {
        return Clip{QUuid::createUuid(), t, rig.clock.now(), pinned, {}, {}, source};
    }
    Clip image(const QString& title, const QString& recognised = {})
    {
        Clip c{QUuid::createUuid(), recognised, rig.clock.now(), false,
               ClipboardImageAsset{QString(64, 'b'), PasteboardType::png, title, 4, 4}, {}, {}};
        return c;
    }
    QStringList rowTexts()
    {
        QStringList out;
        for (const auto& r : tab.rowsModel().rows())
            out << (r.clip.image ? r.clip.image->title : r.clip.text);
        return out;
    }
    QVariant role(int row, int role) { return tab.rowsModel().data(tab.rowsModel().index(row), role); }
    QStringList actionsOf(const QVariantList& list, const char* key = "action")
    {
        QStringList out;
        for (const QVariant& v : list)
            out << v.toMap().value(key).toString();
        return out;
    }

    test::ModelRig rig;
    test::FakeClipboardOCR ocr;
    AppModel& started = startModel();
    ClipboardSavedListStore lists{rig.folder.file("lists.json"), rig.clock};
    ClipboardPreviewCache previews{&rig.images, &rig.applications};
    ClipboardViewModel tab{started, rig.clipboard(), rig.clock, lists, &previews};
    ClipboardSavedListsViewModel saved{started, rig.clipboard(), rig.clock, lists};
};

TEST_F(ClipboardTabTest, FilterMatchesTextTitleAndSourceAndCounts)
{
    rig.clipboard().setClips({text("Alpha report"), image("Image 14:05:09"), text("memo", false, "Editor"),
                      text("two words")});
    struct Case {
        const char* query;
        QStringList rows;
    } cases[] = {{"", {"Alpha report", "Image 14:05:09", "memo", "two words"}},
                 {"REPORT", {"Alpha report"}},
                 {"14:05", {"Image 14:05:09"}},
                 {"editor", {"memo"}},
                 {" ", {"Alpha report", "Image 14:05:09", "two words"}},
                 {"nothing", {}}};
    for (const Case& c : cases) {
        tab.setQuery(QString::fromUtf8(c.query));
        EXPECT_EQ(rowTexts(), c.rows) << c.query;
        EXPECT_EQ(tab.matchCount(), c.rows.size());
        EXPECT_EQ(tab.count(), 4) << "the badge counts every clip";
    }
}

TEST_F(ClipboardTabTest, EmptyStatesAndRecording)
{
    model().updateSettings([](TarvioSettings& s) { s.clipboardEnabled = false; });
    EXPECT_EQ(tab.emptyTitle(), QStringLiteral("Clipboard history is empty"));
    EXPECT_EQ(tab.emptyDetail(), QStringLiteral("Turn on history, then copy any text on your computer."));
    EXPECT_EQ(tab.emptySymbol(), QStringLiteral("list.clipboard"));
    EXPECT_TRUE(tab.showRecordButton());
    tab.recordHistory();
    EXPECT_TRUE(model().settings().clipboardEnabled);
    EXPECT_EQ(tab.emptyDetail(), QStringLiteral("Copy anything \u2014 it appears here."));
    EXPECT_FALSE(tab.showRecordButton());

    tab.setQuery(QStringLiteral("<b>x</b> %@"));
    EXPECT_EQ(tab.emptyTitle(), QStringLiteral("No matches"));
    EXPECT_EQ(tab.emptySymbol(), QStringLiteral("magnifyingglass"));
    EXPECT_EQ(tab.emptyDetail(), QStringLiteral("Nothing in your clipboard history matches \u201c<b>x</b> %@\u201d."));
}

TEST_F(ClipboardTabTest, ClearIsEnabledOnlyWithAnUnpinnedClip)
{
    EXPECT_FALSE(tab.clearEnabled());
    rig.clipboard().setClips({text("kept", true)});
    EXPECT_FALSE(tab.clearEnabled());
    rig.clipboard().setClips({text("kept", true), text("goes")});
    EXPECT_TRUE(tab.clearEnabled());
    tab.clear();
    EXPECT_EQ(rowTexts(), QStringList{"kept"});
}

TEST_F(ClipboardTabTest, CopyMarksSelectClosesAndNeitherRecords)
{
    rig.clipboard().setClips({text("one"), text("two")});
    model().toggleExpanded(IslandTab::clipboard);
    tab.copy(1);
    EXPECT_EQ(rig.pasteboard.items().value(PasteboardType::plainText), QByteArray("two"));
    EXPECT_TRUE(role(1, ClipboardRowsModel::CopiedRole).toBool());
    EXPECT_EQ(role(1, ClipboardRowsModel::KindSymbolRole).toString(), QStringLiteral("checkmark"));
    EXPECT_TRUE(model().isExpanded());

    tab.select(0);
    EXPECT_EQ(rig.pasteboard.items().value(PasteboardType::plainText), QByteArray("one"));
    EXPECT_FALSE(model().isExpanded());
    EXPECT_TRUE(role(1, ClipboardRowsModel::CopiedRole).toBool()) << "select leaves the mark";
    rig.clock.advance(1);
    EXPECT_EQ(rowTexts(), (QStringList{"one", "two"}));

    tab.reset();
    EXPECT_FALSE(role(1, ClipboardRowsModel::CopiedRole).toBool());
}

TEST_F(ClipboardTabTest, CleanLinkBecomesTheNewestClipWhileRecording)
{
    rig.clipboard().setClips({text("https://example.com/?utm_source=a&id=7")});
    const QUuid original = rig.clipboard().clips().first().id;
    tab.copyCleanLink(0);
    EXPECT_EQ(rowTexts(), (QStringList{"https://example.com/?id=7", "https://example.com/?utm_source=a&id=7"}));
    EXPECT_EQ(rig.pasteboard.items().value(PasteboardType::plainText), QByteArray("https://example.com/?id=7"));
    EXPECT_EQ(tab.copiedID(), original);

    model().updateSettings([](TarvioSettings& s) { s.clipboardEnabled = false; });
    rig.clipboard().setClips({text("https://example.com/?fbclid=1")});
    tab.copyCleanLink(0);
    EXPECT_EQ(rig.clipboard().clips().size(), 1) << "recording off: copied, not added";
    EXPECT_EQ(rig.pasteboard.items().value(PasteboardType::plainText), QByteArray("https://example.com/"));
}

TEST_F(ClipboardTabTest, HoverActionsAndMenusFollowTheClip)
{
    ClipboardSavedList list{QUuid::createUuid(), "Work", {}};
    rig.clipboard().setClips({text("https://example.com/?gclid=1"), text("plain", true), image("Image 1"),
                      image("Image 2", "recognised")});
    using R = ClipboardRowsModel;
    EXPECT_EQ(actionsOf(role(0, R::HoverActionsRole).toList()), (QStringList{"cleanLink", "pin", "delete"}));
    EXPECT_EQ(actionsOf(role(0, R::HoverActionsRole).toList(), "symbol"),
              (QStringList{"wand.and.stars", "pin.fill", "trash"}));
    EXPECT_EQ(actionsOf(role(1, R::HoverActionsRole).toList(), "symbol"), (QStringList{"pin.slash.fill", "trash"}));
    EXPECT_EQ(actionsOf(role(2, R::HoverActionsRole).toList()), (QStringList{"recognize", "pin", "delete"}));

    EXPECT_EQ(actionsOf(role(0, R::MenuEntriesRole).toList()),
              (QStringList{"copy", "cleanLink", "pin", "divider", "delete"}));
    EXPECT_EQ(actionsOf(role(1, R::MenuEntriesRole).toList(), "title"),
              (QStringList{"Copy", "Unpin", "", "Delete"}));
    ASSERT_TRUE(lists.commit({list}));
    EXPECT_EQ(actionsOf(role(2, R::MenuEntriesRole).toList()),
              (QStringList{"copy", "recognizeFromMenu", "pin", "divider", "delete"}))
        << "an image without text has nothing to save";
    const QVariantList withText = role(3, R::MenuEntriesRole).toList();
    EXPECT_EQ(actionsOf(withText), (QStringList{"copy", "recognizeFromMenu", "saveMenu", "pin", "divider", "delete"}));
    EXPECT_EQ(actionsOf(withText[2].toMap().value("entries").toList(), "title"), QStringList{"Work"});
    EXPECT_FALSE(role(2, R::TextBadgeRole).toBool());
    EXPECT_TRUE(role(3, R::TextBadgeRole).toBool());

    tab.trigger(3, QStringLiteral("save:0"));
    EXPECT_EQ(lists.lists().first().items.first().text, QStringLiteral("recognised"));
}

TEST_F(ClipboardTabTest, NumberBadgesStopAtNine)
{
    QList<Clip> many;
    for (int i = 0; i < 11; ++i)
        many << text(QString::number(i));
    rig.clipboard().setClips(many);
    EXPECT_EQ(role(0, ClipboardRowsModel::NumberRole).toString(), QStringLiteral("1"));
    EXPECT_EQ(role(8, ClipboardRowsModel::NumberRole).toString(), QStringLiteral("9"));
    EXPECT_EQ(role(9, ClipboardRowsModel::NumberRole).toString(), QString());
}

TEST_F(ClipboardTabTest, OneClipChangingUpdatesOnlyItsRow)
{
    rig.clipboard().setClips({text("a"), text("b"), text("c")});
    auto& rows = tab.rowsModel();
    QSignalSpy changed(&rows, &QAbstractItemModel::dataChanged);
    QSignalSpy reset(&rows, &QAbstractItemModel::modelReset);
    QSignalSpy inserted(&rows, &QAbstractItemModel::rowsInserted);
    QSignalSpy removed(&rows, &QAbstractItemModel::rowsRemoved);
    QList<Clip> clips = rig.clipboard().clips();
    clips[1].text = QStringLiteral("b2");
    rig.clipboard().setClips(clips);
    ASSERT_EQ(changed.count(), 1);
    EXPECT_EQ(changed.first().first().toModelIndex().row(), 1);

    rig.clipboard().addClip(QStringLiteral("new"));
    EXPECT_EQ(inserted.count(), 1);
    EXPECT_EQ(changed.count(), 4) << "the three older rows moved down one number";
    tab.remove(0);
    EXPECT_EQ(removed.count(), 1);
    EXPECT_EQ(reset.count(), 0);
    EXPECT_EQ(rowTexts(), (QStringList{"a", "b2", "c"}));
}

TEST_F(ClipboardTabTest, ACopyInLongHistoryTouchesOnlyTheNumberedRows)
{
    QList<Clip> many;
    for (int i = 0; i < 40; ++i)
        many << text(QString::number(i));
    rig.clipboard().setClips(many);
    auto& rows = tab.rowsModel();
    QSignalSpy changed(&rows, &QAbstractItemModel::dataChanged);
    QSignalSpy inserted(&rows, &QAbstractItemModel::rowsInserted);
    QSignalSpy reset(&rows, &QAbstractItemModel::modelReset);
    rig.clipboard().addClip(QStringLiteral("new"));
    EXPECT_EQ(inserted.count(), 1);
    EXPECT_EQ(reset.count(), 0);
    int last = -1;
    for (const auto& args : changed)
        last = std::max(last, args.at(1).toModelIndex().row());
    EXPECT_EQ(changed.count(), 9) << "the nine rows that had a number get the next one";
    EXPECT_EQ(last, 9);
    EXPECT_EQ(role(9, ClipboardRowsModel::NumberRole).toString(), QString());
    EXPECT_EQ(role(40, ClipboardRowsModel::TextRole).toString(), QStringLiteral("39"));
}

TEST_F(ClipboardTabTest, AHiddenTabLeavesItsRowsUntilShown)
{
    rig.clipboard().setClips({text("a"), text("b")});
    tab.setShown(false);
    auto& rows = tab.rowsModel();
    QSignalSpy rowSignals(&rows, &QAbstractItemModel::dataChanged);
    QSignalSpy inserted(&rows, &QAbstractItemModel::rowsInserted);
    QSignalSpy changed(&tab, &ClipboardViewModel::changed);
    rig.clipboard().addClip(QStringLiteral("c"));
    rig.clipboard().addClip(QStringLiteral("d"));
    EXPECT_EQ(inserted.count() + rowSignals.count(), 0);
    EXPECT_EQ(tab.count(), 4) << "the count the header shows is current";
    EXPECT_GE(changed.count(), 2);

    tab.setShown(true);
    EXPECT_EQ(rowTexts(), (QStringList{"d", "c", "a", "b"}));
    EXPECT_EQ(role(0, ClipboardRowsModel::NumberRole).toString(), QStringLiteral("1"));
}

TEST_F(ClipboardTabTest, RecognitionMarksTheRowOnlyWhenItCopied)
{
    rig.images.files[QString(64, 'b')] = "bytes";
    rig.clipboard().setClips({image("Image 1")});
    QSignalSpy finished(&tab, &ClipboardViewModel::recognitionFinished);
    ocr.text = std::nullopt;
    tab.recognize(0);
    ASSERT_EQ(finished.count(), 1);
    EXPECT_FALSE(finished.last().at(1).toBool());
    EXPECT_FALSE(tab.copiedID());
    ocr.text = QStringLiteral("found");
    tab.recognize(0);
    EXPECT_TRUE(finished.last().at(1).toBool());
    EXPECT_EQ(tab.copiedID(), rig.clipboard().clips().first().id);
    EXPECT_EQ(rig.pasteboard.items().value(PasteboardType::plainText), QByteArray("found"));
}

TEST_F(ClipboardTabTest, SavedLists_EditorSelectionAndCopy)
{
    EXPECT_FALSE(saved.hasLists());
    saved.openEditor(false);
    EXPECT_TRUE(saved.editorOpen());
    EXPECT_TRUE(model().transientInteraction());
    saved.setDraftName(QStringLiteral(" \n "));
    EXPECT_FALSE(saved.saveEnabled());
    EXPECT_FALSE(saved.saveName());
    EXPECT_TRUE(saved.editorOpen()) << "a refused name keeps the editor open";

    saved.setDraftName(QStringLiteral("First"));
    ASSERT_TRUE(saved.saveName());
    EXPECT_FALSE(saved.editorOpen());
    EXPECT_FALSE(model().transientInteraction());
    saved.openEditor(false);
    saved.setDraftName(QStringLiteral("Second"));
    ASSERT_TRUE(saved.saveName());
    EXPECT_EQ(saved.selectedName(), QStringLiteral("Second"));
    EXPECT_EQ(saved.listMenu(), (QStringList{"Second (0)", "First (0)"}));

    saved.openEditor(true);
    EXPECT_EQ(saved.draftName(), QStringLiteral("Second"));
    EXPECT_TRUE(saved.saveName()) << "an unchanged name closes the editor";

    saved.choose(1);
    lists.save(QStringLiteral("older"), lists.lists()[1].id);
    lists.save(QStringLiteral("newer"), lists.lists()[1].id);
    EXPECT_EQ(saved.listMenu()[1], QStringLiteral("First (2)"));
    saved.copyItem(1);
    EXPECT_EQ(rig.pasteboard.items().value(PasteboardType::plainText), QByteArray("older"));
    EXPECT_TRUE(saved.itemsModel().rows()[1].copied);
    EXPECT_TRUE(rig.clipboard().clips().isEmpty()) << "copying back records nothing";
    saved.removeItem(0);
    EXPECT_EQ(saved.itemsModel().rows().size(), 1);

    saved.deleteShown();
    EXPECT_EQ(saved.selectedName(), QStringLiteral("Second"));
    saved.deleteShown();
    EXPECT_FALSE(saved.hasLists());

    saved.openEditor(false);
    saved.leave();
    EXPECT_FALSE(model().transientInteraction());
}

TEST_F(ClipboardTabTest, SavedLists_ThirtyListsKeepTheEditorOpen)
{
    for (int i = 0; i < 30; ++i)
        ASSERT_TRUE(lists.create(QStringLiteral("L%1").arg(i)));
    saved.openEditor(false);
    saved.setDraftName(QStringLiteral("one more"));
    EXPECT_FALSE(saved.saveName());
    EXPECT_TRUE(saved.editorOpen());
    EXPECT_EQ(saved.draftName(), QStringLiteral("one more"));
    EXPECT_EQ(saved.count(), 30);
}

} // namespace

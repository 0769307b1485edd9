// The four tool tabs loaded as the tab host loads them, each driven through
// its view-model on fakes: the calculator answers and commits, Quick Search
// opens a prefix engine's results, the palette types through the insertion
// service, the translate tab shows a translation and its failure.
#include "features/tools/toolsmodule.h"

#include "model/fake/fakeislandcontext.h"
#include "platform/fake/fakeactiveapplication.h"
#include "platform/fake/fakeclock.h"
#include "platform/fake/fakehttptransport.h"
#include "platform/fake/fakepasteboard.h"
#include "platform/fake/fakeworkspace.h"
#include "platform/fake/memorydefaults.h"
#include "tests/support/tempfolder.h"
#include "tests/support/wait.h"
#include "ui/uikit.h"

#include <QAbstractItemModelTester>
#include <QFile>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QtQml/qqmlextensionplugin.h>
#include <gtest/gtest.h>

Q_IMPORT_QML_PLUGIN(Tarvio_UiPlugin)
Q_IMPORT_QML_PLUGIN(Tarvio_ToolsPlugin)

using namespace tarvio;

namespace {

class ToolsViewsTest : public testing::Test {
protected:
    void SetUp() override
    {
        folder.write(QStringLiteral("Emoji/catalog.json"),
                     R"([{"id":"1F600","glyph":"😀","name":"grinning face","category":"smileys","variants":{}},
                         {"id":"1F44B","glyph":"👋","name":"waving hand","category":"people","variants":{"2":"👋🏼"}}])");
        folder.write(QStringLiteral("Emoji/en.json"), R"({"1F600":{"name":"grinning","keywords":["smile"]}})");
        module = std::make_unique<ToolsModule>(
            clock, defaults, island,
            ToolsModule::Platform{.pasteboard = &pasteboard,
                                  .applications = &apps,
                                  .copyText = [this](const QString& t) { copied << t; },
                                  .workspace = &workspace,
                                  .openSettingsPage = [this](const QString& page) { pages << page; },
                                  .http = &http,
                                  .preferredLanguage = QStringLiteral("de-DE"),
                                  .emojiDirectory = folder.file(QStringLiteral("Emoji"))});
        apps.setCurrent(ApplicationInfo{QStringLiteral("editor"), QStringLiteral("Editor"), 77, 1, true});
        module->start();
        module->publish();
        installUiKit(engine, kit);
        engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    }
    std::unique_ptr<QQuickItem> load(const char* file)
    {
        QQmlComponent component(&engine, QUrl(QStringLiteral("qrc:/qt/qml/Tarvio/Tools/") + QLatin1String(file)));
        std::unique_ptr<QQuickItem> view(qobject_cast<QQuickItem*>(component.create()));
        EXPECT_TRUE(view) << component.errorString().toStdString();
        if (view)
            view->setSize({620, 300});
        return view;
    }

    test::TempFolder folder;
    FakeClock clock;
    MemoryDefaults defaults;
    FakeIslandContext island;
    FakePasteboard pasteboard;
    FakeActiveApplication apps;
    FakeWorkspace workspace;
    FakeHttpTransport http;
    QStringList copied, pages;
    std::unique_ptr<ToolsModule> module;
    UiKit kit{clock};
    QQmlEngine engine;
};

TEST_F(ToolsViewsTest, CalculatorAnswersCommitsAndCopies)
{
    auto view = load("CalculatorView.qml");
    ASSERT_TRUE(view);
    CalculatorModel& calc = module->calculator();
    calc.setLocale(QStringLiteral("en_US"));
    calc.setExpression(QStringLiteral("200 + 10%"));
    EXPECT_EQ(calc.result(), QStringLiteral("220"));
    calc.commit();
    EXPECT_EQ(calc.expression(), QStringLiteral("220"));
    calc.setExpression(QStringLiteral("ans * 2"));
    EXPECT_EQ(calc.result(), QStringLiteral("440"));
    calc.copyResult();
    EXPECT_EQ(pasteboard.items().value(PasteboardType::plainText), QByteArray("440"));
    EXPECT_TRUE(calc.copied());
    clock.advance(1.5);
    EXPECT_FALSE(calc.copied());
    calc.setExpression(QStringLiteral("   "));
    EXPECT_EQ(calc.result(), QStringLiteral("—"));
    calc.setExpression(QStringLiteral("10 / 0"));
    EXPECT_FALSE(calc.hasValue());
    calc.commit();
    EXPECT_EQ(calc.expression(), QStringLiteral("10 / 0")) << "an invalid line is kept";
}

TEST_F(ToolsViewsTest, QuickSearchOpensAPrefixEnginesResults)
{
    auto view = load("QuickSearchView.qml");
    ASSERT_TRUE(view);
    QuickSearchModel& qs = module->quickSearchView();
    EXPECT_EQ(qs.engineName(), QStringLiteral("Google"));
    EXPECT_FALSE(qs.canSearch());
    qs.setQuery(QStringLiteral("yt lofi beats"));
    EXPECT_EQ(qs.engineName(), QStringLiteral("YouTube"));
    qs.search();
    ASSERT_EQ(workspace.opened.size(), 1u);
    EXPECT_EQ(workspace.opened[0].toString(QUrl::FullyEncoded),
              QStringLiteral("https://www.youtube.com/results?search_query=lofi%20beats"));
    EXPECT_EQ(qs.query(), QStringLiteral("yt lofi beats")) << "the text stays";
    qs.setQuery(QStringLiteral("@yt"));
    EXPECT_FALSE(qs.canSearch());
    qs.selectEngine(QStringLiteral("duckduckgo"));
    EXPECT_EQ(defaults.stringValue(QuickSearchStore::selectedKey), QStringLiteral("duckduckgo"));
    qs.manage();
    EXPECT_EQ(pages, QStringList{QStringLiteral("Quick Search")});
}

TEST_F(ToolsViewsTest, EmojiPaletteListsSearchesTonesAndInserts)
{
    auto view = load("EmojiView.qml");
    ASSERT_TRUE(view);
    EmojiModel& emoji = module->emoji();
    QAbstractItemModelTester tester(&emoji, QAbstractItemModelTester::FailureReportingMode::Fatal);
    // The bars show at once; the grid fills once the catalogue is in.
    EXPECT_TRUE(emoji.loading());
    EXPECT_EQ(emoji.rowCount(), 0);
    EXPECT_TRUE(emoji.emptyText().isEmpty()) << "no failure line while loading";
    TARVIO_ASSERT_SOON(!emoji.loading(), 5000);
    EXPECT_EQ(emoji.rowCount(), 1) << "smileys first";
    emoji.chooseCategory(1);
    emoji.chooseTone(9);
    EXPECT_EQ(emoji.tone(), 5) << "held to the range";
    EXPECT_EQ(emoji.data(emoji.index(0), EmojiModel::GlyphRole).toString(), QString::fromUtf8("👋"));
    emoji.chooseTone(2);
    EXPECT_EQ(emoji.data(emoji.index(0), EmojiModel::GlyphRole).toString(), QString::fromUtf8("👋🏼"));
    emoji.setQuery(QStringLiteral("smile"));
    ASSERT_EQ(emoji.rowCount(), 1);
    EXPECT_EQ(emoji.data(emoji.index(0), EmojiModel::NameRole).toString(), QStringLiteral("grinning"));
    emoji.copy(0);
    EXPECT_EQ(copied, QStringList{QString::fromUtf8("😀")});
    emoji.insert(0);
    EXPECT_EQ(copied.size(), 2) << "no accessibility bus here: a copy";
    ASSERT_EQ(island.banners.size(), 1);
    EXPECT_EQ(island.banners[0].title, QStringLiteral("Copied"));
    emoji.setQuery(QStringLiteral("nothing at all"));
    EXPECT_EQ(emoji.emptyText(), QStringLiteral("No emoji found"));
    EXPECT_EQ(EmojiModel::hand(0), QString::fromUtf8("✋"));
    EXPECT_EQ(EmojiModel::hand(5), QString::fromUtf8("✋🏿"));
}

TEST_F(ToolsViewsTest, TranslateTabShowsTheTranslationAndTheFailure)
{
    auto view = load("TranslateWorkbenchView.qml");
    ASSERT_TRUE(view);
    TranslateModel& tab = module->translateView();
    EXPECT_EQ(tab.targetLabel(), QStringLiteral("German"));
    EXPECT_EQ(tab.sourceLabel(), QStringLiteral("Detect language"));
    EXPECT_EQ(tab.resultText(), QStringLiteral("Translation appears here"));
    EXPECT_EQ(tab.sourceMenu().size(), 33);
    EXPECT_EQ(tab.targetMenu().size(), 32);
    tab.setInput(QStringLiteral("hello"));
    clock.advance(0.6);
    ASSERT_TRUE(http.reply(200, R"({"sentences":[{"trans":"hallo"}],"src":"en"})"));
    EXPECT_EQ(tab.resultText(), QStringLiteral("hallo"));
    EXPECT_EQ(tab.sourceLabel(), QStringLiteral("Detected: English"));
    tab.copy();
    EXPECT_EQ(copied, QStringList{QStringLiteral("hallo")});
    tab.translateNow();
    ASSERT_TRUE(http.reply(500, ""));
    EXPECT_EQ(tab.resultText(), QStringLiteral("Translation is unavailable. Try again."));
    tab.setInput(QString(4501, QLatin1Char('a')));
    EXPECT_EQ(tab.counter(), QStringLiteral("4,501 / 5,000"));
}

} // namespace

namespace {

TEST_F(ToolsViewsTest, EngineEditorAddsEditsAndDeletesThroughTheStore)
{
    auto view = load("QuickSearchSettingsContent.qml");
    ASSERT_TRUE(view);
    QuickSearchEditorModel& editor = module->quickSearchEditor();
    EXPECT_TRUE(editor.customEngines().isEmpty());
    editor.setTemplateUrl(QStringLiteral("https://ex.com/?q=%@"));
    editor.save();
    EXPECT_EQ(editor.validationText(), QStringLiteral("Enter a name of up to 36 characters."));
    EXPECT_EQ(editor.templateUrl(), QStringLiteral("https://ex.com/?q=%@")) << "the form keeps its texts";

    editor.load(QStringLiteral("stackoverflow"), false);
    EXPECT_TRUE(editor.validationText().isEmpty());
    EXPECT_FALSE(editor.editing());
    editor.save();
    ASSERT_EQ(editor.customEngines().size(), 1);
    EXPECT_TRUE(editor.name().isEmpty()) << "a successful add empties the form";
    editor.load(QStringLiteral("stackoverflow"), false);
    editor.save();
    EXPECT_EQ(editor.validationText(), QStringLiteral("A search engine with this name already exists."));

    const QString id = editor.customEngines()[0].toMap().value(QStringLiteral("id")).toString();
    editor.load(id, true);
    EXPECT_TRUE(editor.editing());
    EXPECT_EQ(editor.texts().value(QStringLiteral("main")).toString(), QStringLiteral("Save"));
    editor.save();
    EXPECT_EQ(editor.customEngines()[0].toMap().value(QStringLiteral("id")).toString(), id) << "same id, same place";
    editor.load(id, true);
    module->quickSearch().setSelectedEngineID(id);
    editor.remove(id);
    EXPECT_FALSE(editor.editing()) << "deleting the engine being edited empties the form";
    EXPECT_EQ(module->quickSearch().selectedEngineID(), QStringLiteral("google"));
    EXPECT_EQ(QuickSearchEditorModel::icon(QStringLiteral("google")), QStringLiteral("magnifyingglass"));
    EXPECT_EQ(QuickSearchEditorModel::tint(QStringLiteral("google")), QStringLiteral("blue"));
    EXPECT_EQ(editor.fields()[2].toMap().value(QStringLiteral("width")).toInt(), 90);
}

} // namespace

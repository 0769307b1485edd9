// Quick search: addresses from templates, the prefixes of resolve, the
// validation messages, the clean-up of stored lists, restore and the cap.
#include "features/tools/quicksearch.h"

#include "platform/fake/memorydefaults.h"

#include <gtest/gtest.h>

using namespace tarvio;

namespace {

QuickSearchEngine engine(const char* templateUrl)
{
    return {QStringLiteral("t"), QStringLiteral("T"), QString::fromUtf8(templateUrl), QString()};
}

TEST(QuickSearchEngineTest, BuildsAddressesOnlyFromOneMarkerAndAWebHost)
{
    const struct {
        const char* templateUrl;
        const char* query;
        const char* url; // nullptr: no address
    } cases[] = {
        {"https://ex.com/s?q=%@", "  fish & chips ", "https://ex.com/s?q=fish%20%26%20chips"},
        {"https://ex.com/s?q={query}", "naïve café", "https://ex.com/s?q=na%C3%AFve%20caf%C3%A9"},
        {"https://ex.com/s?q=%@", "a+b", "https://ex.com/s?q=a%2Bb"},
        {"HTTPS://ex.com/s?q=%@", "x", "https://ex.com/s?q=x"},
        {"http://ex.com/%@", "x", "http://ex.com/x"},
        {"https://ex.com/s?q=%@&r=%@", "x", nullptr},
        {"https://ex.com/s?q=%@&r={query}", "x", nullptr},
        {"https://ex.com/s?q=", "x", nullptr},
        {"ftp://ex.com/%@", "x", nullptr},
        {"https://user:pw@ex.com/%@", "x", nullptr},
        {"https://ex.com/\t%@", "x", nullptr},
        {"https://ex.com/s?q=%@", "   ", nullptr},
    };
    for (const auto& c : cases) {
        const auto url = engine(c.templateUrl).url(QString::fromUtf8(c.query));
        if (!c.url) {
            EXPECT_FALSE(url) << c.templateUrl;
            continue;
        }
        ASSERT_TRUE(url) << c.templateUrl;
        EXPECT_EQ(url->toString(QUrl::FullyEncoded), QString::fromUtf8(c.url)) << c.templateUrl;
    }
    EXPECT_FALSE(QuickSearchEngine::validTemplate(QStringLiteral("https://%@.example.com/"))) << "placeholder in host";
    EXPECT_TRUE(QuickSearchEngine::validTemplate(QStringLiteral("https://example.com/?q={query}")));
    for (const auto& e : QuickSearchEngine::builtIn() + QuickSearchEngine::examples())
        EXPECT_TRUE(QuickSearchEngine::validTemplate(e.templateUrl)) << e.id.toStdString();
}

TEST(QuickSearchRequestTest, ResolvesPrefixesShortcutsIdsAndNames)
{
    const QuickSearchEngine stack{QStringLiteral("c1"), QStringLiteral("Stack Overflow"),
                                  QStringLiteral("https://stackoverflow.com/search?q=%@"), QStringLiteral("so")};
    const auto engines = QuickSearchEngine::builtIn() + QList<QuickSearchEngine>{stack};
    const QuickSearchEngine& google = QuickSearchEngine::builtIn()[0];
    const struct {
        const char* text;
        const char* engine;
        const char* query;
        bool temporary;
    } cases[] = {{"yt lofi beats", "youtube", "lofi beats", true},
                 {"GH notch", "github", "notch", true},
                 {"@wikipedia", "wikipedia", "", true},
                 {"@stackoverflow cats", "c1", "cats", true},
                 {"@yt", "youtube", "", true},
                 {"yt", "google", "yt", false},
                 {"yt ", "google", "yt", false},
                 {"g", "google", "g", false},
                 {"@", "google", "@", false},
                 {"@ cats", "google", "@ cats", false},
                 {"so  two  spaces", "c1", " two  spaces", true},
                 {"plain words", "google", "plain words", false},
                 {"", "google", "", false}};
    for (const auto& c : cases) {
        const auto r = QuickSearchRequest::resolve(QString::fromUtf8(c.text), engines, google);
        EXPECT_EQ(r.engine.id, QString::fromUtf8(c.engine)) << c.text;
        EXPECT_EQ(r.query, QString::fromUtf8(c.query)) << c.text;
        EXPECT_EQ(r.temporary, c.temporary) << c.text;
    }
}

class QuickSearchStoreTest : public testing::Test {
protected:
    MemoryDefaults defaults;
    QuickSearchStore store{defaults};
    QString error() const { return store.validationError().value_or(QString()); }
};

TEST_F(QuickSearchStoreTest, ValidationMessages)
{
    const QString ok = QStringLiteral("https://ex.com/?q=%@");
    const struct {
        const char* name;
        QString templateUrl;
        const char* shortcut;
        const char* message; // nullptr: accepted
    } cases[] = {
        {"google", ok, "", "A search engine with this name already exists."},
        {"Mine", ok, " GH ", "This search shortcut is already in use."},
        {"Mine", ok, "abcdefghijklmnopqrstuvwxy", "Use only letters and numbers for the shortcut."},
        {"Mine", ok, "a-b", "Use only letters and numbers for the shortcut."},
        {"   ", ok, "", "Enter a name of up to 36 characters."},
        {"abcdefghijklmnopqrstuvwxyzabcdefghijk", ok, "", "Enter a name of up to 36 characters."},
        {"Both", QStringLiteral("https://ex.com/?q=%@&r={query}"), "", "Enter a valid http or https URL containing one %@."},
        {"abcdefghijklmnopqrstuvwxyzabcdefghij", QStringLiteral("  ") + ok + QStringLiteral(" "), "abcdefghijklmnopqrstuvwx", nullptr},
        {"Empty shortcut", ok, "", nullptr},
        {"Another empty", QStringLiteral("https://ex.org/?q=%@"), "", nullptr},
    };
    for (const auto& c : cases) {
        const bool added = store.add(QString::fromUtf8(c.name), c.templateUrl, QString::fromUtf8(c.shortcut));
        EXPECT_EQ(added, c.message == nullptr) << c.name;
        EXPECT_EQ(error(), c.message ? QString::fromUtf8(c.message) : QString()) << c.name;
    }
    ASSERT_EQ(store.customEngines().size(), 3);
    EXPECT_EQ(store.customEngines()[0].templateUrl, ok) << "stored trimmed";
    const QString id = store.customEngines()[1].id;
    EXPECT_TRUE(store.update(id, QStringLiteral("Empty shortcut"), ok, QString())) << "its own name is no clash";
    EXPECT_EQ(store.customEngines()[1].id, id);
}

TEST_F(QuickSearchStoreTest, RemovingTheSelectedEngineSelectsGoogleAndTheCapHolds)
{
    ASSERT_TRUE(store.add(QStringLiteral("Mine"), QStringLiteral("https://ex.com/?q=%@"), QStringLiteral("mi")));
    store.setSelectedEngineID(store.customEngines()[0].id);
    EXPECT_EQ(store.searchURL(QStringLiteral("cats"))->host(), QStringLiteral("ex.com"));
    store.remove(store.customEngines()[0].id);
    EXPECT_EQ(store.selectedEngineID(), QStringLiteral("google"));
    EXPECT_EQ(defaults.stringValue(QuickSearchStore::selectedKey), QStringLiteral("google"));

    QList<QuickSearchEngine> sixty;
    for (int i = 0; i < 60; ++i)
        sixty.append({QStringLiteral("id%1").arg(i), QStringLiteral("E%1").arg(i),
                      QStringLiteral("https://e%1.com/?q=%@").arg(i), QString()});
    store.restore(sixty, QStringLiteral("nothing"));
    EXPECT_EQ(store.customEngines().size(), 50);
    EXPECT_EQ(store.selectedEngineID(), QStringLiteral("google"));
    EXPECT_FALSE(store.add(QStringLiteral("One more"), QStringLiteral("https://ex.com/?q=%@"), QString()));
    EXPECT_EQ(error(), QStringLiteral("You can add up to 50 search engines."));

    QuickSearchStore reloaded(defaults);
    EXPECT_EQ(reloaded.customEngines().size(), 50);
}

TEST(QuickSearchStoreLoad, CleansStoredListsAndKeepsAnUnreadableOneAside)
{
    MemoryDefaults defaults;
    defaults.setData(QuickSearchStore::enginesKey,
                     R"([{"id":"a","name":"First","template":"https://a.com/?q=%@"},
                         {"id":"youtube","name":"Tube","template":"https://b.com/?q=%@"},
                         {"id":"c","name":"FIRST","template":"https://c.com/?q=%@"},
                         {"id":"d","name":"Fourth","template":"https://d.com/?q=%@","shortcut":"YT"},
                         {"id":"e","name":"Fifth","template":"https://e.com/?q=%@","shortcut":"f5"}])");
    defaults.setString(QuickSearchStore::selectedKey, QStringLiteral("e"));
    QuickSearchStore store(defaults);
    QStringList ids;
    for (const auto& e : store.customEngines())
        ids << e.id;
    EXPECT_EQ(ids, (QStringList{QStringLiteral("a"), QStringLiteral("e")}));
    EXPECT_EQ(store.selectedEngineID(), QStringLiteral("e"));

    const QByteArray broken = R"([{"id":"a","name":"No template"}])";
    defaults.setData(QuickSearchStore::enginesKey, broken);
    QuickSearchStore empty(defaults);
    EXPECT_TRUE(empty.customEngines().isEmpty());
    EXPECT_EQ(empty.selectedEngineID(), QStringLiteral("google")) << "the stored one names no engine now";
    EXPECT_FALSE(defaults.contains(QuickSearchStore::unreadableKey)) << "loading writes nothing";
    ASSERT_TRUE(empty.add(QStringLiteral("New"), QStringLiteral("https://n.com/?q=%@"), QString()));
    EXPECT_EQ(defaults.dataValue(QuickSearchStore::unreadableKey), broken);
    EXPECT_EQ(decodeQuickSearchEngines(*defaults.dataValue(QuickSearchStore::enginesKey))->size(), 1);
}

} // namespace

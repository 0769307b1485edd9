#include "features/tools/quicksearch.h"

#include "features/tools/graphemes.h"
#include "platform/base/jsontext.h"
#include "platform/defaults.h"

#include <QLocale>
#include <QUuid>

namespace tarvio {

namespace {

const QString percentMarker = QStringLiteral("%@");
const QString queryMarker = QStringLiteral("{query}");

// Every results page's host, built-in and example engines alike.
struct EngineRow {
    const char* id;
    const char* name;
    const char* shortcut;
    const char* host;
    const char* path;
};

constexpr EngineRow builtInRows[] = {
    {"google", "Google", "g", "www.google.com", "/search?q=%@"},
    {"duckduckgo", "DuckDuckGo", "ddg", "duckduckgo.com", "/?q=%@"},
    {"bing", "Bing", "b", "www.bing.com", "/search?q=%@"},
    {"perplexity", "Perplexity", "p", "www.perplexity.ai", "/search?q=%@"},
    {"youtube", "YouTube", "yt", "www.youtube.com", "/results?search_query=%@"},
    {"github", "GitHub", "gh", "github.com", "/search?q=%@"},
    {"wikipedia", "Wikipedia", "w", "en.wikipedia.org", "/w/index.php?search=%@"},
    {"maps", "Maps", "map", "www.google.com", "/maps/search/%@"},
    {"amazon", "Amazon", "az", "www.amazon.com", "/s?k=%@"},
};

constexpr EngineRow exampleRows[] = {
    {"kagi", "Kagi", "k", "kagi.com", "/search?q=%@"},
    {"stackoverflow", "Stack Overflow", "so", "stackoverflow.com", "/search?q=%@"},
    {"reddit", "Reddit", "r", "www.reddit.com", "/search/?q=%@"},
    {"npm", "npm", "npm", "www.npmjs.com", "/search?q=%@"},
    {"hackernews", "Hacker News", "hn", "hn.algolia.com", "/?q=%@"},
    {"appledeveloper", "Apple Developer", "dev", "developer.apple.com", "/search/?q=%@"},
    {"chatgpt", "ChatGPT", "chat", "chatgpt.com", "/?q=%@"},
    {"translate", "Google Translate", "tr", "translate.google.com", "/?text=%@"},
};

template <std::size_t N>
QList<QuickSearchEngine> engines(const EngineRow (&rows)[N])
{
    QList<QuickSearchEngine> out;
    for (const EngineRow& r : rows)
        out.append({QString::fromLatin1(r.id), QString::fromUtf8(r.name),
                    QStringLiteral("https://") + QLatin1String(r.host) + QLatin1String(r.path),
                    QString::fromLatin1(r.shortcut)});
    return out;
}

qsizetype occurrences(const QString& text, const QString& marker) { return text.split(marker).size() - 1; }

bool hasControlOrFormat(const QString& text)
{
    for (char32_t c : text.toUcs4()) {
        const auto cat = QChar::category(c);
        if (cat == QChar::Other_Control || cat == QChar::Other_Format)
            return true;
    }
    return false;
}

QString percentEncoded(const QString& text)
{
    static const QByteArray unreserved =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-._~";
    QString out;
    for (unsigned char b : text.toUtf8()) {
        if (unreserved.contains(char(b)))
            out += QLatin1Char(char(b));
        else
            out += QStringLiteral("%%1").arg(int(b), 2, 16, QLatin1Char('0')).toUpper();
    }
    return out;
}

bool equalIgnoringCase(const QString& a, const QString& b)
{
    return QString::compare(a, b, Qt::CaseInsensitive) == 0 || a.toCaseFolded() == b.toCaseFolded();
}

const char* nameMessage = "Enter a name of up to 36 characters.";
const char* templateMessage = "Enter a valid http or https URL containing one %@.";
const char* shortcutMessage = "Use only letters and numbers for the shortcut.";
const char* duplicateNameMessage = "A search engine with this name already exists.";
const char* duplicateShortcutMessage = "This search shortcut is already in use.";

constexpr qsizetype maxNameLength = 36;
constexpr qsizetype maxShortcutLength = 24;

} // namespace

const QList<QuickSearchEngine>& QuickSearchEngine::builtIn()
{
    static const QList<QuickSearchEngine> list = engines(builtInRows);
    return list;
}

const QList<QuickSearchEngine>& QuickSearchEngine::examples()
{
    static const QList<QuickSearchEngine> list = engines(exampleRows);
    return list;
}

std::optional<QString> QuickSearchEngine::placeholder() const
{
    if (occurrences(templateUrl, percentMarker) + occurrences(templateUrl, queryMarker) != 1)
        return std::nullopt;
    return templateUrl.contains(percentMarker) ? percentMarker : queryMarker;
}

std::optional<QUrl> QuickSearchEngine::url(const QString& query) const
{
    const QString trimmed = query.trimmed();
    if (trimmed.isEmpty())
        return std::nullopt;
    const auto marker = placeholder();
    if (!marker || hasControlOrFormat(templateUrl))
        return std::nullopt;
    QString address = templateUrl;
    address.replace(*marker, percentEncoded(trimmed));
    const QUrl url(address, QUrl::StrictMode);
    if (!url.isValid() || url.isRelative())
        return std::nullopt;
    const QString scheme = url.scheme().toLower();
    if (scheme != QLatin1String("https") && scheme != QLatin1String("http"))
        return std::nullopt;
    if (url.host().isEmpty() || !url.userName().isEmpty() || !url.password().isEmpty())
        return std::nullopt;
    return url;
}

bool QuickSearchEngine::validTemplate(const QString& templateUrl)
{
    static const QString probe = QStringLiteral("tarvio-search-check");
    const auto url = QuickSearchEngine{QStringLiteral("validation"), QString(), templateUrl, QString()}.url(probe);
    return url && !url->host().isEmpty() && !url->host().contains(probe);
}

bool QuickSearchEngine::validShortcut(const QString& shortcut)
{
    for (QChar c : shortcut) {
        const bool ascii = (c >= QLatin1Char('a') && c <= QLatin1Char('z')) ||
                           (c >= QLatin1Char('A') && c <= QLatin1Char('Z')) ||
                           (c >= QLatin1Char('0') && c <= QLatin1Char('9'));
        if (!ascii)
            return false;
    }
    return true;
}

std::optional<QList<QuickSearchEngine>> decodeQuickSearchEngines(const QByteArray& json)
{
    const auto doc = jsontext::parse(std::string_view(json.constData(), size_t(json.size())));
    if (!doc || !doc->is_array())
        return std::nullopt;
    QList<QuickSearchEngine> out;
    const auto text = [](const nlohmann::json& o, const char* key) -> std::optional<QString> {
        const auto it = o.find(key);
        if (it == o.end() || !it->is_string())
            return std::nullopt;
        return QString::fromStdString(it->get<std::string>());
    };
    for (const auto& item : *doc) {
        if (!item.is_object())
            return std::nullopt;
        const auto id = text(item, "id");
        const auto name = text(item, "name");
        const auto templateUrl = text(item, "template");
        if (!id || !name || !templateUrl)
            return std::nullopt;
        QString shortcut;
        if (item.contains("shortcut")) {
            const auto s = text(item, "shortcut");
            if (!s)
                return std::nullopt;
            shortcut = *s;
        }
        out.append({*id, *name, *templateUrl, shortcut});
    }
    return out;
}

QByteArray encodeQuickSearchEngines(const QList<QuickSearchEngine>& engines)
{
    nlohmann::json array = nlohmann::json::array();
    for (const auto& e : engines)
        array.push_back({{"id", e.id.toStdString()},
                         {"name", e.name.toStdString()},
                         {"template", e.templateUrl.toStdString()},
                         {"shortcut", e.shortcut.toStdString()}});
    return QByteArray::fromStdString(array.dump());
}

QuickSearchRequest QuickSearchRequest::resolve(const QString& text, const QList<QuickSearchEngine>& engines,
                                               const QuickSearchEngine& selected)
{
    const QString trimmed = text.trimmed();
    const QuickSearchRequest fallback{selected, trimmed, false};
    if (trimmed.isEmpty())
        return fallback;
    const qsizetype space = trimmed.indexOf(QLatin1Char(' '));
    const QString first = space < 0 ? trimmed : trimmed.left(space);
    const QString rest = space < 0 ? QString() : trimmed.mid(space + 1);
    const bool hasRest = !rest.isEmpty();
    const bool at = first.startsWith(QLatin1Char('@'));
    const QString word = (at ? first.mid(1) : first).toLower();
    for (const QuickSearchEngine& e : engines) {
        if (!e.shortcut.isEmpty() && e.shortcut.toLower() == word) {
            if (at || hasRest)
                return {e, rest, true};
            return fallback;
        }
        if (at && !word.isEmpty() &&
            (e.id.toLower() == word || e.name.toLower().remove(QLatin1Char(' ')) == word))
            return {e, rest, true};
    }
    return fallback;
}

QuickSearchStore::QuickSearchStore(Defaults& defaults, QObject* parent) : QObject(parent), m_defaults(defaults)
{
    if (const auto data = defaults.dataValue(enginesKey)) {
        if (const auto decoded = decodeQuickSearchEngines(*data))
            m_custom = validatedCustomEngines(*decoded);
        else
            m_unreadable = *data;
    } else if (defaults.contains(enginesKey)) {
        // A value of another type is as unreadable as bad bytes.
        m_unreadable = QByteArray::fromStdString(defaults.value(enginesKey)->toStored().dump());
    }
    m_selected = defaults.stringValue(selectedKey).value_or(QStringLiteral("google"));
    const auto all = allEngines();
    if (std::none_of(all.begin(), all.end(), [&](const auto& e) { return e.id == m_selected; }))
        m_selected = QStringLiteral("google");
}

QList<QuickSearchEngine> QuickSearchStore::allEngines() const { return QuickSearchEngine::builtIn() + m_custom; }

void QuickSearchStore::setSelectedEngineID(const QString& id)
{
    m_selected = id;
    m_defaults.setString(selectedKey, id);
    Q_EMIT changed();
}

QuickSearchEngine QuickSearchStore::selectedEngine() const
{
    for (const auto& e : allEngines())
        if (e.id == m_selected)
            return e;
    return QuickSearchEngine::builtIn().first();
}

QuickSearchRequest QuickSearchStore::resolve(const QString& text) const
{
    return QuickSearchRequest::resolve(text, allEngines(), selectedEngine());
}

std::optional<QUrl> QuickSearchStore::searchURL(const QString& text) const
{
    const QuickSearchRequest request = resolve(text);
    return request.engine.url(request.query);
}

void QuickSearchStore::fail(const char* message)
{
    m_validationError = QString::fromUtf8(message);
    Q_EMIT changed();
}

std::optional<QuickSearchEngine> QuickSearchStore::validated(const QString& name, const QString& templateUrl,
                                                             const QString& shortcut, const QString& id)
{
    m_validationError.reset();
    const QString n = name.trimmed();
    const QString t = templateUrl.trimmed();
    const QString s = shortcut.trimmed().toLower();
    if (n.isEmpty() || graphemeCount(n) > maxNameLength)
        return fail(nameMessage), std::nullopt;
    if (!QuickSearchEngine::validTemplate(t))
        return fail(templateMessage), std::nullopt;
    if (!s.isEmpty() && (graphemeCount(s) > maxShortcutLength || !QuickSearchEngine::validShortcut(s)))
        return fail(shortcutMessage), std::nullopt;
    const auto all = allEngines();
    for (const auto& e : all)
        if (e.id != id && equalIgnoringCase(e.name, n))
            return fail(duplicateNameMessage), std::nullopt;
    if (!s.isEmpty())
        for (const auto& e : all)
            if (e.id != id && e.shortcut.toLower() == s)
                return fail(duplicateShortcutMessage), std::nullopt;
    Q_EMIT changed();
    return QuickSearchEngine{id, n, t, s};
}

bool QuickSearchStore::add(const QString& name, const QString& templateUrl, const QString& shortcut)
{
    // The stored list holds at most 50; loading would drop a 51st.
    if (m_custom.size() >= maxCustomEngines) {
        fail("You can add up to 50 search engines.");
        return false;
    }
    const auto engine = validated(name, templateUrl, shortcut, QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper());
    if (!engine)
        return false;
    m_custom.append(*engine);
    save();
    Q_EMIT changed();
    return true;
}

bool QuickSearchStore::update(const QString& id, const QString& name, const QString& templateUrl,
                              const QString& shortcut)
{
    const auto it = std::find_if(m_custom.begin(), m_custom.end(), [&](const auto& e) { return e.id == id; });
    if (it == m_custom.end())
        return false;
    const qsizetype index = it - m_custom.begin();
    const auto engine = validated(name, templateUrl, shortcut, id);
    if (!engine)
        return false;
    m_custom[index] = *engine;
    save();
    Q_EMIT changed();
    return true;
}

void QuickSearchStore::remove(const QString& id)
{
    m_custom.removeIf([&](const auto& e) { return e.id == id; });
    save();
    if (m_selected == id)
        setSelectedEngineID(QuickSearchEngine::builtIn().first().id);
    Q_EMIT changed();
}

void QuickSearchStore::restore(const QList<QuickSearchEngine>& engines, const QString& selectedEngineID)
{
    m_custom = validatedCustomEngines(engines);
    save();
    const auto all = allEngines();
    const bool known = std::any_of(all.begin(), all.end(), [&](const auto& e) { return e.id == selectedEngineID; });
    setSelectedEngineID(known ? selectedEngineID : QuickSearchEngine::builtIn().first().id);
}

void QuickSearchStore::save()
{
    if (m_unreadable) {
        m_defaults.setData(unreadableKey, *m_unreadable);
        m_unreadable.reset();
    }
    m_defaults.setData(enginesKey, encodeQuickSearchEngines(m_custom));
}

QList<QuickSearchEngine> QuickSearchStore::validatedCustomEngines(const QList<QuickSearchEngine>& engines)
{
    QStringList ids, names, shortcuts;
    for (const auto& e : QuickSearchEngine::builtIn()) {
        ids << e.id;
        names << e.name.toLower();
        shortcuts << e.shortcut.toLower();
    }
    QList<QuickSearchEngine> out;
    for (qsizetype i = 0; i < engines.size() && i < maxCustomEngines; ++i) {
        const QuickSearchEngine& e = engines[i];
        const QString name = e.name.trimmed();
        const QString shortcut = e.shortcut.toLower();
        if (e.id.isEmpty() || name.isEmpty() || graphemeCount(name) > maxNameLength ||
            !QuickSearchEngine::validTemplate(e.templateUrl) || ids.contains(e.id) || names.contains(name.toLower()))
            continue;
        if (!e.shortcut.isEmpty() &&
            (graphemeCount(e.shortcut) > maxShortcutLength || !QuickSearchEngine::validShortcut(e.shortcut) ||
             shortcuts.contains(shortcut)))
            continue;
        out.append(e);
        ids << e.id;
        names << name.toLower();
        if (!shortcut.isEmpty())
            shortcuts << shortcut;
    }
    return out;
}

} // namespace tarvio

#include "features/tools/qml/quicksearcheditormodel.h"

#include "features/tools/quicksearch.h"
#include "model/localizer.h"
#include "model/tarviosettings.h"

namespace tarvio {

namespace {

QVariantMap engineRow(const QuickSearchEngine& e, bool last)
{
    return {{QStringLiteral("id"), e.id},
            {QStringLiteral("name"), e.name},
            {QStringLiteral("template"), e.templateUrl},
            {QStringLiteral("shortcut"), e.shortcut},
            {QStringLiteral("last"), last},
            {QStringLiteral("symbol"), QuickSearchEditorModel::icon(e.id)},
            {QStringLiteral("tint"), QuickSearchEditorModel::tint(e.id)}};
}

QVariantList rows(const QList<QuickSearchEngine>& engines)
{
    QVariantList out;
    for (const auto& e : engines)
        out << engineRow(e, e.id == engines.last().id);
    return out;
}

const QuickSearchEngine& stackOverflow()
{
    for (const auto& e : QuickSearchEngine::examples())
        if (e.id == QLatin1String("stackoverflow"))
            return e;
    return QuickSearchEngine::examples().first();
}

} // namespace

QuickSearchEditorModel::QuickSearchEditorModel(IslandContext& island, QuickSearchStore& store, QObject* parent)
    : QObject(parent), m_island(island), m_store(store)
{
    connect(&store, &QuickSearchStore::changed, this, &QuickSearchEditorModel::changed);
    m_settingsWatch = island.watchSettings([this](const TarvioSettings&) { Q_EMIT changed(); });
}

QString QuickSearchEditorModel::localized(const QString& english) const
{
    return Localizer::translate(english, m_island.settings().language);
}

void QuickSearchEditorModel::setName(const QString& v)
{
    if (v != m_name) {
        m_name = v;
        Q_EMIT changed();
    }
}

void QuickSearchEditorModel::setTemplateUrl(const QString& v)
{
    if (v != m_template) {
        m_template = v;
        Q_EMIT changed();
    }
}

void QuickSearchEditorModel::setShortcut(const QString& v)
{
    if (v != m_shortcut) {
        m_shortcut = v;
        Q_EMIT changed();
    }
}

QString QuickSearchEditorModel::validationText() const
{
    if (!m_showValidation || !m_store.validationError())
        return {};
    return localized(*m_store.validationError());
}

QVariantList QuickSearchEditorModel::customEngines() const { return rows(m_store.customEngines()); }
QVariantList QuickSearchEditorModel::examples() const { return rows(QuickSearchEngine::examples()); }
QVariantList QuickSearchEditorModel::builtIn() const { return rows(QuickSearchEngine::builtIn()); }

QString QuickSearchEditorModel::icon(const QString& id)
{
    static const QHash<QString, QString> icons{{"duckduckgo", "hand.raised.fill"},
                                               {"bing", "magnifyingglass"},
                                               {"perplexity", "sparkles"},
                                               {"youtube", "play.rectangle.fill"},
                                               {"github", "chevron.left.forwardslash.chevron.right"},
                                               {"wikipedia", "book.fill"},
                                               {"maps", "map.fill"},
                                               {"amazon", "shippingbox.fill"}};
    return icons.value(id, QStringLiteral("magnifyingglass"));
}

QString QuickSearchEditorModel::tint(const QString& id)
{
    static const QHash<QString, QString> tints{{"duckduckgo", "orange"}, {"bing", "cyan"},    {"perplexity", "teal"},
                                               {"youtube", "red"},       {"github", "gray"},  {"wikipedia", "gray"},
                                               {"maps", "green"},        {"amazon", "yellow"}};
    return tints.value(id, QStringLiteral("blue"));
}

QVariantList QuickSearchEditorModel::steps() const
{
    const auto step = [&](int n, const char* title, const QString& detail) {
        return QVariantMap{{QStringLiteral("number"), n},
                           {QStringLiteral("title"), localized(QString::fromUtf8(title))},
                           {QStringLiteral("detail"), detail},
                           {QStringLiteral("last"), n == 4}};
    };
    return {step(1, "Search for something on the site",
                 localized(QStringLiteral("Search for a test word on the website you want to add."))),
            step(2, "Copy the results page address",
                 localized(QStringLiteral("Copy the URL from your browser after the results appear."))),
            step(3, "Replace your search text with %@",
                 QStringLiteral("https://example.com/search?q=test → https://example.com/search?q=%@")),
            step(4, "Give it a shortcut (optional)",
                 localized(QStringLiteral("Type a shortcut and a space for a one-time search. gh pothos searches "
                                          "GitHub without changing your default engine.")))};
}

QVariantList QuickSearchEditorModel::fields() const
{
    const QuickSearchEngine& example = stackOverflow();
    const auto field = [&](const char* key, const char* symbol, const char* title, const char* detail,
                           const QString& placeholder) {
        const QString t = QString::fromUtf8(title);
        return QVariantMap{{QStringLiteral("key"), QString::fromLatin1(key)},
                           {QStringLiteral("symbol"), QString::fromLatin1(symbol)},
                           {QStringLiteral("title"), localized(t)},
                           {QStringLiteral("detail"), localized(QString::fromUtf8(detail))},
                           {QStringLiteral("placeholder"), placeholder},
                           {QStringLiteral("width"), t == QLatin1String("Shortcut") ? 90 : 200}};
    };
    return {field("name", "textformat", "Search engine name", "Shown on the chip in the Quick Search tab.", example.name),
            field("templateUrl", "link", "Search URL", "Results page URL with %@ where your search text goes.",
                  example.templateUrl),
            field("shortcut", "textformat.abc", "Shortcut", "Letters and numbers, without spaces. Leave empty for none.",
                  example.shortcut)};
}

QVariantMap QuickSearchEditorModel::texts() const
{
    const auto t = [&](const char* s) { return localized(QString::fromUtf8(s)); };
    return {{QStringLiteral("intro"), t("Type in the island and press Return to open results in your browser. Add "
                                        "any website with a search results page.")},
            {QStringLiteral("howTo"), t("How to add a site")},
            {QStringLiteral("form"), t(editing() ? "Edit search engine" : "Add search engine")},
            {QStringLiteral("custom"), t("Custom search engines")},
            {QStringLiteral("examples"), t("Start from an example")},
            {QStringLiteral("builtIn"), t("Built-in")},
            {QStringLiteral("cancel"), t("Cancel")},
            {QStringLiteral("main"), t(editing() ? "Save" : "Add search engine")},
            {QStringLiteral("edit"), t("Edit")},
            {QStringLiteral("delete"), t("Delete")}};
}

void QuickSearchEditorModel::load(const QString& id, bool editing)
{
    const auto all = m_store.customEngines() + QuickSearchEngine::examples();
    for (const auto& e : all) {
        if (e.id != id)
            continue;
        m_name = e.name;
        m_template = e.templateUrl;
        m_shortcut = e.shortcut;
        m_editingID = editing ? std::optional(e.id) : std::nullopt;
        m_showValidation = false;
        Q_EMIT changed();
        return;
    }
}

void QuickSearchEditorModel::clearForm()
{
    m_name.clear();
    m_template.clear();
    m_shortcut.clear();
    m_editingID.reset();
    m_showValidation = false;
    Q_EMIT changed();
}

void QuickSearchEditorModel::save()
{
    const bool ok = m_editingID ? m_store.update(*m_editingID, m_name, m_template, m_shortcut)
                                : m_store.add(m_name, m_template, m_shortcut);
    if (ok) {
        clearForm();
        return;
    }
    m_showValidation = true;
    Q_EMIT changed();
}

void QuickSearchEditorModel::remove(const QString& id)
{
    m_store.remove(id);
    if (m_editingID == id)
        clearForm();
}

} // namespace tarvio

#include "features/tools/emojicatalog.h"

#include "platform/base/jsontext.h"

#include <QFile>
#include <QRegularExpression>

#include <unicode/uchar.h>
#include <unicode/unistr.h>

namespace tarvio {

namespace {

std::optional<QByteArray> readFile(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return std::nullopt;
    return f.readAll();
}

std::optional<QString> text(const nlohmann::json& o, const char* key)
{
    const auto it = o.find(key);
    if (it == o.end() || !it->is_string())
        return std::nullopt;
    return QString::fromStdString(it->get<std::string>());
}

} // namespace

const QList<EmojiCategory>& allEmojiCategories()
{
    static const QList<EmojiCategory> list{EmojiCategory::smileys, EmojiCategory::people,  EmojiCategory::nature,
                                           EmojiCategory::food,    EmojiCategory::activity, EmojiCategory::travel,
                                           EmojiCategory::objects, EmojiCategory::symbols, EmojiCategory::flags};
    return list;
}

QString rawValue(EmojiCategory category)
{
    switch (category) {
    case EmojiCategory::smileys: return QStringLiteral("smileys");
    case EmojiCategory::people: return QStringLiteral("people");
    case EmojiCategory::nature: return QStringLiteral("nature");
    case EmojiCategory::food: return QStringLiteral("food");
    case EmojiCategory::activity: return QStringLiteral("activity");
    case EmojiCategory::travel: return QStringLiteral("travel");
    case EmojiCategory::objects: return QStringLiteral("objects");
    case EmojiCategory::symbols: return QStringLiteral("symbols");
    case EmojiCategory::flags: return QStringLiteral("flags");
    }
    return {};
}

std::optional<EmojiCategory> emojiCategory(const QString& raw)
{
    for (EmojiCategory c : allEmojiCategories())
        if (rawValue(c) == raw)
            return c;
    return std::nullopt;
}

QString PaletteEmoji::glyphForTone(int tone) const { return variants.value(QString::number(tone), glyph); }

QString foldedForEmojiSearch(const QString& text)
{
    QString decomposed = text.normalized(QString::NormalizationForm_D);
    decomposed.removeIf([](QChar c) { return c.category() == QChar::Mark_NonSpacing; });
    icu::UnicodeString u(reinterpret_cast<const UChar*>(decomposed.utf16()), int32_t(decomposed.size()));
    u.foldCase(U_FOLD_CASE_DEFAULT);
    return QString(reinterpret_cast<const QChar*>(u.getBuffer()), u.length());
}

const QStringList& EmojiCatalog::supportedLanguages()
{
    static const QStringList codes{"en", "ru", "de", "fr",      "es", "pt-BR", "it", "uk", "tr", "ko",
                                   "ja", "zh-Hans", "nl", "pl", "id", "vi",    "ar", "hi", "sv", "th"};
    return codes;
}

QString EmojiCatalog::defaultDirectory()
{
    const QString resources = QStringLiteral(":/tarvio/Emoji");
    if (QFile::exists(resources + QStringLiteral("/catalog.json")))
        return resources;
    return QStringLiteral(TARVIO_INSTALL_DATA_DIR "/Emoji");
}

EmojiCatalog::EmojiCatalog(const QString& directory) : m_directory(directory)
{
    if (const auto bytes = readFile(directory + QStringLiteral("/catalog.json")))
        m_entries = decodeCatalog(*bytes).value_or(QList<PaletteEmoji>{});
}

std::optional<QList<PaletteEmoji>> EmojiCatalog::decodeCatalog(const QByteArray& json)
{
    const auto doc = jsontext::parse(std::string_view(json.constData(), size_t(json.size())));
    if (!doc || !doc->is_array())
        return std::nullopt;
    QList<PaletteEmoji> out;
    out.reserve(qsizetype(doc->size()));
    for (const auto& item : *doc) {
        if (!item.is_object())
            return std::nullopt;
        const auto id = text(item, "id");
        const auto glyph = text(item, "glyph");
        const auto name = text(item, "name");
        const auto raw = text(item, "category");
        const auto category = raw ? emojiCategory(*raw) : std::nullopt;
        const auto variants = item.find("variants");
        if (!id || !glyph || !name || !category || variants == item.end() || !variants->is_object())
            return std::nullopt;
        PaletteEmoji e{*id, *glyph, *name, *category, {}};
        for (auto it = variants->begin(); it != variants->end(); ++it) {
            if (!it->is_string())
                return std::nullopt;
            e.variants.insert(QString::fromStdString(it.key()), QString::fromStdString(it->get<std::string>()));
        }
        out.append(std::move(e));
    }
    return out;
}

std::optional<EmojiAnnotations> EmojiCatalog::decodeAnnotations(const QByteArray& json)
{
    const auto doc = jsontext::parse(std::string_view(json.constData(), size_t(json.size())));
    if (!doc || !doc->is_object())
        return std::nullopt;
    EmojiAnnotations out;
    for (auto it = doc->begin(); it != doc->end(); ++it) {
        if (!it->is_object())
            return std::nullopt;
        const auto name = text(*it, "name");
        const auto keywords = it->find("keywords");
        if (!name || keywords == it->end() || !keywords->is_array())
            return std::nullopt;
        EmojiAnnotation a{*name, {}};
        for (const auto& k : *keywords) {
            if (!k.is_string())
                return std::nullopt;
            a.keywords << QString::fromStdString(k.get<std::string>());
        }
        out.insert(QString::fromStdString(it.key()), std::move(a));
    }
    return out;
}

const EmojiAnnotations& EmojiCatalog::annotations(const QString& language)
{
    if (const auto it = m_tables.constFind(language); it != m_tables.constEnd())
        return *it;
    const QString file = supportedLanguages().contains(language) ? language : QStringLiteral("en");
    EmojiAnnotations table;
    if (const auto bytes = readFile(m_directory + QLatin1Char('/') + file + QStringLiteral(".json")))
        table = decodeAnnotations(*bytes).value_or(EmojiAnnotations{});
    return *m_tables.insert(language, std::move(table));
}

QString EmojiCatalog::name(const PaletteEmoji& emoji, const QString& language)
{
    const auto& table = annotations(language);
    const auto it = table.constFind(emoji.id);
    return it != table.constEnd() ? it->name : emoji.name;
}

const QStringList& EmojiCatalog::searchTexts(const QString& language)
{
    if (const auto it = m_searchTexts.constFind(language); it != m_searchTexts.constEnd())
        return *it;
    const EmojiAnnotations local = annotations(language);
    const EmojiAnnotations& english = annotations(QStringLiteral("en"));
    QStringList texts;
    texts.reserve(m_entries.size());
    for (const PaletteEmoji& e : m_entries) {
        const auto l = local.constFind(e.id);
        const auto en = english.constFind(e.id);
        const QStringList parts{e.glyph, e.name, l != local.constEnd() ? l->name : QString(),
                                l != local.constEnd() ? l->keywords.join(QLatin1Char(' ')) : QString(),
                                en != english.constEnd() ? en->keywords.join(QLatin1Char(' ')) : QString()};
        texts << foldedForEmojiSearch(parts.join(QLatin1Char(' ')));
    }
    return *m_searchTexts.insert(language, std::move(texts));
}

QList<PaletteEmoji> EmojiCatalog::search(const QString& query, EmojiCategory category, const QString& language)
{
    const QString trimmed = query.trimmed();
    QList<PaletteEmoji> out;
    if (trimmed.isEmpty()) {
        for (const PaletteEmoji& e : m_entries)
            if (e.category == category)
                out << e;
        return out;
    }
    const QStringList terms = foldedForEmojiSearch(trimmed).split(QRegularExpression(QStringLiteral("\\s+")),
                                                                   Qt::SkipEmptyParts);
    const QStringList& texts = searchTexts(language);
    for (qsizetype i = 0; i < m_entries.size(); ++i) {
        const PaletteEmoji& e = m_entries[i];
        const bool all = std::all_of(terms.begin(), terms.end(), [&](const QString& t) { return texts[i].contains(t); });
        if (all || trimmed == e.glyph || std::find(e.variants.begin(), e.variants.end(), trimmed) != e.variants.end())
            out << e;
    }
    return out;
}

} // namespace tarvio

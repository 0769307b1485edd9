#pragma once

#include <QHash>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>
#include <optional>

namespace tarvio {

enum class EmojiCategory { smileys, people, nature, food, activity, travel, objects, symbols, flags };

const QList<EmojiCategory>& allEmojiCategories();
QString rawValue(EmojiCategory category);
std::optional<EmojiCategory> emojiCategory(const QString& raw);

struct PaletteEmoji {
    QString id; // hexcode; the key of the annotation tables
    QString glyph;
    QString name;
    EmojiCategory category = EmojiCategory::smileys;
    QMap<QString, QString> variants; // "1" to "5": the toned glyph

    bool operator==(const PaletteEmoji&) const = default;
    // The variant of the tone, else the plain glyph.
    QString glyphForTone(int tone) const;
};

struct EmojiAnnotation {
    QString name;
    QStringList keywords;
    bool operator==(const EmojiAnnotation&) const = default;
};

using EmojiAnnotations = QHash<QString, EmojiAnnotation>;

// Case folded and without diacritics (full-width letters stay as they are).
QString foldedForEmojiSearch(const QString& text);

// The emoji palette's catalogue: catalog.json and one annotation file per
// interface language in one folder, each decoded all or nothing, once.
class EmojiCatalog {
public:
    static const QStringList& supportedLanguages();
    // The resources' folder; else the installed one.
    static QString defaultDirectory();

    explicit EmojiCatalog(const QString& directory = defaultDirectory());

    const QList<PaletteEmoji>& entries() const { return m_entries; }
    // A blank query lists the category; any other finds, across all
    // categories, the entries whose texts hold every term.
    QList<PaletteEmoji> search(const QString& query, EmojiCategory category, const QString& language);
    QString name(const PaletteEmoji& emoji, const QString& language);
    const EmojiAnnotations& annotations(const QString& language);

    static std::optional<QList<PaletteEmoji>> decodeCatalog(const QByteArray& json);
    static std::optional<EmojiAnnotations> decodeAnnotations(const QByteArray& json);

private:
    const QStringList& searchTexts(const QString& language);

    QString m_directory;
    QList<PaletteEmoji> m_entries;
    QHash<QString, EmojiAnnotations> m_tables;
    // Folded search texts per language: the entries never change.
    QHash<QString, QStringList> m_searchTexts;
};

} // namespace tarvio

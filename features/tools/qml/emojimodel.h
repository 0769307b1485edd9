#pragma once

#include "features/tools/emojicatalog.h"
#include "model/islandcontext.h"
#include "ui/qmlinstance.h"

#include <QAbstractListModel>
#include <QVariantList>
#include <QtQml/qqml.h>
#include <functional>
#include <memory>

namespace tarvio {

class Defaults;
class TextInsertionService;

// The emoji palette: the query, the category, the tone picker and the grid's
// rows (glyph in the effective tone, name in the interface language).
class EmojiModel : public QAbstractListModel {
    Q_OBJECT
    Q_PROPERTY(QString query READ query WRITE setQuery NOTIFY changed)
    Q_PROPERTY(int category READ category NOTIFY changed)
    Q_PROPERTY(bool tonePickerOpen READ tonePickerOpen NOTIFY changed)
    Q_PROPERTY(int tone READ tone NOTIFY changed)
    Q_PROPERTY(QString toneSample READ toneSample NOTIFY changed)
    Q_PROPERTY(QVariantList tones READ tones NOTIFY changed)
    Q_PROPERTY(QVariantList categories READ categories NOTIFY changed)
    Q_PROPERTY(QString emptyText READ emptyText NOTIFY changed)
    Q_PROPERTY(QVariantMap texts READ texts NOTIFY changed)
    Q_PROPERTY(bool loading READ loading NOTIFY changed)

public:
    static inline const QString toneKey = QStringLiteral("tarvio.emoji.skinTone");
    enum Role { GlyphRole = Qt::UserRole + 1, NameRole };

    // The catalogue is read on the thread pool the first time the palette
    // is shown; until it is in, the palette lists nothing.
    EmojiModel(IslandContext& island, Defaults& defaults, std::function<std::unique_ptr<EmojiCatalog>()> makeCatalog,
               TextInsertionService* insertion, std::function<void(const QString&)> copyText,
               QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    QString query() const { return m_query; }
    void setQuery(const QString& text);
    int category() const { return int(m_category); }
    bool tonePickerOpen() const { return m_pickerOpen; }
    // The stored tone, held to 0..5.
    int tone() const;
    QString toneSample() const { return hand(tone()); }
    // [{tone, sample, selected, label}] for 0..5.
    QVariantList tones() const;
    // [{symbol, title, selected}] in catalogue order.
    QVariantList categories() const;
    QString emptyText() const;
    QVariantMap texts() const;
    bool loading() const { return !m_catalog; }

    static QString hand(int tone);

    Q_INVOKABLE void reset();
    Q_INVOKABLE void insert(int row);
    Q_INVOKABLE void copy(int row);
    Q_INVOKABLE void openTonePicker();
    Q_INVOKABLE void chooseTone(int tone);
    Q_INVOKABLE void chooseCategory(int category);
    Q_INVOKABLE void clearQuery() { setQuery(QString()); }

    // Reads the catalogue at once when it is not in yet.
    EmojiCatalog& catalog();

Q_SIGNALS:
    void changed();

private:
    QString language() const;
    QString localized(const char* english) const;
    void refresh();
    void startLoading();
    QString glyph(int row) const;

    IslandContext& m_island;
    Defaults& m_defaults;
    std::function<std::unique_ptr<EmojiCatalog>()> m_makeCatalog;
    std::unique_ptr<EmojiCatalog> m_catalog;
    TextInsertionService* m_insertion;
    std::function<void(const QString&)> m_copyText;
    IslandContext::SettingsWatch m_settingsWatch;
    QString m_query;
    EmojiCategory m_category = EmojiCategory::smileys;
    bool m_pickerOpen = false;
    bool m_loadStarted = false;
    QList<PaletteEmoji> m_rows;
};

struct EmojiModelSingleton : QmlSingleton<EmojiModel> {
    Q_GADGET
    QML_FOREIGN(tarvio::EmojiModel)
    QML_NAMED_ELEMENT(EmojiModel)
    QML_SINGLETON
};

} // namespace tarvio

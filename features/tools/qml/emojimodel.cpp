#include "features/tools/qml/emojimodel.h"

#include "features/tools/textinsertion.h"
#include "model/localizer.h"
#include "model/tarviosettings.h"
#include "platform/defaults.h"

#include <QCoreApplication>
#include <QPointer>
#include <QThreadPool>
#include <algorithm>
#include <memory>

namespace tarvio {

namespace {
struct CategoryLook {
    const char* symbol;
    const char* title;
};
constexpr CategoryLook looks[] = {{"face.smiling", "Smileys"}, {"hand.raised", "People"}, {"leaf", "Nature"},
                                  {"fork.knife", "Food"},      {"soccerball", "Activity"}, {"car", "Travel"},
                                  {"lightbulb", "Objects"},    {"heart", "Symbols"},       {"flag", "Flags"}};
} // namespace

EmojiModel::EmojiModel(IslandContext& island, Defaults& defaults,
                       std::function<std::unique_ptr<EmojiCatalog>()> makeCatalog, TextInsertionService* insertion,
                       std::function<void(const QString&)> copyText, QObject* parent)
    : QAbstractListModel(parent), m_island(island), m_defaults(defaults), m_makeCatalog(std::move(makeCatalog)),
      m_insertion(insertion), m_copyText(std::move(copyText))
{
    m_settingsWatch = island.watchSettings([this](const TarvioSettings& old) {
        if (old.language != m_island.settings().language)
            refresh();
    });
}

EmojiCatalog& EmojiModel::catalog()
{
    if (!m_catalog)
        m_catalog = m_makeCatalog ? m_makeCatalog() : std::make_unique<EmojiCatalog>();
    return *m_catalog;
}

QString EmojiModel::language() const { return Localizer::resolvedLanguage(m_island.settings().language); }

QString EmojiModel::localized(const char* english) const
{
    return Localizer::translate(QString::fromUtf8(english), m_island.settings().language);
}

int EmojiModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : int(m_rows.size()); }

QString EmojiModel::glyph(int row) const
{
    return row >= 0 && row < m_rows.size() ? m_rows[row].glyphForTone(tone()) : QString();
}

QVariant EmojiModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= m_rows.size())
        return {};
    if (role == GlyphRole)
        return glyph(index.row());
    if (role == NameRole)
        return const_cast<EmojiModel*>(this)->catalog().name(m_rows[index.row()], language());
    return {};
}

QHash<int, QByteArray> EmojiModel::roleNames() const { return {{GlyphRole, "glyph"}, {NameRole, "name"}}; }

void EmojiModel::startLoading()
{
    if (m_catalog || m_loadStarted)
        return;
    m_loadStarted = true;
    // Reading and indexing the whole catalogue takes a while: the palette's
    // bars show meanwhile, and the grid fills once it is in.
    QPointer<EmojiModel> self(this);
    QThreadPool::globalInstance()->start([self, make = m_makeCatalog] {
        auto made = std::make_shared<std::unique_ptr<EmojiCatalog>>(make ? make() : std::make_unique<EmojiCatalog>());
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [self, made] {
                if (!self || self->m_catalog)
                    return;
                self->m_catalog = std::move(*made);
                self->refresh();
            },
            Qt::QueuedConnection);
    });
}

void EmojiModel::refresh()
{
    if (!m_catalog) {
        startLoading();
        Q_EMIT changed();
        return;
    }
    beginResetModel();
    m_rows = catalog().search(m_query, m_category, language());
    endResetModel();
    Q_EMIT changed();
}

void EmojiModel::setQuery(const QString& text)
{
    if (text == m_query)
        return;
    m_query = text;
    refresh();
}

int EmojiModel::tone() const
{
    return int(std::clamp<qint64>(m_defaults.integerValue(toneKey).value_or(0), 0, 5));
}

QString EmojiModel::hand(int tone)
{
    const char32_t raisedHand = 0x270B;
    QString out = QString::fromUcs4(&raisedHand, 1);
    if (tone >= 1 && tone <= 5) {
        const char32_t modifier = 0x1F3FA + char32_t(tone);
        out += QString::fromUcs4(&modifier, 1);
    }
    return out;
}

QVariantList EmojiModel::tones() const
{
    QVariantList out;
    for (int t = 0; t <= 5; ++t)
        out << QVariantMap{{QStringLiteral("tone"), t},
                           {QStringLiteral("sample"), hand(t)},
                           {QStringLiteral("selected"), t == tone()},
                           {QStringLiteral("label"), localized("Skin tone") + QLatin1Char(' ') + QString::number(t)}};
    return out;
}

QVariantList EmojiModel::categories() const
{
    QVariantList out;
    for (EmojiCategory c : allEmojiCategories()) {
        const CategoryLook& look = looks[int(c)];
        out << QVariantMap{{QStringLiteral("symbol"), QString::fromLatin1(look.symbol)},
                           {QStringLiteral("title"), localized(look.title)},
                           {QStringLiteral("selected"), c == m_category}};
    }
    return out;
}

QString EmojiModel::emptyText() const
{
    if (!m_rows.isEmpty() || !m_catalog)
        return {};
    return const_cast<EmojiModel*>(this)->catalog().entries().isEmpty() ? localized("Emoji catalog could not be loaded.")
                                                                          : localized("No emoji found");
}

QVariantMap EmojiModel::texts() const
{
    return {{QStringLiteral("placeholder"), localized("Search emoji")},
            {QStringLiteral("clear"), localized("Clear search")},
            {QStringLiteral("toneTip"), localized("Skin tone")},
            {QStringLiteral("toneLabel"), localized("Choose skin tone")},
            {QStringLiteral("copy"), localized("Copy")}};
}

void EmojiModel::reset()
{
    m_query.clear();
    m_category = EmojiCategory::smileys;
    m_pickerOpen = false;
    refresh();
}

void EmojiModel::insert(int row)
{
    const QString g = glyph(row);
    if (!g.isEmpty() && m_insertion)
        m_insertion->insert(g);
}

void EmojiModel::copy(int row)
{
    const QString g = glyph(row);
    if (!g.isEmpty() && m_copyText)
        m_copyText(g);
}

void EmojiModel::openTonePicker()
{
    m_pickerOpen = true;
    Q_EMIT changed();
}

void EmojiModel::chooseTone(int t)
{
    m_defaults.setInteger(toneKey, t);
    m_pickerOpen = false;
    if (!m_rows.isEmpty())
        Q_EMIT dataChanged(index(0), index(int(m_rows.size()) - 1), {GlyphRole});
    Q_EMIT changed();
}

void EmojiModel::chooseCategory(int category)
{
    if (category < 0 || category >= allEmojiCategories().size())
        return;
    m_category = allEmojiCategories()[category];
    m_query.clear();
    m_pickerOpen = false;
    refresh();
}

} // namespace tarvio

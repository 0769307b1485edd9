#include "settings/pages/notch/homepage.h"

#include "features/info/weather.h"
#include "island/state/appmodel.h"
#include "model/homewidgetgrid.h"
#include "model/localizer.h"

#include <QVariantMap>
#include <algorithm>
#include <cmath>

namespace tarvio {

namespace homepage {

std::optional<HomeWidget> repairedSelection(std::optional<HomeWidget> selected, const QList<HomeWidget>& cards)
{
    if (!selected || cards.contains(*selected))
        return selected;
    return cards.isEmpty() ? std::nullopt : std::optional(cards.front());
}

qint64 unitsOf(double points, double unit)
{
    // Halves away from zero, as every value text rounds.
    return std::max<qint64>(1, std::llround(points / unit));
}

} // namespace homepage

HomePageModel::HomePageModel(AppModel& model, HomeWeather* weather, QObject* parent)
    : QObject(parent)
    , m_model(model)
    , m_weather(weather)
    , m_cards(model.homeWidgets())
{
    connect(&m_model, &AppModel::settingsChanged, this, &HomePageModel::cardsChanged);
    if (m_weather)
        connect(m_weather, &HomeWeather::changed, this, &HomePageModel::weatherChanged);
    connect(&m_model, &AppModel::settingsChanged, this, [this] {
        // The current weather's words follow the language.
        Q_EMIT weatherChanged();
    });
}

void HomePageModel::cardsChanged()
{
    const QList<HomeWidget> cards = m_model.homeWidgets();
    if (cards != m_cards) {
        m_cards = cards;
        if (m_shown)
            m_selected = homepage::repairedSelection(m_selected, cards);
    }
    Q_EMIT changed();
}

void HomePageModel::setShown(bool shown)
{
    m_shown = shown;
    m_cards = m_model.homeWidgets();
    if (shown && !m_selected && !m_cards.isEmpty())
        m_selected = m_cards.front();
    Q_EMIT changed();
}

QVariantList HomePageModel::previewCards() const
{
    QList<HomeWidgetSize> sizes;
    for (HomeWidget card : m_cards)
        sizes << m_model.widgetSize(card).constrained(card, homepage::previewColumns);
    const auto placed = HomeWidgetGridGeometry::placements(sizes, homepage::previewColumns, homepage::previewWidth,
                                                           homepage::previewCellHeight, homepage::previewSpacing);
    QVariantList out;
    for (qsizetype i = 0; i < m_cards.size() && i < placed.frames.size(); ++i) {
        const HomeWidget card = m_cards[i];
        const QRectF f = placed.frames[i];
        out << QVariantMap{{QStringLiteral("raw"), rawValue(card)},   {QStringLiteral("title"), title(card)},
                           {QStringLiteral("symbol"), symbolName(card)}, {QStringLiteral("x"), f.x()},
                           {QStringLiteral("y"), f.y()},             {QStringLiteral("width"), f.width()},
                           {QStringLiteral("height"), f.height()},   {QStringLiteral("selected"), m_selected == card}};
    }
    return out;
}

double HomePageModel::previewHeight() const
{
    QList<HomeWidgetSize> sizes;
    for (HomeWidget card : m_cards)
        sizes << m_model.widgetSize(card).constrained(card, homepage::previewColumns);
    return HomeWidgetGridGeometry::placements(sizes, homepage::previewColumns, homepage::previewWidth,
                                              homepage::previewCellHeight, homepage::previewSpacing)
        .height;
}

bool HomePageModel::hasSelection() const { return m_selected && m_cards.contains(*m_selected); }

QString HomePageModel::slotsText() const
{
    return QStringLiteral("%1/%2").arg(m_cards.size()).arg(homepage::capacity);
}

QString HomePageModel::panelText() const
{
    const TarvioSettings& s = m_model.settings();
    return QStringLiteral("%1×%2").arg(qint64(s.panelWidth)).arg(qint64(s.panelHeight));
}

QString HomePageModel::columnsSelection() const { return QString::number(qint64(m_model.settings().homeColumns)); }

double HomePageModel::widthUnit() const { return std::max(m_model.settings().homeCardWidth, 1.0); }
double HomePageModel::heightUnit() const { return std::max(m_model.settings().homeCardHeight, 1.0); }
double HomePageModel::widthMaximum() const { return widthUnit() * double(m_model.homeColumnCount()); }
double HomePageModel::heightMaximum() const { return heightUnit() * double(homepage::maximumRows); }

double HomePageModel::cardWidth() const
{
    return hasSelection() ? double(m_model.widgetSize(*m_selected).columns) * widthUnit() : widthUnit();
}

double HomePageModel::cardHeight() const
{
    return hasSelection() ? double(m_model.widgetSize(*m_selected).rows) * heightUnit() : heightUnit();
}

void HomePageModel::setCardWidth(double points)
{
    if (!hasSelection())
        return;
    const qint64 columns = homepage::unitsOf(points, widthUnit());
    m_model.resizeWidget(*m_selected, int(columns - m_model.widgetSize(*m_selected).columns), 0);
}

void HomePageModel::setCardHeight(double points)
{
    if (!hasSelection())
        return;
    const qint64 rows = homepage::unitsOf(points, heightUnit());
    m_model.resizeWidget(*m_selected, 0, int(rows - m_model.widgetSize(*m_selected).rows));
}

void HomePageModel::removeSelected()
{
    if (!hasSelection())
        return;
    m_model.setWidget(*m_selected, false);
    const QList<HomeWidget> cards = m_model.homeWidgets();
    m_cards = cards;
    m_selected = cards.isEmpty() ? std::nullopt : std::optional(cards.front());
    Q_EMIT changed();
}

QVariantList HomePageModel::addableCards() const
{
    QVariantList out;
    for (HomeWidget card : allHomeWidgets())
        if (!m_cards.contains(card))
            out << QVariantMap{{QStringLiteral("raw"), rawValue(card)},
                               {QStringLiteral("title"), title(card)},
                               {QStringLiteral("detail"), detail(card)},
                               {QStringLiteral("symbol"), symbolName(card)}};
    return out;
}

bool HomePageModel::canAdd() const { return m_cards.size() < homepage::capacity; }

void HomePageModel::select(const QString& raw)
{
    if (const auto card = homeWidgetFromRawValue(raw)) {
        m_selected = card;
        Q_EMIT changed();
    }
}

void HomePageModel::drop(const QString& text, const QString& target)
{
    // The model ignores text it does not list and a card dropped on itself.
    m_model.moveWidget(text, target);
}

void HomePageModel::add(const QString& raw)
{
    if (const auto card = homeWidgetFromRawValue(raw))
        m_model.setWidget(*card, true);
}

void HomePageModel::setColumns(const QString& value)
{
    bool ok = false;
    const double columns = value.toDouble(&ok);
    m_model.updateSettings([&](TarvioSettings& s) { s.homeColumns = ok ? columns : 3; });
}

void HomePageModel::arrangeInNotch()
{
    if (m_model.onArrangeHome)
        m_model.onArrangeHome();
}

QString HomePageModel::city() const { return m_weather ? m_weather->cityOverride() : QString(); }

void HomePageModel::setCity(const QString& city)
{
    // Every keystroke, untrimmed: the service waits for the typing to stop.
    if (m_weather)
        m_weather->setCityOverride(city);
}

QString HomePageModel::temperatureUnit() const
{
    return m_weather ? weather::unitName(m_weather->temperatureUnit()) : QStringLiteral("celsius");
}

void HomePageModel::setTemperatureUnit(const QString& unit)
{
    if (m_weather)
        m_weather->setTemperatureUnit(weather::unitFromName(unit));
}

QString HomePageModel::weatherSymbol() const { return m_weather ? m_weather->symbol() : QStringLiteral("cloud.fill"); }

QString HomePageModel::weatherDetail() const
{
    if (!m_weather)
        return {};
    if (const auto city = m_weather->resolvedCity())
        return *city;
    return Localizer::translate(m_weather->summary(), m_model.settings().language);
}

QString HomePageModel::temperatureText() const { return m_weather ? m_weather->temperatureText() : QString(); }

} // namespace tarvio

#pragma once

#include "model/homewidget.h"

#include <QObject>
#include <QVariantList>
#include <optional>

namespace tarvio {

class AppModel;
class HomeWeather;

// The Home page's rules.
namespace homepage {
inline constexpr int capacity = 12;
inline constexpr qint64 previewColumns = 3;
inline constexpr double previewCellHeight = 62;
inline constexpr double previewSpacing = 8;
inline constexpr double previewWidth = 340;
inline constexpr qint64 maximumRows = 4;

// The selection after the card list changed: kept while listed, else the
// first card (none for an empty grid). With nothing selected it stays so.
std::optional<HomeWidget> repairedSelection(std::optional<HomeWidget> selected, const QList<HomeWidget>& cards);
// A slider value in points as a whole number of units, at least 1.
qint64 unitsOf(double points, double unit);
} // namespace homepage

// The Home page: the preview grid and its selection, the selected card's
// size, the column choice, the cards to add and the weather rows.
class HomePageModel : public QObject {
    Q_OBJECT
    // {raw, title, symbol, x, y, width, height, selected}; titles English.
    Q_PROPERTY(QVariantList previewCards READ previewCards NOTIFY changed)
    Q_PROPERTY(double previewHeight READ previewHeight NOTIFY changed)
    Q_PROPERTY(QString selected READ selectedRaw NOTIFY changed)
    Q_PROPERTY(bool hasSelection READ hasSelection NOTIFY changed)
    Q_PROPERTY(QString slotsText READ slotsText NOTIFY changed)
    Q_PROPERTY(QString panelText READ panelText NOTIFY changed)
    Q_PROPERTY(QString columnsSelection READ columnsSelection NOTIFY changed)
    // The selected card's size rows, in points.
    Q_PROPERTY(double cardWidth READ cardWidth NOTIFY changed)
    Q_PROPERTY(double widthUnit READ widthUnit NOTIFY changed)
    Q_PROPERTY(double widthMaximum READ widthMaximum NOTIFY changed)
    Q_PROPERTY(double cardHeight READ cardHeight NOTIFY changed)
    Q_PROPERTY(double heightUnit READ heightUnit NOTIFY changed)
    Q_PROPERTY(double heightMaximum READ heightMaximum NOTIFY changed)
    // {raw, title, detail, symbol}; English.
    Q_PROPERTY(QVariantList addableCards READ addableCards NOTIFY changed)
    Q_PROPERTY(bool canAdd READ canAdd NOTIFY changed)
    // The weather rows; `hasWeather` false without the service.
    Q_PROPERTY(bool hasWeather READ hasWeather CONSTANT)
    Q_PROPERTY(QString city READ city WRITE setCity NOTIFY weatherChanged)
    Q_PROPERTY(QString temperatureUnit READ temperatureUnit WRITE setTemperatureUnit NOTIFY weatherChanged)
    Q_PROPERTY(QString weatherSymbol READ weatherSymbol NOTIFY weatherChanged)
    Q_PROPERTY(QString weatherDetail READ weatherDetail NOTIFY weatherChanged) // translated
    Q_PROPERTY(QString temperatureText READ temperatureText NOTIFY weatherChanged)
public:
    // `weather` may be null.
    HomePageModel(AppModel& model, HomeWeather* weather, QObject* parent = nullptr);

    QVariantList previewCards() const;
    double previewHeight() const;
    std::optional<HomeWidget> selected() const { return m_selected; }
    QString selectedRaw() const { return m_selected ? rawValue(*m_selected) : QString(); }
    bool hasSelection() const;
    QString slotsText() const;
    QString panelText() const;
    QString columnsSelection() const;
    double cardWidth() const;
    double widthUnit() const;
    double widthMaximum() const;
    double cardHeight() const;
    double heightUnit() const;
    double heightMaximum() const;
    QVariantList addableCards() const;
    bool canAdd() const;

    bool hasWeather() const { return m_weather != nullptr; }
    QString city() const;
    void setCity(const QString& city);
    QString temperatureUnit() const;
    void setTemperatureUnit(const QString& unit);
    QString weatherSymbol() const;
    QString weatherDetail() const;
    QString temperatureText() const;

    // The page came on screen or left it: only while shown does a card
    // leaving the grid move the selection.
    Q_INVOKABLE void setShown(bool shown);
    Q_INVOKABLE void select(const QString& raw);
    // A string dropped on a card: the dragged card moves before it.
    Q_INVOKABLE void drop(const QString& text, const QString& target);
    Q_INVOKABLE void setCardWidth(double points);
    Q_INVOKABLE void setCardHeight(double points);
    Q_INVOKABLE void removeSelected();
    Q_INVOKABLE void add(const QString& raw);
    Q_INVOKABLE void setColumns(const QString& value);
    Q_INVOKABLE void arrangeInNotch();

Q_SIGNALS:
    void changed();
    void weatherChanged();

private:
    void cardsChanged();

    AppModel& m_model;
    HomeWeather* m_weather;
    std::optional<HomeWidget> m_selected;
    QList<HomeWidget> m_cards;
    bool m_shown = false;
};

} // namespace tarvio

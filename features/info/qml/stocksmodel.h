#pragma once

#include "features/info/stocks.h"
#include "model/islandcontext.h"
#include "model/keyedlistmodel.h"
#include "ui/qmlinstance.h"

#include <QObject>
#include <QPointer>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqml.h>
#include <functional>

namespace tarvio {

class StockService;

// One row of the Stocks tab, as it shows.
struct StockRow {
    QString symbol;
    QString name;       // data
    QString badge;      // the symbol's first character
    bool hasQuote = false;
    QString price;      // "101.50 USD"
    QString change;     // "+1.50%"
    bool up = true;
    QVariantList line;  // the sparkline's points in its 60 × 28 frame
    bool first = false; // no move up
    bool operator==(const StockRow&) const = default;
};

// What the Stocks tab and the Stocks settings page show of the watchlist,
// in the settings' language, and what their buttons do. Main thread.
class StocksModel final : public QObject {
    Q_OBJECT
    Q_PROPERTY(QObject* rows READ rows CONSTANT)
    Q_PROPERTY(bool empty READ empty NOTIFY changed)
    Q_PROPERTY(QString errorText READ errorText NOTIFY changed)
    Q_PROPERTY(QString footer READ footer NOTIFY changed)
    Q_PROPERTY(bool tabShown READ tabShown NOTIFY changed)

public:
    static constexpr double lineWidth = 60, lineHeight = 28;

    StocksModel(IslandContext& island, StockService& stocks, std::function<void(const QString& page)> openSettingsPage,
                QObject* parent = nullptr);

    QObject* rows() { return &m_rows; }
    const QList<StockRow>& rowList() const { return m_rows.items(); }
    bool empty() const;
    QString errorText() const;
    QString footer() const;
    bool tabShown() const;
    StockService& service() { return m_stocks; }

    Q_INVOKABLE QString translate(const QString& english) const;
    // A view came on screen.
    Q_INVOKABLE void appeared();
    Q_INVOKABLE void openSettings();
    Q_INVOKABLE void setTabShown(bool shown);
    Q_INVOKABLE void moveUp(const QString& symbol);
    Q_INVOKABLE void remove(const QString& symbol);
    // The threshold field's text for an entry's "above" or "below".
    Q_INVOKABLE QString thresholdText(const QString& symbol, bool above) const;
    // Commits a field's text: {invalid, draft}; a valid text is stored.
    Q_INVOKABLE QVariantMap commitThreshold(const QString& symbol, bool above, const QString& draft);

    // The rows for the service's state now.
    static QList<StockRow> rowsFor(const StockService& stocks, const QLocale& locale);

Q_SIGNALS:
    void changed();

private:
    void update();

    IslandContext& m_island;
    StockService& m_stocks;
    std::function<void(const QString&)> m_openSettingsPage;
    IslandContext::SettingsWatch m_watch;
    KeyedListModel<StockRow, QString> m_rows;
};

// The settings page's own state: the ticker being typed and its add. It
// lives as long as the page; an add it started still completes after.
class StocksPage : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString ticker READ ticker WRITE setTicker NOTIFY changed)
    Q_PROPERTY(bool adding READ adding NOTIFY changed)
    Q_PROPERTY(QString error READ error NOTIFY changed) // translated
    Q_PROPERTY(bool canAdd READ canAdd NOTIFY changed)

public:
    explicit StocksPage(QObject* parent = nullptr);

    QString ticker() const { return m_ticker; }
    void setTicker(const QString& ticker);
    bool adding() const { return m_adding; }
    QString error() const;
    // Not while adding; a field of spaces may still be tried.
    bool canAdd() const { return !m_adding && !m_ticker.isEmpty(); }
    Q_INVOKABLE void add();

    // Tests give the model; QML takes the published one.
    void setModel(StocksModel* model) { m_model = model; }

Q_SIGNALS:
    void changed();

private:
    StocksModel* model() const;

    QPointer<StocksModel> m_model;
    QString m_ticker;
    bool m_adding = false;
    QString m_error;
};

// The model as the Stocks singleton of Tarvio.Info.
struct StocksSingleton : QmlSingleton<StocksModel> {
    Q_GADGET
    QML_FOREIGN(tarvio::StocksModel)
    QML_NAMED_ELEMENT(Stocks)
    QML_SINGLETON
};

} // namespace tarvio

#pragma once

#include "model/islandcontext.h"
#include "ui/qmlinstance.h"

#include <QObject>
#include <QVariantMap>
#include <QtQml/qqml.h>
#include <functional>

namespace tarvio {

class HomeCalendar;
class HomeWeather;

// What the calendar and weather cards show, in the settings' language
// (event titles stay as they are), and what their clicks run. Main thread.
class InfoCardsModel final : public QObject {
    Q_OBJECT
    // {hasEvent, title, time, symbol, caption, heading}
    Q_PROPERTY(QVariantMap calendar READ calendar NOTIFY changed)
    // {symbol, temperature, summary, accessibleName}
    Q_PROPERTY(QVariantMap weather READ weather NOTIFY changed)

public:
    // Any may be null.
    struct Services {
        HomeCalendar* calendar = nullptr;
        HomeWeather* weather = nullptr;
        std::function<void()> openCalendar;
    };

    InfoCardsModel(IslandContext& island, Services services, QObject* parent = nullptr);

    QVariantMap calendar() const;
    QVariantMap weather() const;

    // The home tab came on screen: both cards read their sources again,
    // without asking for anything.
    Q_INVOKABLE void homeAppeared();
    Q_INVOKABLE void calendarClicked();
    // Refreshes at once, and may ask for the location.
    Q_INVOKABLE void weatherCardClicked();

    void refreshCalendar();
    // Tells the views when the calendar's latest answer changed the card.
    void followCalendar();

Q_SIGNALS:
    void changed();

private:
    QString translate(const QString& english) const;
    void refreshWeather(bool requestPermission);

    IslandContext& m_island;
    Services m_services;
    IslandContext::SettingsWatch m_watch;
    QVariantMap m_shownCalendar;
};

// The cards' model as the InfoCards singleton of Tarvio.Info.
struct InfoCardsSingleton : QmlSingleton<InfoCardsModel> {
    Q_GADGET
    QML_FOREIGN(tarvio::InfoCardsModel)
    QML_NAMED_ELEMENT(InfoCards)
    QML_SINGLETON
};

} // namespace tarvio

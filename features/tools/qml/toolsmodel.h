#pragma once

#include "model/islandcontext.h"
#include "ui/qmlinstance.h"

#include <QObject>
#include <QVariantMap>
#include <QtQml/qqml.h>

namespace tarvio {

class Clock;
class Stopwatch;

// The tools' view-model: the stopwatch card's texts and the stopwatch's
// card and header controls. Main thread.
class ToolsModel : public QObject {
    Q_OBJECT

public:
    ToolsModel(Clock& clock, IslandContext& island, Stopwatch& stopwatch, QObject* parent = nullptr);

    // {time, running, toggleTitle, reset} of the stopwatch now; the card
    // asks again every tenth of a second while it runs.
    Q_INVOKABLE QVariantMap stopwatchCard() const;
    Q_INVOKABLE void stopwatchCardClicked();
    Q_INVOKABLE void stopwatchCardReset();
    // The header's stopwatch control: a click starts or pauses, a long
    // press resets, and the click that ends a long press does nothing.
    Q_INVOKABLE void stopwatchControlClicked();
    Q_INVOKABLE void stopwatchControlLongPressed();
    bool stopwatchLongPress() const { return m_longPress; }

Q_SIGNALS:
    void changed();

private:
    QString tr(const QString& english) const;

    Clock& m_clock;
    IslandContext& m_island;
    Stopwatch& m_stopwatch;
    IslandContext::SettingsWatch m_settingsWatch;
    bool m_longPress = false;
};

// The tools' view-model as the ToolsModel singleton of Tarvio.Tools.
struct ToolsModelSingleton : QmlSingleton<ToolsModel> {
    Q_GADGET
    QML_FOREIGN(tarvio::ToolsModel)
    QML_NAMED_ELEMENT(ToolsModel)
    QML_SINGLETON
};

} // namespace tarvio

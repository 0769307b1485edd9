#pragma once

#include "model/islandtab.h"
#include "platform/screens.h"

#include <QObject>
#include <QVariantList>

namespace tarvio {

class AppModel;

// The Behavior page's value texts: English keys where a word stands for
// the value ("Instant", "Never"), translated by the caller.
QString collapseDelayText(double seconds);
QString idleTimeoutText(double seconds);
// {title, value}: "Previous tab" first, then the visible tabs but Settings.
// Titles are English keys.
QVariantList defaultTabOptions(const QList<IslandTab>& visibleTabs);
// {title, value}: "Automatic" (0) first, then the screens in their order,
// titled with their own names.
QVariantList displayOptions(const std::vector<ScreenInfo>& screens);

// The Behavior page's lists, rebuilt when the tabs or the screens change.
class BehaviorPageModel : public QObject {
    Q_OBJECT
    Q_PROPERTY(QVariantList defaultTabOptions READ defaultTabOptions NOTIFY optionsChanged)
    Q_PROPERTY(QVariantList displayOptions READ displayOptions NOTIFY optionsChanged)
public:
    // `screens` may be null: only "Automatic" is offered.
    BehaviorPageModel(AppModel& model, Screens* screens, QObject* parent = nullptr);

    QVariantList defaultTabOptions() const;
    QVariantList displayOptions() const;
    // Translated.
    Q_INVOKABLE QString collapseDelay(double seconds) const;
    Q_INVOKABLE QString idleTimeout(double seconds) const;
    // The display list may change without a settings change.
    Q_INVOKABLE void refresh() { Q_EMIT optionsChanged(); }

Q_SIGNALS:
    void optionsChanged();

private:
    QString translate(const QString& english) const;

    AppModel& m_model;
    Screens* m_screens;
};

} // namespace tarvio

#pragma once

#include "features/info/activity.h"
#include "model/islandcontext.h"
#include "ui/qmlinstance.h"

#include <QLocale>
#include <QObject>
#include <QVariantList>
#include <QtQml/qqml.h>

namespace tarvio {

struct ExtraPreferences;

namespace activityview {

struct Ring {
    QString title;  // English key
    QString symbol;
    QString color;  // a system colour name
    QString value;  // "2,500", "1 kpt", "60 min"
    double progress = 0; // 0 to 1
    bool operator==(const Ring&) const = default;
};
// Typing, movement and focus, in that order.
QList<Ring> rings(const ActivityDay& day, const ExtraPreferences& extra, const QLocale& locale);

struct AppRow {
    QString name; // data
    QString minutes;
    bool operator==(const AppRow&) const = default;
};
// The five applications used longest, longest first.
QList<AppRow> topApplications(const ActivityDay& day);

} // namespace activityview

// What the activity dashboard shows of today, in the settings' language.
class ActivityModel final : public QObject {
    Q_OBJECT
    // [{title, symbol, color, value, progress}]
    Q_PROPERTY(QVariantList rings READ rings NOTIFY changed)
    // [{name, minutes}]; empty while application time is off
    Q_PROPERTY(QVariantList applications READ applications NOTIFY changed)

public:
    ActivityModel(IslandContext& island, ActivityService& activity, QObject* parent = nullptr);

    QVariantList rings() const;
    QVariantList applications() const;
    Q_INVOKABLE QString translate(const QString& english) const;

Q_SIGNALS:
    void changed();

private:
    IslandContext& m_island;
    ActivityService& m_activity;
    IslandContext::SettingsWatch m_watch;
};

// The model as the Activity singleton of Tarvio.Info.
struct ActivitySingleton : QmlSingleton<ActivityModel> {
    Q_GADGET
    QML_FOREIGN(tarvio::ActivityModel)
    QML_NAMED_ELEMENT(Activity)
    QML_SINGLETON
};

} // namespace tarvio

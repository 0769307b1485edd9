#pragma once

#include "platform/defaults.h"
#include "platform/location.h"
#include "platform/settingspanes.h"

#include <QObject>
#include <QString>
#include <QVariantMap>
#include <memory>
#include <optional>

namespace tarvio {

class PositionFeed;

// The position from Qt Positioning (GeoClue on the system bus by default).
// No source is "restricted"; a refused request is "denied" until the user
// visits the settings; never asked is "not determined"; a first position
// makes it "authorized". What was answered is kept under `accessKey`.
// Qt Positioning is loaded when a position or access is first asked for;
// until then the installed plugins tell whether a source could exist.
class QtLocationSource final : public QObject, public LocationSource {
    Q_OBJECT

public:
    static constexpr auto accessKey = "tarvio.weather.locationAccess";

    // `panes` may be null. `plugin` and `parameters` choose the source.
    QtLocationSource(Defaults& defaults, SettingsPanes* panes, const QString& plugin = QStringLiteral("geoclue2"),
                     const QVariantMap& parameters = {}, QObject* parent = nullptr);
    ~QtLocationSource() override;

    Authorization authorization() const override;
    void requestAuthorization() override;
    void requestLocation() override;
    void openSettings() override;

private:
    PositionFeed* feed();
    bool noSource() const;
    void positionArrived(double latitude, double longitude);
    void failed(bool accessRefused);
    void setAccess(const QString& answer);

    Defaults& m_defaults;
    SettingsPanes* m_panes;
    QString m_plugin;
    QVariantMap m_parameters;
    std::unique_ptr<PositionFeed> m_feed;
    bool m_loaded = false;
    mutable std::optional<bool> m_pluginInstalled;
    // The fix that granted access, handed to the location request that follows.
    std::optional<Coordinate> m_grantFix;
    bool m_wantsLocation = false;
};

} // namespace tarvio

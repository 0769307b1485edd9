#include "platform/linux/qtlocationsource.h"

#include "platform/defaults.h"
#include "platform/settingspanes.h"

#include <QGeoPositionInfoSource>
#include <QTimer>

namespace tarvio {

namespace {

constexpr int fixTimeoutMs = 30'000;
const QString authorized = QStringLiteral("authorized");
const QString denied = QStringLiteral("denied");

} // namespace

QtLocationSource::QtLocationSource(Defaults& defaults, SettingsPanes* panes, const QString& plugin,
                                   const QVariantMap& parameters, QObject* parent)
    : QObject(parent)
    , m_defaults(defaults)
    , m_panes(panes)
{
    QVariantMap params = parameters;
    if (plugin == QLatin1String("geoclue2") && !params.contains(QStringLiteral("desktopId")))
        params.insert(QStringLiteral("desktopId"), QStringLiteral("com.orbiquellanta.tarvio"));
    m_source = QGeoPositionInfoSource::createSource(plugin, params, this);
    if (!m_source)
        return;
    // About three kilometres: no satellites needed.
    m_source->setPreferredPositioningMethods(QGeoPositionInfoSource::NonSatellitePositioningMethods);
    connect(m_source, &QGeoPositionInfoSource::positionUpdated, this, [this](const QGeoPositionInfo& info) {
        if (info.isValid())
            positionArrived(info.coordinate().latitude(), info.coordinate().longitude());
    });
    connect(m_source, &QGeoPositionInfoSource::errorOccurred, this, [this](QGeoPositionInfoSource::Error e) {
        failed(e == QGeoPositionInfoSource::AccessError);
    });
}

QtLocationSource::~QtLocationSource() = default;

LocationSource::Authorization QtLocationSource::authorization() const
{
    if (!m_source)
        return Authorization::restricted;
    const QString answer = m_defaults.stringValue(QString::fromLatin1(accessKey)).value_or(QString());
    if (answer == authorized)
        return Authorization::authorized;
    if (answer == denied)
        return Authorization::denied;
    return Authorization::notDetermined;
}

void QtLocationSource::setAccess(const QString& answer)
{
    if (m_defaults.stringValue(QString::fromLatin1(accessKey)).value_or(QString()) == answer)
        return;
    m_defaults.setString(QString::fromLatin1(accessKey), answer);
    if (onAuthorizationChange)
        onAuthorizationChange();
}

void QtLocationSource::requestAuthorization()
{
    // The desktop asks the user when a program first wants a position.
    if (m_source)
        m_source->requestUpdate(fixTimeoutMs);
}

void QtLocationSource::requestLocation()
{
    if (!m_source)
        return;
    if (m_grantFix) {
        const Coordinate fix = *m_grantFix;
        m_grantFix.reset();
        QTimer::singleShot(0, this, [this, fix] {
            if (onLocations)
                onLocations({fix});
        });
        return;
    }
    m_wantsLocation = true;
    m_source->requestUpdate(fixTimeoutMs);
}

void QtLocationSource::positionArrived(double latitude, double longitude)
{
    const Coordinate fix{latitude, longitude};
    if (authorization() != Authorization::authorized) {
        m_grantFix = fix;
        setAccess(authorized);
        return;
    }
    if (!m_wantsLocation)
        return;
    m_wantsLocation = false;
    if (onLocations)
        onLocations({fix});
}

void QtLocationSource::failed(bool accessRefused)
{
    if (accessRefused) {
        m_wantsLocation = false;
        setAccess(denied);
        return;
    }
    if (!m_wantsLocation)
        return;
    m_wantsLocation = false;
    if (onFailure)
        onFailure();
}

void QtLocationSource::openSettings()
{
    if (m_panes)
        m_panes->open(SettingsPanes::privacyPane("LocationServices"));
    m_defaults.remove(QString::fromLatin1(accessKey));
}

} // namespace tarvio

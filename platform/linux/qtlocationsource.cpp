#include "platform/linux/qtlocationsource.h"

#include "platform/defaults.h"
#include "platform/settingspanes.h"

#include "platform/ondemandmodule.h"
#include "platform/linux/positionfeed.h"

#include <QCoreApplication>
#include <QDir>
#include <QJsonObject>
#include <QPluginLoader>
#include <QTimer>

namespace tarvio {

namespace {

constexpr int fixTimeoutMs = 30'000;
const QString authorized = QStringLiteral("authorized");
const QString denied = QStringLiteral("denied");

// Whether a position plugin of that name is installed, read from the
// plugins' metadata without loading any.
bool positionPluginInstalled(const QString& name)
{
    for (const QString& folder : QCoreApplication::libraryPaths()) {
        const QDir dir(folder + QStringLiteral("/position"));
        for (const QString& file : dir.entryList(QDir::Files)) {
            const QJsonObject meta = QPluginLoader(dir.filePath(file)).metaData().value(QLatin1String("MetaData")).toObject();
            if (meta.value(QLatin1String("Provider")).toString() == name)
                return true;
        }
    }
    return false;
}

} // namespace

QtLocationSource::QtLocationSource(Defaults& defaults, SettingsPanes* panes, const QString& plugin,
                                   const QVariantMap& parameters, QObject* parent)
    : QObject(parent)
    , m_defaults(defaults)
    , m_panes(panes)
{
    m_plugin = plugin;
    m_parameters = parameters;
    if (plugin == QLatin1String("geoclue2") && !m_parameters.contains(QStringLiteral("desktopId")))
        m_parameters.insert(QStringLiteral("desktopId"), QStringLiteral("com.orbiquellanta.tarvio"));
}

QtLocationSource::~QtLocationSource() = default;

PositionFeed* QtLocationSource::feed()
{
    if (m_loaded)
        return m_feed.get();
    m_loaded = true;
    if (!noSource()) {
        if (const auto make = onDemandEntry<MakePositionFeed>("tarvio-positioning.so", "tarvio_positioning_feed"))
            m_feed.reset(make(m_plugin, m_parameters));
    }
    if (!m_feed) {
        // The plugin was there but gave no source: "restricted" from now on.
        if (m_pluginInstalled.value_or(false))
            QTimer::singleShot(0, this, [this] {
                if (onAuthorizationChange)
                    onAuthorizationChange();
            });
        m_pluginInstalled = false;
        return nullptr;
    }
    m_feed->onPosition = [this](double latitude, double longitude) { positionArrived(latitude, longitude); };
    m_feed->onError = [this](bool accessRefused) { failed(accessRefused); };
    return m_feed.get();
}

bool QtLocationSource::noSource() const
{
    if (m_feed)
        return false;
    if (!m_pluginInstalled)
        m_pluginInstalled = positionPluginInstalled(m_plugin);
    return !*m_pluginInstalled;
}

LocationSource::Authorization QtLocationSource::authorization() const
{
    if (noSource())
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
    if (PositionFeed* f = feed())
        f->requestUpdate(fixTimeoutMs);
}

void QtLocationSource::requestLocation()
{
    if (!feed())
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
    m_feed->requestUpdate(fixTimeoutMs);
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

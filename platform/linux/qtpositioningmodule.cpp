// The Qt Positioning module (tarvio-positioning.so): the position source and
// its plugin, opened the first time the weather asks where the machine is.
#include "platform/linux/positionfeed.h"

#include <QGeoPositionInfoSource>

namespace tarvio {

namespace {

class GeoPositionFeed final : public PositionFeed {
public:
    explicit GeoPositionFeed(QGeoPositionInfoSource* source) : m_source(source)
    {
        // About three kilometres: no satellites needed.
        m_source->setPreferredPositioningMethods(QGeoPositionInfoSource::NonSatellitePositioningMethods);
        QObject::connect(m_source.get(), &QGeoPositionInfoSource::positionUpdated, m_source.get(),
                         [this](const QGeoPositionInfo& info) {
                             if (info.isValid() && onPosition)
                                 onPosition(info.coordinate().latitude(), info.coordinate().longitude());
                         });
        QObject::connect(m_source.get(), &QGeoPositionInfoSource::errorOccurred, m_source.get(),
                         [this](QGeoPositionInfoSource::Error e) {
                             if (onError)
                                 onError(e == QGeoPositionInfoSource::AccessError);
                         });
    }

    void requestUpdate(int timeoutMs) override { m_source->requestUpdate(timeoutMs); }

private:
    std::unique_ptr<QGeoPositionInfoSource> m_source;
};

} // namespace

} // namespace tarvio

extern "C" __attribute__((visibility("default"))) tarvio::PositionFeed* tarvio_positioning_feed(
    const QString& plugin, const QVariantMap& parameters)
{
    QGeoPositionInfoSource* source = QGeoPositionInfoSource::createSource(plugin, parameters, nullptr);
    return source ? new tarvio::GeoPositionFeed(source) : nullptr;
}

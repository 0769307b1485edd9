#include "features/system/qml/systemcards.h"

#include "features/system/qml/cameraphotogallery.h"

#include "features/system/audio/hudstate.h"
#include "features/system/systemmodule.h"
#include "model/homewidget.h"
#include "model/localizer.h"
#include "platform/permissions.h"

#include <algorithm>
#include <cmath>

namespace tarvio {

namespace systemcards {

BatteryCard batteryCard(std::optional<int> percent, bool charging)
{
    BatteryCard card;
    card.charge = percent ? QString::number(*percent) + QLatin1Char('%') : QStringLiteral("—");
    card.status = percent && charging ? QStringLiteral("Charging") : QStringLiteral("Battery");
    return card;
}

QString volumePercent(double level)
{
    const double whole = std::isfinite(level) ? std::floor(std::clamp(level, 0.0, 1.0) * 100) : 0;
    return QString::number(int(whole)) + QLatin1Char('%');
}

CameraLayer cameraLayer(bool showMirror, bool authorized)
{
    if (!showMirror)
        return CameraLayer::closed;
    return authorized ? CameraLayer::preview : CameraLayer::noAccess;
}

} // namespace systemcards

namespace {

QString l1(const char* s) { return QString::fromLatin1(s); }

} // namespace

SystemCards::SystemCards(Clock& clock, IslandContext& island, SystemModule& system, QObject* parent)
    : QObject(parent), m_clock(clock), m_island(island), m_system(system)
{
    // The texts follow the language.
    m_settingsWatch = island.watchSettings([this](const TarvioSettings&) { bump(); });
    connect(&system, &SystemModule::batteryChanged, this, &SystemCards::bump);
    connect(&system.hudState(), &HudState::outputAudioChanged, this, &SystemCards::bump);
}

SystemCards::~SystemCards() = default;

void SystemCards::bump()
{
    ++m_revision;
    Q_EMIT changed();
}

QString SystemCards::translate(const QString& english) const
{
    return Localizer::translate(english, m_island.settings().language);
}

QVariantMap SystemCards::battery() const
{
    const auto reading = m_system.battery();
    const auto card = systemcards::batteryCard(reading ? std::optional(reading->percent) : std::nullopt,
                                               reading && reading->charging);
    return {{l1("title"), translate(QStringLiteral("Battery"))},
            {l1("charge"), card.charge},
            {l1("status"), translate(card.status)},
            {l1("hasReading"), reading.has_value()}};
}

QVariantMap SystemCards::volume() const
{
    const double level = m_system.hudState().outputVolume();
    return {{l1("title"), translate(title(HomeWidget::volume))},
            {l1("level"), level},
            {l1("percent"), systemcards::volumePercent(level)},
            {l1("accessibleName"), translate(QStringLiteral("System volume"))}};
}

void SystemCards::volumeSliderMoved(double level) { m_system.hudState().setVolume(level); }

void SystemCards::requestCameraAccess() { readCameraAccess(); }

void SystemCards::openCameraMirror()
{
    assign(m_cameraOpen, true);
    // A device plugged in or removed since the last look counts.
    readCameraAccess();
}

void SystemCards::readCameraAccess()
{
    const auto answered = [this](bool authorized) {
        if (m_cameraAuthorized != authorized) {
            m_cameraAuthorized = authorized;
            Q_EMIT changed();
        }
        // A mirror closed before the answer holds no picture.
        cameraPreviewShown(m_cameraOpen && authorized);
    };
    Permissions* permissions = m_system.platform().permissions;
    if (!permissions)
        return answered(false);
    std::weak_ptr<bool> alive = m_alive;
    permissions->readDeviceAuthorized(Permissions::Device::camera, [alive, answered](bool authorized) {
        if (alive.lock())
            answered(authorized);
    });
}

void SystemCards::cameraControlClicked(const QString& action)
{
    if (action == QLatin1String("photo")) {
        assign(m_cameraPhotoRequest, m_cameraPhotoRequest + 1);
    } else if (action == QLatin1String("mirror")) {
        assign(m_cameraMirrored, !m_cameraMirrored);
    } else if (action == QLatin1String("gallery")) {
        m_system.gallery().show();
    } else if (action == QLatin1String("close")) {
        assign(m_cameraOpen, false);
        cameraPreviewShown(false);
    }
}

void SystemCards::cameraPreviewShown(bool onScreen) { m_system.setCameraMirrorVisible(onScreen); }

void SystemCards::closeCameraMirror()
{
    assign(m_cameraOpen, false);
    cameraPreviewShown(false);
}

void SystemCards::cameraPhotoCaptured(const std::optional<QByteArray>& image)
{
    if (!image) {
        showCameraPhotoFeedback(QStringLiteral("Could not take photo"), true);
        return;
    }
    const auto& save = m_system.platform().saveCameraPhoto;
    if (save && save(*image))
        showCameraPhotoFeedback(QStringLiteral("Photo saved"), false);
    else
        showCameraPhotoFeedback(QStringLiteral("Could not save photo"), true);
}

void SystemCards::showCameraPhotoFeedback(const QString& message, bool isError)
{
    m_cameraFeedback.cancel();
    assign(m_cameraPhotoFeedbackIsError, isError);
    assign(m_cameraPhotoFeedback, message);
    m_cameraFeedback.start(m_clock, cameraFeedbackSeconds, [this] { assign(m_cameraPhotoFeedback, QString()); });
}

} // namespace tarvio

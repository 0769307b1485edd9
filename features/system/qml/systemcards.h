#pragma once

#include "model/islandcontext.h"
#include "platform/clock.h"

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QVariantMap>
#include <memory>
#include <optional>

namespace tarvio {

class SystemModule;

namespace systemcards {

struct BatteryCard {
    QString charge; // "—" without a reading, else "57%"
    QString status; // "Charging" or "Battery", English
    bool operator==(const BatteryCard&) const = default;
};
BatteryCard batteryCard(std::optional<int> percent, bool charging);

// The whole percent, cut: 0.456 reads "45%".
QString volumePercent(double level);

enum class CameraLayer { closed, preview, noAccess };
CameraLayer cameraLayer(bool showMirror, bool authorized);

} // namespace systemcards

// What the system area's home cards show and run: battery, volume and the
// quick camera mirror with its photo messages, translated into the
// settings' language. Main thread.
class SystemCards final : public QObject {
    Q_OBJECT
    Q_PROPERTY(int revision READ revision NOTIFY changed)
    // {title, charge, status, hasReading}
    Q_PROPERTY(QVariantMap battery READ battery NOTIFY changed)
    // {title, level, percent, accessibleName}
    Q_PROPERTY(QVariantMap volume READ volume NOTIFY changed)
    Q_PROPERTY(bool cameraAuthorized READ cameraAuthorized NOTIFY changed)
    Q_PROPERTY(bool cameraOpen READ cameraOpen NOTIFY cameraChanged)
    Q_PROPERTY(bool cameraMirrored READ cameraMirrored NOTIFY cameraChanged)
    Q_PROPERTY(int cameraPhotoRequest READ cameraPhotoRequest NOTIFY cameraChanged)
    // English; empty while no message shows.
    Q_PROPERTY(QString cameraPhotoFeedback READ cameraPhotoFeedback NOTIFY cameraChanged)
    Q_PROPERTY(bool cameraPhotoFeedbackIsError READ cameraPhotoFeedbackIsError NOTIFY cameraChanged)

public:
    static constexpr double cameraFeedbackSeconds = 2.0;

    SystemCards(Clock& clock, IslandContext& island, SystemModule& system, QObject* parent = nullptr);
    ~SystemCards() override;

    int revision() const { return m_revision; }
    QVariantMap battery() const;
    QVariantMap volume() const;
    bool cameraAuthorized() const { return m_cameraAuthorized; }
    bool cameraOpen() const { return m_cameraOpen; }
    bool cameraMirrored() const { return m_cameraMirrored; }
    int cameraPhotoRequest() const { return m_cameraPhotoRequest; }
    QString cameraPhotoFeedback() const { return m_cameraPhotoFeedback; }
    bool cameraPhotoFeedbackIsError() const { return m_cameraPhotoFeedbackIsError; }
    bool cameraFeedbackPending() const { return m_cameraFeedback.isActive(); }

    Q_INVOKABLE QString translate(const QString& english) const;
    // The volume card's slider applies every step.
    Q_INVOKABLE void volumeSliderMoved(double level);
    // Reads the camera permission afresh (Linux asks nobody: a capture
    // device that opens); without the permissions service the answer is no.
    Q_INVOKABLE void requestCameraAccess();
    // The camera card's button: the mirror opens at once, its picture once
    // the permission says yes.
    Q_INVOKABLE void openCameraMirror();
    // The four round controls: "photo", "mirror", "gallery", "close".
    Q_INVOKABLE void cameraControlClicked(const QString& action);
    // The live picture came on screen or left it.
    Q_INVOKABLE void cameraPreviewShown(bool onScreen);
    // The panel closed: the mirror goes with it.
    void closeCameraMirror();
    // A photo taken (none when the capture failed) is stored; its message
    // shows for 2 s, a newer one replaces it.
    void cameraPhotoCaptured(const std::optional<QByteArray>& image);
    // The live picture's answer to a shutter press (`ok` false: no photo).
    Q_INVOKABLE void cameraPhotoTaken(bool ok, const QByteArray& jpeg)
    {
        cameraPhotoCaptured(ok ? std::optional<QByteArray>(jpeg) : std::nullopt);
    }

Q_SIGNALS:
    void changed();
    void cameraChanged();

private:
    void bump();
    void showCameraPhotoFeedback(const QString& message, bool isError);
    void readCameraAccess();
    template <typename T>
    void assign(T& field, const T& value)
    {
        if (field == value)
            return;
        field = value;
        Q_EMIT cameraChanged();
    }

    Clock& m_clock;
    IslandContext& m_island;
    SystemModule& m_system;
    IslandContext::SettingsWatch m_settingsWatch;
    int m_revision = 0;
    bool m_cameraAuthorized = false;
    bool m_cameraOpen = false;
    bool m_cameraMirrored = true;
    int m_cameraPhotoRequest = 0;
    QString m_cameraPhotoFeedback;
    bool m_cameraPhotoFeedbackIsError = false;
    ClockTask m_cameraFeedback;
    // A permission answer that comes after the cards are gone is dropped.
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};

} // namespace tarvio

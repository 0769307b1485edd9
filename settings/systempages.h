#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariantList>
#include <functional>

namespace tarvio {

class AppModel;
class Biometrics;
class ScreenCapture;

// What the system pages (Keyboard shortcuts, Notifications) show beyond the
// record's fields: the shortcut rows, the fixed keys, and the previews the
// owning areas run.
class SystemPagesModel final : public QObject {
    Q_OBJECT
    // [{action, symbol, color}] in the actions' order.
    Q_PROPERTY(QVariantList shortcutRows READ shortcutRows CONSTANT)
    // [{title, symbol, color, keys}]; titles English, keys as shown.
    Q_PROPERTY(QVariantList fixedShortcuts READ fixedShortcuts CONSTANT)
    Q_PROPERTY(bool cameraInUse READ cameraInUse NOTIFY cameraChanged)
    Q_PROPERTY(bool photoOnLock READ photoOnLock NOTIFY photoOnLockChanged)
    // Names the real folder, so the public name never replaces it.
    Q_PROPERTY(QString photoOnLockDetail READ photoOnLockDetail NOTIFY photoOnLockChanged)
    Q_PROPERTY(bool touchIdAvailable READ touchIdAvailable NOTIFY touchIdChanged)
    // The last check's outcome, translated; empty before the first.
    Q_PROPERTY(QString authenticationStatus READ authenticationStatus NOTIFY touchIdChanged)
public:
    // Each may be unset: its button does nothing.
    struct Previews {
        std::function<void()> volume;
        std::function<void()> brightness;
        std::function<void()> spaceChange;
        std::function<void()> battery;
        std::function<void()> camera;
        std::function<void()> greenGlow; // the screen-edge glow, green
        std::function<void(bool locked)> lockIsland;
        std::function<void(bool locked)> lockSound;
        std::function<void()> lockScreen;
        std::function<bool()> cameraInUse;
        // Whether a camera may be used; answered once, maybe later.
        std::function<void(std::function<void(bool)>)> cameraAccess;
        Biometrics* biometrics = nullptr;
        ScreenCapture* capture = nullptr;
        // Set: the capture buttons go through it, failures included.
        std::function<void(bool video)> openSystemCapture;
        std::function<void()> openCameraPhotos; // the photo gallery
        std::function<void()> takeLockPhoto;    // one lock photo now, whatever the setting
    };

    SystemPagesModel(AppModel& model, Previews previews, QObject* parent = nullptr);

    static QVariantList shortcutRows();
    static constexpr auto photoOnLockText = "Take one photo when your Mac locks and save it locally in Pictures/Tarvio.";
    static QVariantList fixedShortcuts();

    // Every global shortcut back to its default keys, at once.
    Q_INVOKABLE void restoreShortcuts();
    Q_INVOKABLE void previewVolume();
    Q_INVOKABLE void previewBrightness();
    Q_INVOKABLE void previewSpaceChange();
    Q_INVOKABLE void previewBattery();
    Q_INVOKABLE void previewCamera();
    // The green glow, whatever the glow switch says; nothing while the
    // screen is locked.
    Q_INVOKABLE void previewGlow();
    Q_INVOKABLE void previewLockIsland(bool locked);
    Q_INVOKABLE void previewLockSound(bool locked);
    Q_INVOKABLE void lockScreen();

    bool cameraInUse() const;
    bool photoOnLock() const;
    QString photoOnLockDetail() const;
    // Off at once; on only once camera access is confirmed.
    Q_INVOKABLE void setPhotoOnLock(bool on);
    Q_INVOKABLE void openCameraPhotos();
    Q_INVOKABLE void takeLockPhoto();
    void notifyCameraChanged() { Q_EMIT cameraChanged(); }

    bool touchIdAvailable() const { return m_touchIdAvailable; }
    QString authenticationStatus() const { return m_authenticationStatus; }
    // Reads again whether a check can run (the page asks when it shows).
    Q_INVOKABLE void refreshTouchId();
    Q_INVOKABLE void verifyTouchId();

    // The desktop's capture tool; a banner when none starts.
    Q_INVOKABLE void openCapture(bool video);
    // The island on its shelf tab (refused while the tab is hidden).
    Q_INVOKABLE void openShelf();

Q_SIGNALS:
    void cameraChanged();
    void photoOnLockChanged();
    void touchIdChanged();

private:
    QString tr(const QString& english) const;

    AppModel& m_model;
    Previews m_previews;
    bool m_touchIdAvailable = false;
    QString m_authenticationStatus;
};

} // namespace tarvio

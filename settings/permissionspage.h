#pragma once

#include <QObject>
#include <QString>
#include <QVariantList>
#include <functional>
#include <vector>

namespace tarvio {

class AppModel;
class Permissions;
class SettingsPanes;
class SettingsShell;

// The Permissions page's rows: every grant the island uses with its state
// and the action that asks for it or opens the desktop's pane, the input
// devices, the guide and the screen lock.
class PermissionsPageModel final : public QObject {
    Q_OBJECT
    // [{kind, title, symbol, color, detail, granted, button}]; `button` is
    // "" when granted, else "Allow" or "Open Settings" (English).
    Q_PROPERTY(QVariantList rows READ rows NOTIFY changed)
    // [{name, muted}] in the devices' order; names are outside text.
    Q_PROPERTY(QVariantList microphones READ microphones NOTIFY changed)
    Q_PROPERTY(bool microphoneMuted READ microphoneMuted NOTIFY changed)
public:
    struct Microphone {
        QString name;
        bool muted = false;
    };
    struct Services {
        Permissions* permissions = nullptr;
        SettingsPanes* panes = nullptr;
        std::function<bool()> locationGranted;
        std::function<bool()> calendarNeedsPermission; // unset: it does
        std::function<void()> requestLocation;
        std::function<std::vector<Microphone>()> microphones;
        std::function<void()> toggleMicrophone;
        std::function<void()> lockScreen;
        std::function<void()> closeWindow; // before the guide opens in the island
        std::function<void()> beginGuide;
    };

    PermissionsPageModel(SettingsShell& shell, Services services, QObject* parent = nullptr);

    // "" when granted (granted wins), else "Open Settings" where the desktop
    // has only its pane to offer, else "Allow".
    static QString buttonTitle(bool granted, bool denied);

    QVariantList rows() const;
    QVariantList microphones() const;
    bool microphoneMuted() const;

    Q_INVOKABLE void request(const QString& kind);
    Q_INVOKABLE void openGuide();
    Q_INVOKABLE void lockScreen();
    Q_INVOKABLE void toggleMicrophone();
    Q_INVOKABLE void openCameraPane();
    // The devices or a service's state changed.
    void notifyChanged() { Q_EMIT changed(); }

Q_SIGNALS:
    void changed();

private:
    bool openPane(const char* name) const;

    SettingsShell& m_shell;
    Services m_services;
};

} // namespace tarvio

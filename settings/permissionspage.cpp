#include "settings/permissionspage.h"

#include "platform/permissions.h"
#include "platform/settingspanes.h"
#include "settings/settingswindow.h"

#include <QVariantMap>
#include <algorithm>
#include <cstring>

namespace tarvio {

PermissionsPageModel::PermissionsPageModel(SettingsShell& shell, Services services, QObject* parent)
    : QObject(parent), m_shell(shell), m_services(std::move(services))
{
    connect(&m_shell, &SettingsShell::permissionsChanged, this, &PermissionsPageModel::changed);
}

QString PermissionsPageModel::buttonTitle(bool granted, bool denied)
{
    if (granted)
        return {};
    return denied ? QStringLiteral("Open Settings") : QStringLiteral("Allow");
}

QVariantList PermissionsPageModel::rows() const
{
    const bool location = m_services.locationGranted && m_services.locationGranted();
    const bool calendar = m_services.calendarNeedsPermission && !m_services.calendarNeedsPermission();
    struct Row {
        const char* kind;
        const char* title;
        const char* symbol;
        const char* color;
        const char* detail;
        bool granted;
        // This desktop asks nothing for cameras and microphones: its pane is
        // the only way, so a missing grant reads as refused.
        bool denied;
    };
    const Row table[] = {
        {"shortcuts", "Apple Shortcuts", "square.stack.3d.up.fill", "purple",
         "Automation is used only to run the shortcut you choose.", true, false},
        {"accessibility", "Accessibility", "accessibility", "blue", "Required for keyboard cleaning and global controls.",
         m_shell.accessibilityGranted(), false},
        {"camera", "Camera", "video.fill", "orange", "Used only for the camera mirror you open.", m_shell.cameraGranted(),
         true},
        {"microphone", "Microphone", "mic.fill", "red", "Used only while identifying a song.",
         m_shell.microphoneGranted(), true},
        {"bluetooth", "Bluetooth", "antenna.radiowaves.left.and.right", "blue",
         "Lets Tarvio show connected accessory batteries.", m_shell.bluetoothAuthorized(), false},
        {"location", "Location", "location.fill", "cyan", "Used for local weather when no city is selected.", location,
         false},
        {"calendar", "Calendar", "calendar", "pink", "Used for upcoming events on Home.", calendar, false},
    };
    QVariantList out;
    for (const Row& r : table)
        out.append(QVariantMap{{QStringLiteral("kind"), QString::fromLatin1(r.kind)},
                               {QStringLiteral("title"), QString::fromUtf8(r.title)},
                               {QStringLiteral("symbol"), QString::fromLatin1(r.symbol)},
                               {QStringLiteral("color"), QString::fromLatin1(r.color)},
                               {QStringLiteral("detail"), QString::fromUtf8(r.detail)},
                               {QStringLiteral("granted"), r.granted},
                               // The shortcuts' automation control says "Allowed".
                               {QStringLiteral("grantedText"), QString::fromLatin1(std::strcmp(r.kind, "shortcuts") == 0
                                                                                       ? "Allowed"
                                                                                       : "Granted")},
                               {QStringLiteral("button"), buttonTitle(r.granted, r.denied)}});
    return out;
}

QVariantList PermissionsPageModel::microphones() const
{
    QVariantList out;
    if (m_services.microphones)
        for (const Microphone& m : m_services.microphones())
            out.append(QVariantMap{{QStringLiteral("name"), m.name}, {QStringLiteral("muted"), m.muted}});
    return out;
}

bool PermissionsPageModel::microphoneMuted() const
{
    if (!m_services.microphones)
        return false;
    const std::vector<Microphone> devices = m_services.microphones();
    return !devices.empty() && std::all_of(devices.begin(), devices.end(), [](const Microphone& m) { return m.muted; });
}

bool PermissionsPageModel::openPane(const char* name) const
{
    return m_services.panes && m_services.panes->open(SettingsPanes::privacyPane(name));
}

void PermissionsPageModel::request(const QString& kind)
{
    if (kind == QLatin1String("accessibility")) {
        if (m_services.permissions)
            m_services.permissions->promptAccessibility();
        if (!m_shell.accessibilityGranted())
            openPane("Accessibility");
    } else if (kind == QLatin1String("camera")) {
        openPane("Camera");
    } else if (kind == QLatin1String("microphone")) {
        openPane("Microphone");
    } else if (kind == QLatin1String("bluetooth")) {
        openPane("Bluetooth");
    } else if (kind == QLatin1String("location")) {
        if (m_services.requestLocation)
            m_services.requestLocation();
        return;
    } else if (kind == QLatin1String("calendar")) {
        openPane("Calendars");
    } else {
        return;
    }
    m_shell.refreshPermissionStatuses();
}

void PermissionsPageModel::openGuide()
{
    if (m_services.closeWindow)
        m_services.closeWindow();
    if (m_services.beginGuide)
        m_services.beginGuide();
}

void PermissionsPageModel::lockScreen()
{
    if (m_services.lockScreen)
        m_services.lockScreen();
}

void PermissionsPageModel::toggleMicrophone()
{
    if (m_services.toggleMicrophone)
        m_services.toggleMicrophone();
}

void PermissionsPageModel::openCameraPane() { openPane("Camera"); }

} // namespace tarvio

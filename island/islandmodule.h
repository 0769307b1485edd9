#pragma once

#include "platform/screenrect.h"

#include <QObject>
#include <QUrl>
#include <functional>
#include <memory>
#include <optional>

namespace tarvio {

class AppModel;
class BannerView;
class CallsModule;
class Clock;
class ColorSampler;
class FocusTimer;
class HeaderViewModel;
class IslandRootModel;
class KeyboardCleaner;
class MediaState;
class PermissionGuide;
class Permissions;
class PillViewModel;
class QuickSettingsModel;
class QuickSettingsSource;
class ReleaseNotes;
class SettingsPanes;
class SongRecognition;
class Stopwatch;
class SystemModule;
namespace morph {
class MorphHost;
}

// The island's view-models: the root, the pill, the morphing previews, the
// header, the banner, the quick settings, the permission guide and the
// release notes. Built before the window that shows them, so they outlive
// its views.
class IslandModule final : public QObject {
    Q_OBJECT
public:
    // The services the views use; each may be null (or unset).
    struct Platform {
        Permissions* permissions = nullptr;     // the permission guide's grants
        SettingsPanes* settingsPanes = nullptr; // the guide's "Allow"
        KeyboardCleaner* keyboardCleaner = nullptr; // the header's keyboard action
        ColorSampler* colorSampler = nullptr;       // the header's colour picker
        std::function<void(const QUrl&)> openURL;
        SongRecognition* recognition = nullptr; // "Identify song" and its preview
    };
    // What the island asks of its window; each may be unset (then none).
    struct Shell {
        std::function<std::optional<ScreenPoint>()> mouseLocation; // in screen space
        std::function<std::optional<ScreenRect>()> islandSurfaceFrame;
    };

    IslandModule(AppModel& model, Clock& clock, SystemModule& system, CallsModule& calls, FocusTimer& timer,
                 Stopwatch& stopwatch, MediaState& media, Platform platform, Shell shell);
    ~IslandModule() override;

    IslandRootModel& root() { return *m_root; }
    QuickSettingsModel& quickSettings() { return *m_quickSettings; }

    // Sets the QML instances the island's views read.
    void publish();

private:
    Platform m_p;
    std::unique_ptr<PermissionGuide> m_permissionGuide;
    std::unique_ptr<ReleaseNotes> m_releaseNotes;
    std::unique_ptr<IslandRootModel> m_root;
    std::unique_ptr<HeaderViewModel> m_header;
    std::unique_ptr<BannerView> m_bannerView;
    std::unique_ptr<PillViewModel> m_pill;
    std::unique_ptr<morph::MorphHost> m_morph;
    std::unique_ptr<QuickSettingsSource> m_quickSettingsSource;
    std::unique_ptr<QuickSettingsModel> m_quickSettings;
};

} // namespace tarvio

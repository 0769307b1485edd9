#pragma once

#include "model/islandcontext.h"
#include "model/islandbanner.h"
#include "model/islandtab.h"
#include "model/tarviosettings.h"

#include <functional>
#include <memory>
#include <optional>

namespace tarvio {

class Defaults;

// When the permission guide, the feature tour, the release notes and the
// settings guide open and close, and what the user has seen of them.
class Onboarding {
public:
    struct Host {
        std::function<std::optional<QString>()> applicationVersion;
        std::function<bool()> onboardingOpen;
        std::function<void(bool)> setOnboardingOpen;
        std::function<void(bool)> setTransientInteraction;
        std::function<void(bool)> setCommandPaletteOpen;
        std::function<void(bool)> setExpanded;
        std::function<void()> hideLevelDisplays; // volume and brightness HUDs
        std::function<void()> clearBanner;       // without the queue, timer cancelled
        std::function<void()> openSettings;
        std::function<void()> changed; // a flag of this object changed
    };

    static constexpr auto permissionGuideSeenKey = "tarvio.permissionGuideSeen";
    static constexpr auto permissionGuideVersionKey = "tarvio.permissionGuideVersion";
    static constexpr auto lastSeenVersionKey = "tarvio.lastSeenVersion";
    static constexpr auto featureTourCompletedKey = "tarvio.featureTourCompleted";
    static constexpr int permissionGuideVersion = 3;
    static constexpr int lastTourPage = 6;

    Onboarding(Defaults& defaults, IslandContext& island, Host host);

    void beginPermissionGuide();
    void showPermissionGuideAfterGreeting();
    void finishPermissionGuide();
    void deferPermissionGuide();
    void showWhatsNewIfNeeded();
    void replayFeatureTour();
    void setFeatureTourPage(int page, IslandTab tab, bool showsCommandPalette);
    void followFeatureTourTabSelection(IslandTab tab);
    void dismissWhatsNew();
    void showReleaseNotes();
    void startSettingsGuide();
    // The launch decides on the permission guide with this (0: never answered).
    int answeredPermissionGuideVersion() const;

    static IslandTab tourTab(int page);
    static std::optional<int> tourPage(IslandTab tab);

    bool whatsNewOpen() const { return m_whatsNewOpen; }
    int whatsNewPage() const { return m_whatsNewPage; }
    bool releaseNotesOpen() const { return m_releaseNotesOpen; }
    bool settingsGuideOpen() const { return m_settingsGuideOpen; }
    void setSettingsGuideOpen(bool open);
    // Closes the tour without marking it seen (a start tab replaces it).
    void setWhatsNewOpen(bool open);
    // Closes the release notes; what comes after is the caller's.
    void setReleaseNotesOpen(bool open);
    QString settingsPage() const { return m_settingsPage; }
    void setSettingsPage(const QString& page);

private:
    void closePermissionGuide(bool seen);
    void layout();
    void changed();
    void set(bool& field, bool value);

    Defaults& m_defaults;
    IslandContext& m_island;
    Host m_host;
    bool m_whatsNewOpen = false;
    int m_whatsNewPage = 0;
    bool m_releaseNotesOpen = false;
    bool m_settingsGuideOpen = false;
    QString m_settingsPage = QStringLiteral("Features");
    std::shared_ptr<int> m_life = std::make_shared<int>(0);
};

} // namespace tarvio

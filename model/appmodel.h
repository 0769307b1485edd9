#pragma once

#include "model/islandtab.h"
#include "model/tarviosettings.h"
#include "platform/apppaths.h"
#include "platform/clock.h"
#include "platform/defaults.h"

#include <QObject>
#include <functional>

namespace tarvio {

struct BatteryScreenGlowPolicy {
    enum class Tone { green, red };
};

// The one model object: the settings record now; the content, the island's
// state and the live activities join it as their parts are built. Lives on
// the main thread; takes its collaborators in the constructor so tests run
// it against fakes.
class AppModel : public QObject {
    Q_OBJECT

public:
    // Side effects of other parts that the settings write path triggers.
    // Each is skipped while unset; updateSettings calls them in a fixed order.
    struct Hooks {
        // Clip limit or retention changed: trim the clips, then save the content.
        std::function<void()> trimClips;
        std::function<void()> saveContent;
        // Media detection switched on / off (off: stop the Now Playing
        // service, then apply an empty media report).
        std::function<void()> startMedia;
        std::function<void()> stopMedia;
        std::function<void()> applyEmptyMedia;
        // Battery alerts switched: the accessory-battery discovery decides
        // with the connection switches of the record.
        std::function<void(bool enabled)> setDeviceDiscoveryEnabled;
        // Synchronized lyrics switched: the lookup key is cleared first, then
        // a lookup runs (on) or lyrics are dropped (off).
        std::function<void()> resetLyricsLookupKey;
        std::function<void()> refreshLyricsIfNeeded;
        std::function<void()> clearLyrics;
        // Hide-paused-media switched: schedule the expiry when paused music
        // from a known source is showing, else cancel it and clear the flag.
        std::function<bool()> hasPausedMediaWithSource;
        std::function<void()> schedulePausedMediaExpiry;
        std::function<void()> cancelPausedMediaExpiry;
        // Regular (Dock icon) when true, accessory when false; every call.
        std::function<void(bool regular)> setActivationPolicy;
    };

    AppModel(DefaultsDomains& defaults, Clock& clock, AppPaths paths, QObject* parent = nullptr);
    ~AppModel() override;

    DefaultsDomains& defaultsDomains() const { return m_defaults; }
    Defaults& defaults() const { return m_defaults.standard(); }
    Clock& clock() const { return m_clock; }
    const AppPaths& paths() const { return m_paths; }
    Hooks& hooks() { return m_hooks; }

    // Callbacks the application shell installs once at launch.
    std::function<void()> onLayoutChange;
    std::function<void()> onSettingsChange;
    std::function<void()> onOpenSettings;
    std::function<void()> onArrangeHome;
    std::function<void(BatteryScreenGlowPolicy::Tone)> onBatteryScreenGlow;

    // ---- Settings ---------------------------------------------------------

    const TarvioSettings& settings() const { return m_settings; }

    // The only write path after start-up: applies the change to a copy,
    // publishes it, runs the side effects, stores the record under
    // "tarvio.settings" and calls the settings and layout callbacks.
    void updateSettings(const std::function<void(TarvioSettings&)>& change);
    void updateSettings(const TarvioSettings& replacement);

    // Start-up read of the stored record (with its migration and the tab-name
    // fix); publishes without side effects and without callbacks.
    void loadSettings();

    // The tabs the panel offers now; never empty.
    QList<IslandTab> visibleTabs() const;

    static constexpr auto settingsKey = "tarvio.settings";
    // Where a stored record that cannot be decoded is kept before a fresh
    // record replaces it.
    static constexpr auto unreadableSettingsKey = "tarvio.settings.unreadable";
    static constexpr auto migratedDefaultsKey = "tarvio.migratedDefaults";
    static constexpr auto migratedStorageKeysKey = "tarvio.migratedStorageKeys";
    static constexpr auto bundleIdentifier = kDefaultsDomain;

    // One-time copy of the earlier domain's keys into the standard domain;
    // only for the application's own identifier.
    static void migrateLegacyDefaults(DefaultsDomains& domains, const QString& runningIdentifier = bundleIdentifier);
    static void migrateLegacyDefaults(const Defaults& from, Defaults& to);
    // One-time copy of the earlier key prefix to the current one.
    static void migrateBrandKeys(Defaults& defaults);
    // The record to start with; never fails. Writes back a record older than
    // the current layout; keeps an unreadable one under the side key.
    static TarvioSettings restoredSettings(Defaults& defaults);
    // Earlier raw value of the tools tab.
    static void fixTabNames(TarvioSettings& settings);

Q_SIGNALS:
    void settingsChanged();

private:
    DefaultsDomains& m_defaults;
    Clock& m_clock;
    AppPaths m_paths;
    Hooks m_hooks;

    TarvioSettings m_settings;
};

} // namespace tarvio

#pragma once

#include "model/islandtab.h"
#include "model/alertsoundcatalog.h"
#include "model/contentrecords.h"
#include "model/inflight.h"
#include "model/localjsonarchive.h"
#include "model/mediastate.h"
#include "model/screenlockmonitor.h"
#include "model/tarviosettings.h"
#include "platform/apppaths.h"
#include "platform/clock.h"
#include "platform/defaults.h"
#include "platform/soundplayer.h"
#include "platform/inputaudio.h"
#include "platform/activeapplication.h"

#include <QObject>
#include <functional>
#include <vector>
#include <memory>
#include <map>

namespace tarvio {

class ApplicationCatalog;
class ArtworkDecoder;
class Brightness;
class CameraUsage;
class MediaRemoteService;
class NoteReminderScheduler;
class OutputAudio;
class Pasteboard;
class ScreenLock;
class SyncedLyrics;
class TextInsertionTarget;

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

    // ---- Start-up, content, tick, sounds, media ----
public:
    // Platform services and the stand-ins of later services. Any may be
    // null: that source then reports nothing.
    struct Services {
        OutputAudio* outputAudio = nullptr;
        SoundPlayer* soundPlayer = nullptr;
        Brightness* brightness = nullptr;
        InputAudio* inputAudio = nullptr;
        Pasteboard* pasteboard = nullptr;
        ActiveApplication* activeApplication = nullptr;
        CameraUsage* cameraUsage = nullptr;
        ScreenLock* screenLock = nullptr;
        MediaRemoteService* media = nullptr;
        SyncedLyrics* lyrics = nullptr;
        ArtworkDecoder* artwork = nullptr;
        ApplicationCatalog* applications = nullptr;
        NoteReminderScheduler* noteReminders = nullptr;
        TextInsertionTarget* textInsertion = nullptr;
    };

    // Operations of other parts that start-up and the tick call in their
    // fixed order; each is skipped while unset.
    struct Duties {
        std::function<void(const QUuid& note, const QDateTime& at)> deliverNoteReminder;
        std::function<void()> stopAwake;
        std::function<void()> updateBattery;
        std::function<void(std::optional<double> level)> applyBrightness;
        std::function<bool(const QStringList& types)> permitsCapture;
        std::function<void(const QByteArray& bytes, const QString& type, const std::optional<ApplicationInfo>& source)>
            captureClipboardImage;
        std::function<void(const QString& text, const std::optional<ApplicationInfo>& source)> addClip;
        std::function<void()> cancelClipboardTasks; // OCR and image captures in progress
        std::function<void()> completeTimer;
        std::function<void(const QDateTime& now)> updateBreakReminders;
        std::function<void(const QDateTime& now)> updateCalendarAlerts;
        std::function<void(double level)> showVolumeHUD;
        std::function<void()> previewCameraAlert;
        std::function<void(bool locked)> screenLockChanged;
        std::function<bool()> cameraMirrorVisible;
    };

    AppModel(DefaultsDomains& defaults, Clock& clock, AppPaths paths, Services services, QObject* parent = nullptr);
    Services& services() { return m_services; }
    Duties& duties() { return m_duties; }

    // The start-up sequence, once, right after construction and before the
    // shell installs its callbacks.
    void start();
    bool started() const { return m_started; }

    // Content (clips, shelf, notes) and the content file.
    const QList<Clip>& clips() const { return m_clips; }
    const QList<ShelfItem>& shelf() const { return m_shelf; }
    const QList<QuickNote>& notes() const { return m_notes; }
    void setClips(QList<Clip> clips);
    void setShelf(QList<ShelfItem> shelf);
    void setNotes(QList<QuickNote> notes);
    std::optional<QUuid> selectedNoteID() const { return m_selectedNoteID; }
    void setSelectedNoteID(std::optional<QUuid> id);
    // Text of the last content-file error; cleared by a good save.
    std::optional<QString> noteSaveError() const { return m_noteSaveError; }
    QString contentFilePath() const { return m_paths.contentFile(); }
    QString clipboardImagesFolder() const { return m_paths.dataFolder() + QStringLiteral("/ClipboardImages"); }
    void save();
    void restoreBackup(const TarvioSettings& settings, QList<Clip> clips, QList<ShelfItem> shelf, QList<QuickNote> notes);

    // Focus statistics and timer values read at start-up.
    int completedFocusSessions() const { return m_completedFocusSessions; }
    int focusSessionsToday() const { return m_focusSessionsToday; }
    int focusStreakDays() const { return m_focusStreakDays; }
    std::optional<QDateTime> lastFocusDay() const { return m_lastFocusDay; }
    const std::map<QString, int>& focusHistory() const { return m_focusHistory; }
    static QString focusDayKey(const QDateTime& date);
    double timerDuration() const { return m_timerDuration; }
    double timerRemaining() const { return m_timerRemaining; }
    std::optional<QDateTime> timerEnd() const { return m_timerEnd; }
    void setTimerEnd(std::optional<QDateTime> end) { m_timerEnd = std::move(end); }
    std::optional<QDateTime> awakeUntil() const { return m_awakeUntil; }
    void setAwakeUntil(std::optional<QDateTime> until) { m_awakeUntil = std::move(until); }
    const std::map<QString, QDateTime>& breakReminderNextDates() const { return m_breakReminderNextDates; }
    static const QStringList& breakReminderKinds(); // "lookAway", "stand", "water"
    static constexpr auto breakReminderKeyPrefix = "tarvio.breakReminder.next.";

    // Readings kept by the tick and the audio observation.
    int tickCount() const { return m_tickCount; }
    double outputVolume() const { return m_outputVolume; }
    bool outputMuted() const { return m_outputMuted; }
    const std::vector<InputDevice>& microphoneDevices() const { return m_microphoneDevices; }
    bool cameraInUse() const { return m_cameraInUse; }
    QString cameraDeviceName() const { return m_cameraDeviceName; }
    bool screenIsLocked() const { return m_screenIsLocked; }
    void setScreenIsLocked(bool locked);
    std::int64_t clipboardChangeCount() const { return m_clipboardChangeCount; }
    // Records a write of our own so the tick does not capture it.
    void setClipboardChangeCount(std::int64_t count) { m_clipboardChangeCount = count; }
    void refreshMicrophoneDevices(bool whileExpanded);
    void cameraUsageChanged(bool inUse);
    static constexpr double tickPeriod = 0.5;
    static constexpr double audioPeriod = 0.25;
    static constexpr qsizetype maximumClipTextBytes = 100'000;

    // Alert sounds.
    void playAlertSound(AlertSoundCategory category, bool preview = false);
    void setAlertSound(AlertSoundCategory category, const QString& choice);

    // Media state.
    QString musicTitle() const { return m_musicTitle; }
    QString musicArtist() const { return m_musicArtist; }
    std::optional<QString> musicSource() const { return m_musicSource; }
    std::optional<QString> mediaBundleID() const { return m_mediaBundleID; }
    bool musicIsPlaying() const { return m_musicIsPlaying; }
    double musicDuration() const { return m_musicDuration; }
    double musicPosition() const { return m_musicPosition; }
    // Image bytes of the artwork; empty when there is none.
    QByteArray musicArtwork() const { return m_musicArtwork; }
    TintColor musicTint() const { return m_musicTint; }
    bool mediaUnavailable() const { return m_mediaUnavailable; }
    bool pausedMediaExpired() const { return m_pausedMediaExpired; }
    const QList<TimedLyricLine>& lyrics() const { return m_lyrics; }
    std::optional<QString> plainLyrics() const { return m_plainLyrics; }
    bool lyricsLoading() const { return m_lyricsLoading; }
    double lyricsOffsetSeconds() const { return m_lyricsOffsetSeconds; }
    QString lyricsLookupKey() const { return m_lyricsLookupKey; }
    const std::optional<MediaSnapshot>& mediaSnapshot() const { return m_mediaSnapshot; }
    void startMedia();
    void stopMedia();
    void applyMedia(const MediaSnapshot& snapshot);
    void refreshLyricsIfNeeded();
    void clearLyrics();
    void schedulePausedMediaExpiry();
    void cancelPausedMediaExpiry();
    double currentMusicPosition(const QDateTime& at) const;
    void adjustLyricsOffset(double delta);
    // The playing application's icon: a theme name or a path; empty when unknown.
    QString mediaAppIcon() const;
    void openMediaSource();
    void seekMusic(double target);
    void musicCommand(const QString& name);
    static constexpr double pausedMediaExpiry = 30;
    // A lookup that has not answered by then counts as finding nothing.
    static constexpr double lyricsDeadline = 20;

Q_SIGNALS:
    void contentChanged();
    void selectedNoteChanged();
    void noteSaveErrorChanged();
    void focusStatisticsChanged();
    void timerChanged();
    void outputAudioChanged();
    void microphoneDevicesChanged();
    void cameraChanged();
    void screenLockChanged();
    void mediaChanged();
    void lyricsChanged();

private:
    void tick();
    void observeSystemAudio();
    void observeBrightness();
    void pollClipboard();
    void loadFocusStatistics();
    void prepareDataFolder();
    void openContentFile();
    void loadBreakReminderDates();
    void startMonitors();
    void setNoteSaveError(std::optional<QString> text);
    void setOutputAudio(double volume, bool muted);
    void setMusicPosition(double position);
    void installSettingsHooks();

    Services m_services;
    Duties m_duties;
    bool m_started = false;
    std::unique_ptr<LocalJSONArchive<StoredData>> m_localArchive;
    QList<Clip> m_clips;
    QList<ShelfItem> m_shelf;
    QList<QuickNote> m_notes;
    std::optional<QUuid> m_selectedNoteID;
    std::optional<QString> m_noteSaveError;
    int m_completedFocusSessions = 0;
    int m_focusSessionsToday = 0;
    int m_focusStreakDays = 0;
    std::optional<QDateTime> m_lastFocusDay;
    std::map<QString, int> m_focusHistory;
    double m_timerDuration = 900;
    double m_timerRemaining = 900;
    std::optional<QDateTime> m_timerEnd;
    std::optional<QDateTime> m_awakeUntil;
    std::map<QString, QDateTime> m_breakReminderNextDates;
    ClockTask m_tickTimer;
    ClockTask m_audioTimer;
    int m_tickCount = 0;
    InFlight m_audioRead;
    bool m_audioStateSeeded = false;
    InFlight m_brightnessRead;
    InFlight m_microphoneRefresh;
    InFlight m_clipboardRead;
    double m_outputVolume = 0;
    bool m_outputMuted = false;
    std::vector<InputDevice> m_microphoneDevices;
    bool m_cameraInUse = false;
    QString m_cameraDeviceName;
    bool m_screenIsLocked = false;
    std::unique_ptr<ScreenLockMonitor> m_screenLockMonitor;
    std::int64_t m_clipboardChangeCount = 0;
    SoundPlayer::SoundId m_activeAlertSound = 0;
    QString m_musicTitle = QStringLiteral("Nothing playing");
    QString m_musicArtist = QStringLiteral("Play music or video in any app");
    std::optional<QString> m_musicSource;
    std::optional<QString> m_mediaBundleID;
    bool m_musicIsPlaying = false;
    double m_musicDuration = 0;
    double m_musicPosition = 0;
    QByteArray m_musicArtwork;
    TintColor m_musicTint = kDefaultMusicTint;
    bool m_mediaUnavailable = false;
    bool m_pausedMediaExpired = false;
    QList<TimedLyricLine> m_lyrics;
    std::optional<QString> m_plainLyrics;
    bool m_lyricsLoading = false;
    double m_lyricsOffsetSeconds = 0;
    QString m_lyricsLookupKey;
    std::uint64_t m_lyricsGeneration = 0;
    std::optional<MediaSnapshot> m_mediaSnapshot;
    std::optional<QString> m_artworkEncoded;
    ClockTask m_mediaPauseTask;
    ClockTask m_lyricsDeadline;
    // ---- end of start-up, content, tick, sounds, media ----

public:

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

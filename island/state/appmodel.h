#pragma once

#include "model/islandcontext.h"
#include "model/islandtab.h"
#include "model/islandbanner.h" // island state, banners, live activities
#include "model/islandinputs.h"
#include "model/islandappearance.h"
#include "model/geometry/islandmetrics.h"
#include "model/islandmotion.h"
#include "model/miniactivity.h"
#include "model/alertsoundcatalog.h"
#include "model/contentfileloader.h"
#include "model/contentfilewriter.h"
#include "model/contentsection.h"
#include "model/contentrecords.h"
#include "model/inflight.h"
#include "model/tarviosettings.h"
#include "platform/apppaths.h"
#include "platform/clock.h"
#include "platform/defaults.h"
#include "platform/soundplayer.h"
#include "platform/activeapplication.h"

#include <QObject>
#include <QVariant>
#include <functional>
#include <vector>
#include <memory>
#include <map>

namespace tarvio {

template <typename T>
class LocalJSONArchive;
class Pasteboard;
// onboarding
class Onboarding;

// The one model object: the settings record, the content, the island's state
// and the live activities. Lives on the main thread; takes its collaborators
// in the constructor so tests run it against fakes.
class AppModel : public QObject, public IslandContext {
    Q_OBJECT

public:
    AppModel(DefaultsDomains& defaults, Clock& clock, AppPaths paths, QObject* parent = nullptr);
    ~AppModel() override;

    Defaults& defaults() const { return m_defaults.standard(); }
    Clock& clock() const { return m_clock; }
    const AppPaths& paths() const { return m_paths; }

    // Callbacks the application shell installs once at launch.
    std::function<void()> onLayoutChange;
    std::function<void()> onSettingsChange;
    std::function<void()> onOpenSettings;
    std::function<void()> onArrangeHome;
    // A Pomodoro completion's banner went and the completion with it: the
    // timer readies the next work period.
    std::function<void()> onPomodoroCompletionDismissed;
    // After the duties of every tick: the shell's periodic checks ride on
    // the tick's wake-up instead of a timer of their own. Answers whether
    // they need the next tick; on false the tick stops until resumeTick().
    // Unset, the tick runs on.
    std::function<bool()> onTick;

    // ---- Settings ---------------------------------------------------------

    const TarvioSettings& settings() const override { return m_settings; }

    // The only write path after start-up: applies the change to a copy,
    // normalises and publishes it, lets the content sections and the
    // watches react, stores the record under "tarvio.settings" and calls the
    // settings and layout callbacks.
    void updateSettings(const std::function<void(TarvioSettings&)>& change) override;
    void updateSettings(const TarvioSettings& replacement);
    SettingsWatch watchSettings(std::function<void(const TarvioSettings& old)> changed) override;
    // A continuous edit (a slider drag) publishes every step, but the store
    // waits: held writes make one write when the hold ends, or at
    // flushSettingsWrite (quit).
    void holdSettingsWrites(bool hold);
    bool settingsWritesHeld() const { return m_settingsWritesHeld; }
    void flushSettingsWrite();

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

    // ---- Start-up, content, tick, sounds ----
public:
    // Platform services. Any may be null: that source then reports nothing.
    struct Services {
        SoundPlayer* soundPlayer = nullptr;
        Pasteboard* pasteboard = nullptr;
        // The content file is read on a thread while start-up goes on.
        bool readContentInBackground = false;
    };

    AppModel(DefaultsDomains& defaults, Clock& clock, AppPaths paths, Services services, QObject* parent = nullptr);
    Services& services() { return m_services; }

    // The start-up sequence, once, right after construction and before the
    // shell installs its callbacks.
    void start();
    bool started() const { return m_started; }

    // Content (clips, shelf, notes) and the content file.
    void save() override;
    void addContentSection(ContentSection& section) override;
    // Every part's records as the content file stores them.
    StoredData content() const;
    // At quit, after the last save: the content is left for the end of the
    // process to reclaim rather than freed record by record as the model
    // goes, which for ten thousand notes is most of quit. Everything else
    // is torn down as usual.
    void keepContentUntilExit();
    void restoreBackup(const TarvioSettings& settings, const StoredData& content);


    // The tick and the output-audio observation run from start() on.
    int tickCount() const { return m_tickCount; }
    bool ticking() const { return m_tickTimer.isActive(); }
    // Something live needs the shell's checks again: the tick restarts, its
    // first turn a period from now. Nothing when it runs already.
    void resumeTick();
    // As the system area reports it (SystemHooks::screenIsLocked).
    bool screenIsLocked() const override;
    // A volume or brightness display shows (SystemHooks::levelDisplayShowing).
    bool levelDisplayShowing() const { return m_systemHooks.levelDisplayShowing && m_systemHooks.levelDisplayShowing(); }
    static constexpr double tickPeriod = 0.5;

    // Alert sounds.
    void playAlertSound(AlertSoundCategory category, bool preview = false) override;
    void setAlertSound(AlertSoundCategory category, const QString& choice);

private:
    void tick();
    void prepareDataFolder();
    void openContentFile();
    void useContentFile(ContentFileRead read);
    void setContentSaveError(std::optional<QString> text);

    Services m_services;
    QList<ContentSection*> m_contentSections;
    bool m_started = false;
    std::unique_ptr<LocalJSONArchive<StoredData>> m_localArchive;
    std::unique_ptr<ContentFileWriter> m_contentWriter;
    std::unique_ptr<ContentFileLoader> m_contentLoader;
    ClockTask m_tickTimer;
    int m_tickCount = 0;
    SoundPlayer::SoundId m_activeAlertSound = 0;
    // ---- end of start-up, content, tick, sounds ----

public:

    // ---- Island state, banners, live activities ----
    // Presentation state of the island: open, close and hover with their
    // delays, the banner queue, the live activities and the layout numbers
    // the shell and the views read. Main thread only.
    Q_PROPERTY(bool isExpanded READ isExpanded NOTIFY expandedChanged)
    Q_PROPERTY(bool collapsingExpanded READ collapsingExpanded NOTIFY expandedChanged)
    Q_PROPERTY(bool islandHidden READ islandHidden NOTIFY islandHiddenChanged)
    Q_PROPERTY(QString activeTab READ activeTabRaw NOTIFY activeTabChanged)
    Q_PROPERTY(bool commandPaletteOpen READ commandPaletteOpen NOTIFY commandPaletteChanged)
    Q_PROPERTY(QString commandQuery READ commandQuery WRITE setCommandQuery NOTIFY commandPaletteChanged)
    Q_PROPERTY(bool mediaHoverOpen READ mediaHoverOpen NOTIFY previewsChanged)
    Q_PROPERTY(bool collapsingMediaPreview READ collapsingMediaPreview NOTIFY previewsChanged)
    Q_PROPERTY(bool mediaPreviewMixerOpen READ mediaPreviewMixerOpen WRITE setMediaPreviewMixerOpen NOTIFY previewsChanged)
    Q_PROPERTY(bool keyboardUnlockOpen READ keyboardUnlockOpen NOTIFY previewsChanged)
    Q_PROPERTY(QString otherActivityHover READ otherActivityHoverRaw NOTIFY previewsChanged)
    Q_PROPERTY(bool isPinned READ isPinned WRITE setPinned NOTIFY holdChanged)
    Q_PROPERTY(bool transientInteraction READ transientInteraction WRITE setTransientInteraction NOTIFY holdChanged)
    Q_PROPERTY(bool hovering READ pointerInsidePanel NOTIFY hoveringChanged)
    Q_PROPERTY(bool hoveringMiniBadge READ hoveringMiniBadge WRITE setHoveringMiniBadge NOTIFY hoveringChanged)
    Q_PROPERTY(bool hasBanner READ hasBanner NOTIFY bannerChanged)
    Q_PROPERTY(QVariantMap banner READ bannerMap NOTIFY bannerChanged)
    Q_PROPERTY(int pendingBannerCount READ pendingBannerCount NOTIFY bannerChanged)
    Q_PROPERTY(bool onboardingOpen READ onboardingOpen NOTIFY islandFlagsChanged)
    Q_PROPERTY(bool notchApproach READ notchApproach NOTIFY islandFlagsChanged)
    Q_PROPERTY(QString pomodoroCompletion READ pomodoroCompletionRaw NOTIFY pomodoroCompletionChanged)
    Q_PROPERTY(QString selectedMiniActivity READ selectedMiniActivityRaw NOTIFY miniSelectionChanged)
    Q_PROPERTY(bool miniOverflowExpanded READ miniOverflowExpanded NOTIFY miniSelectionChanged)
    // Derived values: computed on every read, announced when one changes.
    Q_PROPERTY(bool isAttachedToEdge READ isAttachedToEdge NOTIFY islandLayoutChanged)
    Q_PROPERTY(bool hasLiveActivity READ hasLiveActivity NOTIFY islandLayoutChanged)
    Q_PROPERTY(bool musicActivityVisible READ musicActivityVisible NOTIFY islandLayoutChanged)
    Q_PROPERTY(QStringList miniActivities READ miniActivitiesRaw NOTIFY islandLayoutChanged)
    Q_PROPERTY(QString activeMiniActivity READ activeMiniActivityRaw NOTIFY islandLayoutChanged)
    Q_PROPERTY(QStringList extraMiniActivities READ extraMiniActivitiesRaw NOTIFY islandLayoutChanged)
    Q_PROPERTY(QStringList displayedMiniActivities READ displayedMiniActivitiesRaw NOTIFY islandLayoutChanged)
    Q_PROPERTY(double extraMiniBadgeWidth READ extraMiniBadgeWidth NOTIFY islandLayoutChanged)
    Q_PROPERTY(double compactActivitySurfaceWidth READ compactActivitySurfaceWidth NOTIFY islandLayoutChanged)
    Q_PROPERTY(double collapsedIslandWidth READ collapsedIslandWidth NOTIFY islandLayoutChanged)
    Q_PROPERTY(double compactActivityPreviewWidth READ compactActivityPreviewWidth NOTIFY islandLayoutChanged)
    Q_PROPERTY(double expandedContentHeight READ expandedContentHeight NOTIFY islandLayoutChanged)
    Q_PROPERTY(QStringList homeWidgets READ homeWidgetsRaw NOTIFY islandLayoutChanged)
    Q_PROPERTY(int homeColumnCount READ homeColumnCountInt NOTIFY islandLayoutChanged)
    Q_PROPERTY(Qt::LayoutDirection contentDirection READ contentDirection NOTIFY islandLayoutChanged)
    Q_PROPERTY(QString interfaceFont READ interfaceFontRaw NOTIFY islandLayoutChanged)
    Q_PROPERTY(QString accent READ accentName NOTIFY islandLayoutChanged)
    // Plain published values other parts drive.
    Q_PROPERTY(bool isAwake READ isAwake NOTIFY liveActivityInputsChanged)
    Q_PROPERTY(bool screenRecordingActive READ screenRecordingActive NOTIFY liveActivityInputsChanged)
    Q_PROPERTY(QString meetingName READ meetingName NOTIFY liveActivityInputsChanged)

public:
    IslandHooks& islandHooks() { return m_islandHooks; }
    // The system area's level displays and screen lock, which the island's
    // own open, close and collapse rules consult; connectSystemArea sets
    // them. Unset: no display shows, the screen is unlocked.
    struct SystemHooks {
        std::function<bool()> levelDisplayShowing;
        std::function<void()> hideLevelDisplays;
        std::function<void()> cancelLevelDisplayDismiss;
        // The panel opens or closes: no display, no hover, no dismiss pending.
        std::function<void()> resetLevelDisplays;
        std::function<bool()> screenIsLocked;
    };
    SystemHooks& systemHooks() { return m_systemHooks; }

    // Opening and closing. A null tab toggles (open on the default tab);
    // a tab opens on it. Hidden tabs are refused, the settings tab opens the
    // settings window.
    void toggleExpanded(std::optional<IslandTab> tab) override;
    Q_INVOKABLE void toggleExpanded(const QString& tabRaw = QString());
    void openIslandTool(IslandTab tab) override;
    Q_INVOKABLE void openPalette();
    Q_INVOKABLE void hideIsland();

    // Hover input in screen space (y up); the location may be unknown.
    void pointerChanged(bool inside, bool fromTopEdge, std::optional<ScreenPoint> location);
    Q_INVOKABLE void hoverChanged(bool inside) { pointerChanged(inside, false, std::nullopt); }
    // The shell's periodic pointer report.
    void pointerMoved(bool insidePanel, std::optional<ScreenPoint> location, bool recordActivity);
    // The idle collapse: closes an open panel the pointer rested on without
    // activity for the idle timeout. True when it closed. Runs on its own
    // at the timeout, armed while the panel is open under the pointer.
    bool collapseIfIdle();
    bool idleCollapseArmed() const { return m_idleCollapseTask.isActive(); }
    ScreenRect closedHoverZone(bool includeActivity) const;
    bool isAttachedToEdge() const;

    bool isExpanded() const override { return m_isExpanded; }
    ExpansionWatch watchExpansion(std::function<void()> opened) override;
    bool collapsingExpanded() const override { return m_collapsingExpanded; }
    void stopCollapse() override;
    void closePanel() override { setExpanded(false); }
    void openSettings() override;
    bool islandHidden() const { return m_islandHidden; }
    // The shell hides the island (mirroring, full screen) and shows it again.
    void setIslandHidden(bool hidden);
    IslandTab activeTab() const override { return m_activeTab; }
    QString activeTabRaw() const { return rawValue(m_activeTab); }
    void setActiveTab(IslandTab tab) override;
    bool commandPaletteOpen() const { return m_commandPaletteOpen; }
    QString commandQuery() const { return m_commandQuery; }
    void setCommandQuery(const QString& query);
    bool mediaHoverOpen() const { return m_mediaHoverOpen; }
    bool collapsingMediaPreview() const { return m_collapsingMediaPreview; }
    bool mediaPreviewMixerOpen() const { return m_mediaPreviewMixerOpen; }
    void setMediaPreviewMixerOpen(bool open);
    bool keyboardUnlockOpen() const { return m_keyboardUnlockOpen; }
    std::optional<MiniActivity> otherActivityHover() const { return m_otherActivityHover; }
    QString otherActivityHoverRaw() const { return m_otherActivityHover ? rawValue(*m_otherActivityHover) : QString(); }
    // The previews and the pill open and close these themselves.
    void setKeyboardUnlockOpen(bool open);
    void setOtherActivityHover(std::optional<MiniActivity> activity);
    void closeActivityPreview(MiniActivity activity) override;
    bool anyPreviewOpen() const { return m_mediaHoverOpen || m_keyboardUnlockOpen || m_otherActivityHover.has_value(); }
    bool isPinned() const { return m_isPinned; }
    void setPinned(bool pinned);
    bool transientInteraction() const { return m_transientInteraction; }
    void setTransientInteraction(bool on) override;
    // The screen locked: the panel, its close animation, the palette, the
    // previews and any transient hold go at once.
    void closeForScreenLock();
    bool pointerInsidePanel() const { return m_pointerInsidePanel; }
    bool hoveringMiniBadge() const { return m_hoveringMiniBadge; }
    void setHoveringMiniBadge(bool on);
    bool hoverClosePending() const { return m_pendingHoverClose.has_value(); }
    bool hoverTaskActive() const { return m_hoverTask.isActive(); }

    bool onboardingOpen() const override { return m_onboardingOpen; }
    void setOnboardingOpen(bool open);
    bool notchApproach() const { return m_notchApproach; }
    void setNotchApproach(bool on);
    const NotchGeometry& notchGeometry() const { return m_notchGeometry; }
    void setNotchGeometry(const NotchGeometry& geometry);
    std::optional<PomodoroCompletion> pomodoroCompletion() const override { return m_pomodoroCompletion; }
    QString pomodoroCompletionRaw() const;
    void setPomodoroCompletion(std::optional<PomodoroCompletion> completion) override;

    // Banners. showBanner drops, shows or queues; dismissBanner takes the
    // banner on screen away and shows the next waiting one.
    void showBanner(IslandBanner banner, bool forceCompact = false) override;
    Q_INVOKABLE void dismissBanner() override;
    void presentNextPendingBanner();
    void removeBanner(const QUuid& id) override;
    Q_INVOKABLE void openIslandFromBanner();
    // Runs the primary (0) or secondary (1) action of the banner on screen.
    Q_INVOKABLE void triggerBannerAction(int which);
    const std::optional<IslandBanner>& banner() const override { return m_banner; }
    void clearBanner() override;
    // Takes the banner on screen and every waiting one away at once.
    void clearBanners();
    bool hasBanner() const { return m_banner.has_value(); }
    QVariantMap bannerMap() const { return m_banner ? m_banner->toVariantMap() : QVariantMap(); }
    const QList<IslandBanner>& pendingBanners() const { return m_pendingBanners; }
    int pendingBannerCount() const override { return int(m_pendingBanners.size()); }
    bool bannerTimerActive() const { return m_bannerTask.isActive(); }
    // Seconds the banner's appearance and disappearance take (0 without motion).
    Q_INVOKABLE double bannerAnimationSeconds() const;

    // Live activities and widths.
    const LiveActivityInputs& liveActivityInputs() const override { return m_liveInputs; }
    void updateLiveActivityInputs(const std::function<void(LiveActivityInputs&)>& change) override;
    double bannerActivityWidth() const override;
    // Media, clips or another borrowed reading changed: re-announce the
    // derived values when they differ.
    bool refreshIslandLayout(); // whether the published layout moved
    // Re-announces derived values, then onLayoutChange.
    void layoutChanged() override;
    bool timerStarted() const { return m_liveInputs.timerStarted; }
    bool pomodoro() const { return m_liveInputs.pomodoro; }
    bool timerIsBreak() const { return m_liveInputs.timerIsBreak; }
    bool isAwake() const { return m_liveInputs.isAwake; }
    bool screenRecordingActive() const { return m_liveInputs.screenRecordingActive; }
    QString meetingName() const { return m_liveInputs.meetingName; }

    bool musicActivityVisible() const;
    bool hasLiveActivity() const;
    QList<MiniActivity> miniActivities() const;
    std::optional<MiniActivity> activeMiniActivity() const;
    QList<MiniActivity> extraMiniActivities() const;
    QList<MiniActivity> displayedMiniActivities() const;
    QStringList miniActivitiesRaw() const;
    QString activeMiniActivityRaw() const;
    QStringList extraMiniActivitiesRaw() const;
    QStringList displayedMiniActivitiesRaw() const;
    MiniActivity selectedMiniActivity() const { return m_selectedMiniActivity; }
    QString selectedMiniActivityRaw() const { return rawValue(m_selectedMiniActivity); }
    const QList<MiniActivity>& extraMiniOrder() const { return m_extraMiniOrder; }
    bool miniOverflowExpanded() const { return m_miniOverflowExpanded; }
    double extraMiniBadgeWidth() const;
    double compactActivitySurfaceWidth() const;
    double collapsedIslandWidth() const;
    double compactActivityPreviewWidth() const;
    double expandedContentHeight() const;
    void selectMiniActivity(MiniActivity activity);
    Q_INVOKABLE void selectMiniActivity(const QString& raw);
    Q_INVOKABLE void toggleMiniOverflow();
    void showMiniActivityControls(MiniActivity activity);
    Q_INVOKABLE void showMiniActivityControls(const QString& raw);
    Q_INVOKABLE void clearInactiveMiniActivityControls();
    void compactActivityClicked(MiniActivity activity);
    Q_INVOKABLE void compactActivityClicked(const QString& raw);

    // Home grid and appearance.
    QList<HomeWidget> homeWidgets() const;
    QStringList homeWidgetsRaw() const;
    HomeWidgetSize widgetSize(HomeWidget widget) const;
    Q_INVOKABLE QVariantMap widgetSize(const QString& raw) const;
    qint64 homeColumnCount() const;
    int homeColumnCountInt() const { return int(homeColumnCount()); }
    void setWidget(HomeWidget widget, bool enabled);
    Q_INVOKABLE void setWidget(const QString& raw, bool enabled);
    Q_INVOKABLE void moveWidget(const QString& source, const QString& target);
    // One stepper press (-1, 0 or +1 each) on the card's stored size.
    void resizeWidget(HomeWidget widget, int columnStep, int rowStep);
    Qt::LayoutDirection contentDirection() const;
    FontDesign interfaceFont() const;
    QString interfaceFontRaw() const { return rawValue(interfaceFont()); }
    SrgbColor accent() const;
    QString accentName() const { return accent().name(); }

Q_SIGNALS:
    void expandedChanged();
    void islandHiddenChanged();
    void activeTabChanged();
    void commandPaletteChanged();
    void previewsChanged();
    void holdChanged();
    void hoveringChanged();
    void bannerChanged();
    void islandFlagsChanged();
    void pomodoroCompletionChanged();
    void miniSelectionChanged();
    void islandLayoutChanged();
    void liveActivityInputsChanged();

public:
    // Set directly by the shell: the start tab at launch and home arranging
    // open the panel without the toggle's side effects.
    void setExpanded(bool expanded);
    void setCommandPaletteOpen(bool open);
    void setBanner(std::optional<IslandBanner> banner);

private:
    void setCollapsingExpanded(bool on);
    void setMediaHoverOpen(bool open);
    // The island's reaction to what is playing: previews that close when the
    // source goes or the paused music expires. True when the layout moved
    // with the music activity and is announced again.
    bool musicInputsChanged(const LiveActivityInputs& old, bool liveBefore, const QList<MiniActivity>& activitiesBefore);
    void setCollapsingMediaPreview(bool on);
    void setPointerInsidePanel(bool inside);
    void setSelectedMiniActivity(MiniActivity activity);
    void setMiniOverflowExpanded(bool expanded);
    void resetPreviews();
    double settleTime(IslandMotionPhase phase) const;
    double previewGrace() const;
    double monotonicNow() const;
    void startHoverOpen(bool topEdge, std::optional<MiniActivity> hoverActivity,
                        std::optional<MiniActivity> startingActivity);
    void startHoverClose(double delay);
    void presentBanner(IslandBanner banner);
    bool miniActivityLive(MiniActivity activity) const;

    struct IslandLayoutSnapshot {
        QList<MiniActivity> live;
        std::optional<MiniActivity> active;
        QList<MiniActivity> extras;
        QList<MiniActivity> displayed;
        bool musicVisible = false;
        bool attached = false;
        double badgeWidth = 0;
        IslandMetrics::Widths widths;
        double contentHeight = 0;
        QList<HomeWidget> home;
        qint64 columns = 0;
        Qt::LayoutDirection direction = Qt::LeftToRight;
        FontDesign font = FontDesign::standard;
        SrgbColor accent;
        bool operator==(const IslandLayoutSnapshot&) const = default;
    };
    IslandLayoutSnapshot islandLayoutSnapshot() const;

    IslandHooks m_islandHooks;
    SystemHooks m_systemHooks;
    bool m_isExpanded = false;
    bool m_collapsingExpanded = false;
    bool m_islandHidden = false;
    IslandTab m_activeTab = IslandTab::home;
    bool m_commandPaletteOpen = false;
    QString m_commandQuery;
    bool m_mediaHoverOpen = false;
    bool m_collapsingMediaPreview = false;
    bool m_mediaPreviewMixerOpen = false;
    bool m_keyboardUnlockOpen = false;
    std::optional<MiniActivity> m_otherActivityHover;
    bool m_isPinned = false;
    bool m_transientInteraction = false;
    std::optional<IslandBanner> m_banner;
    QList<IslandBanner> m_pendingBanners;
    bool m_onboardingOpen = false;
    bool m_notchApproach = false;
    std::optional<PomodoroCompletion> m_pomodoroCompletion;
    NotchGeometry m_notchGeometry;
    MiniActivity m_selectedMiniActivity = MiniActivity::music;
    QList<MiniActivity> m_extraMiniOrder;
    bool m_miniOverflowExpanded = false;
    LiveActivityInputs m_liveInputs;

    std::optional<QUuid> m_pendingHoverClose;
    bool m_pointerInsidePanel = false;
    double m_lastPointerActivity = 0;
    double m_hoverCloseGraceUntil = 0;
    bool m_hoveringMiniBadge = false;
    ClockTask m_hoverTask;
    ClockTask m_expandedCollapseTask;
    ClockTask m_mediaCollapseTask;
    ClockTask m_bannerTask;
    ClockTask m_idleCollapseTask;
    // Arms the idle collapse for the end of the present wait, or cancels it
    // when nothing may collapse; a wait the user's activity moved on is
    // armed again when it ends.
    void armIdleCollapse();
    IslandLayoutSnapshot m_publishedLayout;
    // Settings changes move widths and heights.
    QMetaObject::Connection m_islandSettingsWatch =
        connect(this, &AppModel::settingsChanged, this, &AppModel::refreshIslandLayout);
    // What the idle collapse waits for: open, under the pointer, not held.
    QMetaObject::Connection m_idleWatches[4] = {
        connect(this, &AppModel::expandedChanged, this, &AppModel::armIdleCollapse),
        connect(this, &AppModel::hoveringChanged, this, &AppModel::armIdleCollapse),
        connect(this, &AppModel::holdChanged, this, &AppModel::armIdleCollapse),
        connect(this, &AppModel::settingsChanged, this, [this] {
            m_idleCollapseTask.cancel();
            armIdleCollapse();
        })};
    // ---- end of island state ----

Q_SIGNALS:
    void settingsChanged();

private:
    DefaultsDomains& m_defaults;
    Clock& m_clock;
    AppPaths m_paths;

    TarvioSettings m_settings;
    bool m_settingsWritesHeld = false;
    bool m_settingsWritePending = false;
    void storeSettings();
    std::vector<std::weak_ptr<std::function<void(const TarvioSettings&)>>> m_settingsWatches;
    std::vector<std::weak_ptr<std::function<void()>>> m_expansionWatches;
    void notifySettingsWatches(const TarvioSettings& old);

    // ---- Clipboard, shelf, notes, timer, media, onboarding ----
    // Each feature's rules live in its own class; the model owns them and
    // lends them its state. Declared last so that every other member exists
    // when they are made.
public:
    Onboarding& onboarding();

    Q_INVOKABLE void showWhatsNewIfNeeded();
    Q_INVOKABLE void replayFeatureTour();
    Q_INVOKABLE void dismissWhatsNew();
    Q_INVOKABLE void showReleaseNotes();
    void showPermissionGuideAfterGreeting();
    // The launch's step once it knows whether input can be synthesised: the
    // release notes, or the permission guide while it was never answered;
    // both wait for the greeting's time when a greeting shows.
    void decideOnboarding(bool accessibilityTrusted);
    bool whatsNewOpen() const;
    bool releaseNotesOpen() const;
    QString settingsPage() const;
    void setSettingsPage(const QString& page);

    // The home grid enters its edit mode when this becomes true.
    bool homeEditingRequested() const { return m_homeEditingRequested; }
    void setHomeEditingRequested(bool requested);
    // Raw values of the actions whose global shortcut could not be registered.
    const QStringList& globalShortcutFailures() const { return m_globalShortcutFailures; }
    void setGlobalShortcutFailures(const QStringList& failures);

    Q_PROPERTY(QString settingsPage READ settingsPage WRITE setSettingsPage NOTIFY featuresChanged)
    Q_PROPERTY(bool whatsNewOpen READ whatsNewOpen NOTIFY featuresChanged)
    Q_PROPERTY(bool releaseNotesOpen READ releaseNotesOpen NOTIFY featuresChanged)
    Q_PROPERTY(bool homeEditingRequested READ homeEditingRequested WRITE setHomeEditingRequested NOTIFY
                   homeEditingRequestedChanged)
    Q_PROPERTY(QStringList globalShortcutFailures READ globalShortcutFailures NOTIFY globalShortcutFailuresChanged)

Q_SIGNALS:
    void featuresChanged(); // guides
    void homeEditingRequestedChanged();
    void globalShortcutFailuresChanged();

private:
    bool m_homeEditingRequested = false;
    QStringList m_globalShortcutFailures;

public:
    struct Features; // defined with the features' wiring

private:
    using FeaturesPtr = std::unique_ptr<Features, void (*)(Features*)>;
    static FeaturesPtr makeFeatures(AppModel& model);
    FeaturesPtr m_features = makeFeatures(*this);
    // ---- end of clipboard, shelf, notes, timer, media, onboarding ----
};

} // namespace tarvio

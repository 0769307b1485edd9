// The model's start-up sequence, its content file and the state that
// start-up reads from the user defaults.
#include "model/appmodel.h"

#include "features/notes/notereminders.h"
#include "features/system/breakreminders.h"
#include "features/system/microphones.h"
#include "features/timer/focustimer.h"
#include "platform/camerausage.h"
#include "platform/pasteboard.h"
#include "platform/privatefile.h"
#include "platform/storedform.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPointer>

namespace tarvio {

namespace {

void call(const std::function<void()>& fn)
{
    if (fn)
        fn();
}

} // namespace

AppModel::AppModel(DefaultsDomains& defaults, Clock& clock, AppPaths paths, Services services, QObject* parent)
    : AppModel(defaults, clock, std::move(paths), parent)
{
    m_services = services;
    if (m_services.pasteboard)
        m_clipboardChangeCount = m_services.pasteboard->changeCount();
    m_screenLockMonitor = std::make_unique<ScreenLockMonitor>(m_services.screenLock, m_clock);
    observePowerSource();
    installSettingsHooks();
}

void AppModel::installSettingsHooks()
{
    // The settings write path reaches the content and media state through
    // its hooks; the shell may still put its own in place.
    Hooks& h = m_hooks;
    if (!h.saveContent)
        h.saveContent = [this] { save(); };
    if (!h.startMedia)
        h.startMedia = [this] { startMedia(); };
    if (!h.stopMedia)
        h.stopMedia = [this] { stopMedia(); };
    if (!h.applyEmptyMedia)
        h.applyEmptyMedia = [this] { applyMedia(MediaSnapshot{}); };
    if (!h.resetLyricsLookupKey)
        h.resetLyricsLookupKey = [this] { m_lyricsLookupKey.clear(); };
    if (!h.refreshLyricsIfNeeded)
        h.refreshLyricsIfNeeded = [this] { refreshLyricsIfNeeded(); };
    if (!h.clearLyrics)
        h.clearLyrics = [this] { clearLyrics(); };
    if (!h.hasPausedMediaWithSource)
        h.hasPausedMediaWithSource = [this] { return m_musicSource.has_value() && !m_musicIsPlaying; };
    if (!h.schedulePausedMediaExpiry)
        h.schedulePausedMediaExpiry = [this] { schedulePausedMediaExpiry(); };
    if (!h.cancelPausedMediaExpiry)
        h.cancelPausedMediaExpiry = [this] { cancelPausedMediaExpiry(); };
}

void AppModel::start()
{
    if (m_started)
        return;
    m_started = true;

    migrateLegacyDefaults(m_defaults);
    migrateBrandKeys(defaults());
    focusTimer().loadStatistics();
    prepareDataFolder();
    openContentFile();
    loadSettings();
    breakReminders().loadNextDates();

    if (const auto& stored = m_localArchive->value()) {
        setClips(stored->clips);
        setShelf(stored->shelf);
        setNotes(stored->notes);
    }
    if (const auto& error = m_localArchive->readError())
        setNoteSaveError(error->description());

    // Minutes come from the record, already clamped to a finite range.
    const double minutes = m_settings.timerDurationMinutes * 60;
    focusTimer().setValues(minutes, minutes, focusTimer().end());
    Q_EMIT timerChanged();

    FocusStatistics stats = focusTimer().statistics();
    if (stats.lastFocusDay && stats.today >= 1) {
        const QString day = FocusTimer::focusDayKey(*stats.lastFocusDay);
        if (!stats.history.count(day)) {
            stats.history[day] = stats.today;
            focusTimer().setStatistics(stats);
        }
    }

    startMonitors();

    QPointer<AppModel> self(this);
    m_tickTimer.repeat(m_clock, tickPeriod, [self] {
        if (self)
            self->tick();
    });
    m_audioTimer.repeat(m_clock, audioPeriod, [self] {
        if (self)
            self->observeSystemAudio();
    });

    call(m_duties.updateBattery);
    observeSystemAudio();
    observeBrightness();
    microphoneMute().refreshDevices(false);

    if (m_services.noteReminders)
        m_services.noteReminders->reconcile(notes());
}


void AppModel::prepareDataFolder()
{
    // A failure shows later, as the save error of the content file.
    ensurePrivateFolder(m_paths.dataFolder());

    const QString current = m_paths.contentFile();
    const QString earlier = m_paths.earlierDataFolder() + QStringLiteral("/data.json");
    const QFileInfo currentInfo(current);
    if (currentInfo.exists() || currentInfo.isSymLink() || !QFileInfo(earlier).isFile())
        return;
    // Copied, never moved: the earlier product may still be installed.
    QFile legacy(earlier);
    if (!legacy.open(QIODevice::ReadOnly))
        return;
    writePrivateFile(current, legacy.readAll());
}

void AppModel::openContentFile()
{
    m_localArchive = std::make_unique<LocalJSONArchive<StoredData>>(m_paths.contentFile());
    if (const auto aside = setDamagedContentFileAside(m_paths.contentFile(), m_localArchive->readError(), m_clock.now())) {
        m_localArchive = std::make_unique<LocalJSONArchive<StoredData>>(m_paths.contentFile());
        showBanner(damagedContentBanner(*aside));
    }
    m_contentWriter = std::make_unique<ContentFileWriter>(m_paths.contentFile(), m_localArchive->value());
    m_contentWriter->onWritten = [this](const std::optional<ArchiveError>& error) {
        setNoteSaveError(error ? std::optional<QString>(error->description()) : std::nullopt);
    };
}

void AppModel::startMonitors()
{
    QPointer<AppModel> self(this);
    if (CameraUsage* camera = m_services.cameraUsage) {
        camera->start([self, this] {
            if (!self)
                return;
            const bool inUse = m_services.cameraUsage->isInUse();
            // Reports are handled after the work in progress, as a task.
            m_clock.after(0, [self, inUse] {
                if (self)
                    self->cameraUsageChanged(inUse);
            });
        });
        m_cameraInUse = camera->isInUse();
        const auto devices = camera->devicesInUse();
        m_cameraDeviceName = devices.empty() ? QString() : devices.front().name;
        Q_EMIT cameraChanged();
    }

    m_screenLockMonitor->onInitialState = [self](bool locked) {
        if (!self)
            return;
        self->setScreenIsLocked(locked);
        call(self->onLayoutChange);
    };
    m_screenLockMonitor->onTransition = [self](bool locked) {
        if (!self)
            return;
        if (self->m_duties.screenLockChanged) {
            self->m_duties.screenLockChanged(locked);
        } else {
            self->setScreenIsLocked(locked);
            call(self->onLayoutChange);
        }
    };
    m_screenLockMonitor->start();
}

void AppModel::setScreenIsLocked(bool locked)
{
    if (m_screenIsLocked == locked)
        return;
    m_screenIsLocked = locked;
    Q_EMIT screenIsLockedChanged();
}

void AppModel::cameraUsageChanged(bool inUse)
{
    const bool previous = m_cameraInUse;
    m_cameraInUse = inUse;
    QString name;
    if (inUse && m_services.cameraUsage) {
        const auto devices = m_services.cameraUsage->devicesInUse();
        if (!devices.empty())
            name = devices.front().name;
    }
    m_cameraDeviceName = name;
    if (previous != inUse)
        Q_EMIT cameraChanged();
    const bool mirror = m_duties.cameraMirrorVisible && m_duties.cameraMirrorVisible();
    if (inUse && !previous && m_settings.cameraAlerts && !mirror)
        call(m_duties.previewCameraAlert);
}

// ---- Content ----------------------------------------------------------------

void AppModel::setNoteSaveError(std::optional<QString> text)
{
    if (text == m_noteSaveError)
        return;
    m_noteSaveError = std::move(text);
    Q_EMIT noteSaveErrorChanged();
}

void AppModel::save()
{
    // Before start-up nothing was read, so nothing may be written over.
    if (!m_localArchive)
        return;
    if (const auto& error = m_localArchive->readError())
        return setNoteSaveError(error->description());
    m_contentWriter->save(StoredData{clips(), shelf(), notes()});
}

void AppModel::restoreBackup(const TarvioSettings& settings, QList<Clip> clips, QList<ShelfItem> shelf,
                             QList<QuickNote> notes)
{
    call(m_duties.cancelClipboardTasks);
    updateSettings(settings);
    setClips(std::move(clips));
    setShelf(std::move(shelf));
    setNotes(std::move(notes));
    const QList<QuickNote> active = activeNotes(this->notes());
    setSelectedNoteID(active.isEmpty() ? std::nullopt : std::optional<QUuid>(active.first().id));
    if (m_services.noteReminders)
        m_services.noteReminders->reconcile(this->notes());
    save();
    call(onLayoutChange);
}

} // namespace tarvio

#pragma once

// Call-log decorators: each passes every call to the fake it wraps and writes
// the reads a test checks the order of into a shared log.
#include "features/media/mediaremoteservice.h"
#include "features/notes/notereminders.h"
#include "platform/brightness.h"
#include "platform/camerausage.h"
#include "platform/fake/fakeinputaudio.h"
#include "platform/fake/fakeoutputaudio.h"
#include "platform/powersource.h"
#include "platform/screenlock.h"

#include <string>
#include <vector>

namespace tarvio::test {

using Log = std::vector<std::string>;

inline void note(Log* log, const std::string& what)
{
    if (log)
        log->push_back(what);
}

// The platform fakes, with their reads written into the log.
class LoggedOutputAudio final : public OutputAudio {
public:
    LoggedOutputAudio(FakeOutputAudio& fake, Log* log) : m_fake(fake), m_log(log) {}
    void read(std::function<void(std::optional<OutputAudioState>)> done) override
    {
        note(m_log, "audio.read");
        m_fake.read(std::move(done));
    }
    void setVolume(double level, std::function<void(bool)> done) override { m_fake.setVolume(level, std::move(done)); }
    void setMuted(bool muted, std::function<void(bool)> done) override { m_fake.setMuted(muted, std::move(done)); }
    void setChangeHandler(std::function<void()> handler) override { m_fake.setChangeHandler(std::move(handler)); }
    void setWatchingHandler(std::function<void(bool)> handler) override
    {
        m_fake.setWatchingHandler(std::move(handler));
    }

private:
    FakeOutputAudio& m_fake;
    Log* m_log;
};

class LoggedInputAudio final : public InputAudio {
public:
    LoggedInputAudio(FakeInputAudio& fake, Log* log) : m_fake(fake), m_log(log) {}
    void devices(std::function<void(std::optional<std::vector<InputDevice>>)> done) override
    {
        note(m_log, "microphones.read");
        m_fake.devices(std::move(done));
    }
    void defaultDevice(std::function<void(std::optional<QString>)> done) override { m_fake.defaultDevice(std::move(done)); }
    void setMuted(const QString& uid, bool muted, std::function<void(bool)> done) override
    {
        m_fake.setMuted(uid, muted, std::move(done));
    }
    void setVolume(const QString& uid, double level, std::function<void(bool)> done) override
    {
        m_fake.setVolume(uid, level, std::move(done));
    }

private:
    FakeInputAudio& m_fake;
    Log* m_log;
};

class LoggedScreenLock final : public ScreenLock {
public:
    LoggedScreenLock(ScreenLock& inner, Log* log) : m_inner(inner), m_log(log) {}
    void readLocked(std::function<void(std::optional<bool>)> done) override
    {
        note(m_log, "lock.read");
        m_inner.readLocked(std::move(done));
    }
    void setChangeHandler(std::function<void(bool)> handler) override { m_inner.setChangeHandler(std::move(handler)); }
    void lock(std::function<void(bool)> done) override { m_inner.lock(std::move(done)); }

private:
    ScreenLock& m_inner;
    Log* m_log;
};

class LoggedCameraUsage final : public CameraUsage {
public:
    LoggedCameraUsage(CameraUsage& inner, Log* log) : m_inner(inner), m_log(log) {}
    void start(std::function<void()> changed) override
    {
        note(m_log, "camera.start");
        m_inner.start(std::move(changed));
    }
    void stop() override { m_inner.stop(); }
    std::vector<CameraDevice> devicesInUse() const override { return m_inner.devicesInUse(); }

private:
    CameraUsage& m_inner;
    Log* m_log;
};

class LoggedBrightness final : public Brightness {
public:
    LoggedBrightness(Brightness& inner, Log* log) : m_inner(inner), m_log(log) {}
    void read(std::function<void(std::optional<double>)> done) override
    {
        note(m_log, "brightness.read");
        m_inner.read(std::move(done));
    }
    void write(double level, std::function<void(bool)> done) override { m_inner.write(level, std::move(done)); }

private:
    Brightness& m_inner;
    Log* m_log;
};

class LoggedNoteReminders final : public NoteReminderScheduler {
public:
    LoggedNoteReminders(NoteReminderScheduler& inner, Log* log) : m_inner(inner), m_log(log) {}
    void reconcile(const QList<QuickNote>& notes) override
    {
        note(m_log, "reminders.reconcile");
        m_inner.reconcile(notes);
    }

private:
    NoteReminderScheduler& m_inner;
    Log* m_log;
};

class LoggedPowerSource final : public PowerSource {
public:
    LoggedPowerSource(PowerSource& inner, Log* log) : m_inner(inner), m_log(log) {}
    void read(std::function<void(std::optional<BatteryReading>)> done) override
    {
        note(m_log, "battery.read");
        m_inner.read(std::move(done));
    }
    void setChangeHandler(std::function<void()> handler) override { m_inner.setChangeHandler(std::move(handler)); }
    bool reportsChanges() const override { return m_inner.reportsChanges(); }

private:
    PowerSource& m_inner;
    Log* m_log;
};

class LoggedMediaService final : public MediaRemoteService {
public:
    LoggedMediaService(MediaRemoteService& inner, Log* log) : m_inner(inner), m_log(log) {}
    void setCallbacks(std::function<void(const MediaSnapshot&)> snapshot, std::function<void()> failure) override
    {
        m_inner.setCallbacks(std::move(snapshot), std::move(failure));
    }
    void start() override
    {
        note(m_log, "media.start");
        m_inner.start();
    }
    void stop() override
    {
        note(m_log, "media.stop");
        m_inner.stop();
    }
    void seek(double seconds) override { m_inner.seek(seconds); }
    void perform(const QStringList& arguments) override { m_inner.perform(arguments); }

private:
    MediaRemoteService& m_inner;
    Log* m_log;
};

class LoggedLyrics final : public SyncedLyrics {
public:
    LoggedLyrics(SyncedLyrics& inner, Log* log) : m_inner(inner), m_log(log) {}
    void fetch(const QString& title, const QString& artist, double duration,
               std::function<void(SyncedLyricsResult)> done) override
    {
        note(m_log, "lyrics.fetch");
        m_inner.fetch(title, artist, duration, std::move(done));
    }

private:
    SyncedLyrics& m_inner;
    Log* m_log;
};

} // namespace tarvio::test

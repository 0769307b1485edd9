#pragma once

// Stand-ins for the services the model's start-up, tick and media state
// use, for the model's own tests. Each keeps state like the real one and
// writes what it was asked into a shared log when given one.
#include "features/apps/applicationcatalog.h"
#include "features/media/mediaremoteservice.h"
#include "features/notes/notereminders.h"
#include "platform/brightness.h"
#include "platform/camerausage.h"
#include "platform/fake/fakeinputaudio.h"
#include "platform/fake/fakeoutputaudio.h"
#include "platform/fake/fakereplies.h"
#include "platform/screenlock.h"

#include <map>
#include <string>
#include <vector>

namespace tarvio::test {

using Log = std::vector<std::string>;

inline void note(Log* log, const std::string& what)
{
    if (log)
        log->push_back(what);
}

class StubScreenLock final : public ScreenLock {
public:
    explicit StubScreenLock(Log* log = nullptr) : m_log(log) {}
    void readLocked(std::function<void(std::optional<bool>)> done) override
    {
        note(m_log, "lock.read");
        ++reads;
        replies.deliver([this, done = std::move(done)] { done(locked); });
    }
    void setChangeHandler(std::function<void(bool)> handler) override { m_handler = std::move(handler); }
    void lock(std::function<void(bool)> done) override { done(false); }
    void notify(bool now)
    {
        locked = now;
        if (m_handler)
            m_handler(now);
    }

    std::optional<bool> locked = false;
    int reads = 0;
    FakeReplies replies;

private:
    Log* m_log;
    std::function<void(bool)> m_handler;
};

class StubCameraUsage final : public CameraUsage {
public:
    explicit StubCameraUsage(Log* log = nullptr) : m_log(log) {}
    void start(std::function<void()> changed) override
    {
        note(m_log, "camera.start");
        m_changed = std::move(changed);
    }
    void stop() override { m_changed = {}; }
    std::vector<CameraDevice> devicesInUse() const override { return inUse; }
    void set(std::vector<CameraDevice> devices)
    {
        inUse = std::move(devices);
        if (m_changed)
            m_changed();
    }

    std::vector<CameraDevice> inUse;

private:
    Log* m_log;
    std::function<void()> m_changed;
};

class StubBrightness final : public Brightness {
public:
    explicit StubBrightness(Log* log = nullptr) : m_log(log) {}
    void read(std::function<void(std::optional<double>)> done) override
    {
        note(m_log, "brightness.read");
        ++reads;
        replies.deliver([this, done = std::move(done)] { done(level); });
    }
    void write(double, std::function<void(bool)> done) override { done(false); }

    std::optional<double> level = 0.5;
    int reads = 0;
    FakeReplies replies;

private:
    Log* m_log;
};

class StubMediaService final : public MediaRemoteService {
public:
    explicit StubMediaService(Log* log = nullptr) : m_log(log) {}
    void setCallbacks(std::function<void(const MediaSnapshot&)> snapshot, std::function<void()> failure) override
    {
        onSnapshot = std::move(snapshot);
        onFailure = std::move(failure);
    }
    void start() override
    {
        note(m_log, "media.start");
        ++starts;
    }
    void stop() override { ++stops; }
    void seek(double seconds) override { seeks.push_back(seconds); }
    void perform(const QStringList& arguments) override { commands.push_back(arguments); }

    std::function<void(const MediaSnapshot&)> onSnapshot;
    std::function<void()> onFailure;
    int starts = 0, stops = 0;
    std::vector<double> seeks;
    std::vector<QStringList> commands;

private:
    Log* m_log;
};

// Holds every lookup until the test answers it.
class StubLyrics final : public SyncedLyrics {
public:
    struct Request {
        QString title, artist;
        double duration;
        std::function<void(SyncedLyricsResult)> done;
    };
    void fetch(const QString& title, const QString& artist, double duration,
               std::function<void(SyncedLyricsResult)> done) override
    {
        requests.push_back({title, artist, duration, std::move(done)});
    }
    std::vector<Request> requests;
};

// Bytes starting with "IMG" are images; their tint is given per test.
class StubArtwork final : public ArtworkDecoder {
public:
    std::optional<DecodedArtwork> decode(const QByteArray& bytes) override
    {
        ++decodes;
        if (!bytes.startsWith("IMG"))
            return std::nullopt;
        return DecodedArtwork{bytes, tint};
    }
    std::optional<TintColor> tint = TintColor{0.1, 0.2, 0.3, 1};
    int decodes = 0;
};

class StubApplications final : public ApplicationCatalog {
public:
    std::optional<InstalledApplication> find(const QString& desktopId) const override
    {
        const auto it = installed.find(desktopId);
        if (it == installed.end())
            return std::nullopt;
        return it->second;
    }
    bool launch(const InstalledApplication& app) override
    {
        launched.push_back(app.desktopId);
        return true;
    }
    std::map<QString, InstalledApplication> installed;
    std::vector<QString> launched;
};

class StubNoteReminders final : public NoteReminderScheduler {
public:
    explicit StubNoteReminders(Log* log = nullptr) : m_log(log) {}
    void reconcile(const QList<QuickNote>& notes) override
    {
        note(m_log, "reminders.reconcile");
        reconciled.push_back(notes);
    }
    std::vector<QList<QuickNote>> reconciled;

private:
    Log* m_log;
};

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

} // namespace tarvio::test

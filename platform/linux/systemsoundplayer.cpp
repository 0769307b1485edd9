#include "platform/linux/systemsoundplayer.h"

#include "platform/linux/alertsoundnames.h"
#include "platform/ondemandmodule.h"

#include <QFileInfo>
#include <atomic>
#include <canberra.h>

namespace tarvio {

namespace {

// One context for the whole process, never destroyed: destroying it unloads
// the sound-server driver while that driver's thread may still be running,
// which crashes the process.
ca_context* processCanberra()
{
    static ca_context* context = [] {
        ca_context* c = nullptr;
        if (ca_context_create(&c) != CA_SUCCESS)
            return static_cast<ca_context*>(nullptr);
        ca_context_change_props(c, CA_PROP_APPLICATION_NAME, "Tarvio", nullptr);
        return c;
    }();
    return context;
}

// Ids are process-wide because every player shares the one context.
SoundPlayer::SoundId nextSoundId()
{
    static std::atomic<SoundPlayer::SoundId> next{1};
    return next++;
}

// A file's sound keeps the file player's id with this bit set, so it never
// meets a named sound's.
constexpr SoundPlayer::SoundId fileSoundBit = SoundPlayer::SoundId(1) << 63;

} // namespace

SystemSoundPlayer::SystemSoundPlayer() : m_canberra(processCanberra()) {}

SystemSoundPlayer::~SystemSoundPlayer() = default;

SoundPlayer::SoundId SystemSoundPlayer::playNamed(const QString& name)
{
    const auto event = soundThemeEventId(name);
    if (!event || !m_canberra)
        return 0;
    const SoundId id = nextSoundId();
    const QByteArray eventId = event->toLatin1();
    const int rc = ca_context_play(m_canberra, uint32_t(id), CA_PROP_EVENT_ID, eventId.constData(),
                                   CA_PROP_CANBERRA_CACHE_CONTROL, "permanent", nullptr);
    return rc == CA_SUCCESS ? id : 0;
}

SoundPlayer::SoundId SystemSoundPlayer::playFile(const QString& path)
{
    // An unreadable file costs no load.
    const QFileInfo info(path);
    if (!info.isFile() || !info.isReadable())
        return 0;
    if (!m_triedFiles) {
        m_triedFiles = true;
        using Entry = SoundPlayer* (*)();
        if (const auto entry = onDemandEntry<Entry>("tarvio-multimedia.so", "tarvio_multimedia_file_player"))
            m_files.reset(entry());
    }
    const SoundId id = m_files ? m_files->playFile(path) : 0;
    return id ? id | fileSoundBit : 0;
}

void SystemSoundPlayer::stop(SoundId id)
{
    if (id == 0)
        return;
    if (id & fileSoundBit) {
        if (m_files)
            m_files->stop(id & ~fileSoundBit);
        return;
    }
    if (m_canberra)
        ca_context_cancel(m_canberra, uint32_t(id));
}

} // namespace tarvio

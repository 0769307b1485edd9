#include "platform/linux/systemsoundplayer.h"

#include "platform/linux/alertsoundnames.h"
#include "platform/ondemandmodule.h"

#include <QFileInfo>
#include <atomic>
#include <cstdint>

namespace tarvio {

namespace {

// The event sounds' module, opened at the first named sound.
struct CanberraEntries {
    bool (*play)(std::uint32_t id, const char* eventId) = nullptr;
    void (*cancel)(std::uint32_t id) = nullptr;
};

std::atomic<bool> canberraAsked = false;

const CanberraEntries* canberra()
{
    static const CanberraEntries entries = [] {
        canberraAsked = true;
        CanberraEntries e;
        e.play = onDemandEntry<decltype(e.play)>("tarvio-canberra.so", "tarvio_canberra_play");
        e.cancel = onDemandEntry<decltype(e.cancel)>("tarvio-canberra.so", "tarvio_canberra_cancel");
        return e;
    }();
    return entries.play && entries.cancel ? &entries : nullptr;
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

SystemSoundPlayer::~SystemSoundPlayer() = default;

SoundPlayer::SoundId SystemSoundPlayer::playNamed(const QString& name)
{
    // An unknown name costs no load.
    const auto event = soundThemeEventId(name);
    const CanberraEntries* sounds = event ? canberra() : nullptr;
    if (!sounds)
        return 0;
    const SoundId id = nextSoundId();
    return sounds->play(std::uint32_t(id), event->toLatin1().constData()) ? id : 0;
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
    // No named sound has played before the module is open.
    if (const CanberraEntries* sounds = canberraAsked ? canberra() : nullptr)
        sounds->cancel(std::uint32_t(id));
}

} // namespace tarvio

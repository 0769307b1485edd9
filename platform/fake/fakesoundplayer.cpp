#include "platform/fake/fakesoundplayer.h"

namespace tarvio {

SoundPlayer::SoundId FakeSoundPlayer::record(bool named, const QString& what, bool ok)
{
    const SoundId id = ok ? m_next++ : 0;
    if (id)
        m_playing.insert(id);
    m_plays.push_back({id, named, what});
    return id;
}

SoundPlayer::SoundId FakeSoundPlayer::playNamed(const QString& name)
{
    return record(true, name, m_names.contains(name));
}

SoundPlayer::SoundId FakeSoundPlayer::playFile(const QString& path)
{
    return record(false, path, m_files.count(path) != 0);
}

void FakeSoundPlayer::stop(SoundId id)
{
    m_stops.push_back(id);
    m_playing.erase(id);
}

} // namespace tarvio

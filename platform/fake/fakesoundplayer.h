#pragma once

#include "platform/soundplayer.h"

#include <QStringList>
#include <set>
#include <vector>

namespace tarvio {

class FakeSoundPlayer final : public SoundPlayer {
public:
    struct Play {
        SoundId id; // 0 when nothing played
        bool named;
        QString what; // name or path
        bool operator==(const Play&) const = default;
    };

    SoundId playNamed(const QString& name) override;
    SoundId playFile(const QString& path) override;
    void stop(SoundId id) override;

    // Names it knows; the fourteen system names by default.
    void setKnownNames(QStringList names) { m_names = std::move(names); }
    // Files it can play (the fake never reads the disk).
    void addPlayableFile(const QString& path) { m_files.insert(path); }
    // Simulates the end of a sound.
    void finish(SoundId id) { m_playing.erase(id); }

    const std::vector<Play>& plays() const { return m_plays; }
    const std::vector<SoundId>& stops() const { return m_stops; }
    bool isPlaying(SoundId id) const { return m_playing.count(id) != 0; }
    std::size_t playingCount() const { return m_playing.size(); }

private:
    SoundId record(bool named, const QString& what, bool ok);
    QStringList m_names{"Basso", "Blow", "Bottle", "Frog", "Funk", "Glass", "Hero",
                        "Morse", "Ping", "Pop", "Purr", "Sosumi", "Submarine", "Tink"};
    std::set<QString> m_files;
    std::set<SoundId> m_playing;
    std::vector<Play> m_plays;
    std::vector<SoundId> m_stops;
    SoundId m_next = 1;
};

} // namespace tarvio

#pragma once

#include "platform/soundplayer.h"

#include <QObject>
#include <map>

struct ca_context;
class QMediaPlayer;

namespace tarvio {

// Named sounds through libcanberra (the desktop's event sounds), files
// through Qt Multimedia.
class SystemSoundPlayer final : public SoundPlayer {
public:
    SystemSoundPlayer();
    ~SystemSoundPlayer() override;
    SoundId playNamed(const QString& name) override;
    SoundId playFile(const QString& path) override;
    void stop(SoundId id) override;

private:
    void finished(SoundId id);
    ca_context* m_canberra = nullptr;
    std::map<SoundId, QMediaPlayer*> m_players;
    QObject m_owner;
};

} // namespace tarvio

#pragma once

#include "platform/soundplayer.h"

#include <memory>

namespace tarvio {

// Named sounds through libcanberra (the desktop's event sounds), files
// through Qt Multimedia; each is loaded when a sound of its kind first plays.
class SystemSoundPlayer final : public SoundPlayer {
public:
    ~SystemSoundPlayer() override;
    SoundId playNamed(const QString& name) override;
    SoundId playFile(const QString& path) override;
    void stop(SoundId id) override;

private:
    std::unique_ptr<SoundPlayer> m_files;
    bool m_triedFiles = false;
};

} // namespace tarvio

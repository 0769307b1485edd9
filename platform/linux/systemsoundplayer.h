#pragma once

#include "platform/soundplayer.h"

#include <memory>

struct ca_context;

namespace tarvio {

// Named sounds through libcanberra (the desktop's event sounds), files
// through Qt Multimedia, which is loaded when a file is first played.
class SystemSoundPlayer final : public SoundPlayer {
public:
    SystemSoundPlayer();
    ~SystemSoundPlayer() override;
    SoundId playNamed(const QString& name) override;
    SoundId playFile(const QString& path) override;
    void stop(SoundId id) override;

private:
    ca_context* m_canberra = nullptr;
    std::unique_ptr<SoundPlayer> m_files;
    bool m_triedFiles = false;
};

} // namespace tarvio

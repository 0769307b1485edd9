#pragma once

#include "model/islandcontext.h"
#include "model/inflight.h"
#include "model/islandbanner.h"
#include "model/tarviosettings.h"
#include "platform/clock.h"
#include "platform/inputaudio.h"

#include <functional>
#include <map>
#include <memory>
#include <vector>

namespace tarvio {

class Defaults;

// What muting saved of one device so unmuting can put it back exactly.
struct MicrophoneControl {
    static constexpr std::uint32_t muteSelector = 0x6d757465; // 'mute'
    std::uint32_t selector = muteSelector;
    std::uint32_t element = 0;
    double value = 0; // mute: non-zero means muted
    bool operator==(const MicrophoneControl&) const = default;
};
using MicrophoneRestoreRecord = std::map<QString, std::vector<MicrophoneControl>>; // by source name

// True when some device exists and every one reads muted.
bool microphonesMuted(const std::vector<InputDevice>& devices);

// Muting and unmuting every input at once. Muting remembers each source's
// own mute state under "tarvio.microphone.restore" (first mute wins), so
// unmuting leaves a source the user had muted muted.
class MicrophoneMute {
public:
    struct Host {
        std::function<InputAudio*()> input;
        std::function<void(std::vector<InputDevice>)> publish;
        std::function<InFlight&()> refreshFlag; // the periodic device refresh waits meanwhile
        std::function<void()> cancelRecognitionIfListening;
    };

    static constexpr auto restoreKey = "tarvio.microphone.restore";
    static constexpr double deadline = 10;

    MicrophoneMute(Clock& clock, Defaults& defaults, IslandContext& island, Host host);
    ~MicrophoneMute();

    void toggleMicrophone();
    bool toggleInFlight() const { return m_toggleInFlight; }

    MicrophoneRestoreRecord restoreRecord() const;

private:
    void setMuted(bool mute, std::function<void(std::vector<InputDevice>)> done);
    void storeRecord(const MicrophoneRestoreRecord& record);
    void finish(bool mute, std::vector<InputDevice> devices);
    void showUnavailable();

    Clock& m_clock;
    Defaults& m_defaults;
    IslandContext& m_island;
    Host m_host;
    bool m_toggleInFlight = false;
    std::uint64_t m_refreshToken = 0;
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};

} // namespace tarvio

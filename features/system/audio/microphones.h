#pragma once

#include "model/islandcontext.h"
#include "model/inflight.h"
#include "model/islandbanner.h"
#include "model/tarviosettings.h"
#include "platform/clock.h"
#include "platform/inputaudio.h"

#include <QByteArrayView>
#include <QObject>
#include <deque>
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

// The stored record; damaged or missing reads as empty.
MicrophoneRestoreRecord decodeMicrophoneRestore(QByteArrayView bytes);

// True when some device exists and every one reads muted.
bool microphonesMuted(const std::vector<InputDevice>& devices);

// Muting and unmuting every input at once. Muting remembers each source's
// own mute state under "tarvio.microphone.restore" (first mute wins), so
// unmuting leaves a source the user had muted muted.
// Main thread.
class MicrophoneMute : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool muted READ muted NOTIFY devicesChanged)

public:
    struct Host {
        std::function<InputAudio*()> input;
        std::function<void()> cancelRecognitionIfListening;
    };

    static constexpr auto restoreKey = "tarvio.microphone.restore";
    static constexpr double deadline = 10;

    MicrophoneMute(Clock& clock, Defaults& defaults, IslandContext& island, Host host, QObject* parent = nullptr);
    ~MicrophoneMute() override;

    const std::vector<InputDevice>& devices() const { return m_devices; }
    bool muted() const { return microphonesMuted(m_devices); }
    // Reads the device list unless a read or a toggle is in progress; a read
    // begun while the panel was open is dropped once it closed.
    void refreshDevices(bool whileExpanded);
    void toggleMicrophone();
    bool toggleInFlight() const { return m_toggleInFlight; }
    // Mutes or unmutes every microphone, keeping the restore record; `done`
    // gets the devices as they are afterwards (none when unreadable). Calls
    // made while one runs wait their turn, in order.
    void setMuted(bool mute, std::function<void(std::vector<InputDevice>)> done);
    bool changeInFlight() const { return !m_changes.empty(); }

    MicrophoneRestoreRecord restoreRecord() const;

Q_SIGNALS:
    void devicesChanged();

private:
    void publish(std::vector<InputDevice> devices);
    void storeRecord(const MicrophoneRestoreRecord& record);
    void finish(bool mute, std::vector<InputDevice> devices);
    void showUnavailable();
    void runChange();
    void change(bool mute, std::function<void(std::vector<InputDevice>)> done);

    Clock& m_clock;
    Defaults& m_defaults;
    IslandContext& m_island;
    Host m_host;
    std::vector<InputDevice> m_devices;
    InFlight m_refresh; // the periodic device refresh waits while a toggle runs
    bool m_toggleInFlight = false;
    struct Change {
        bool mute;
        std::function<void(std::vector<InputDevice>)> done;
    };
    std::deque<Change> m_changes;
    std::uint64_t m_refreshToken = 0;
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};

} // namespace tarvio

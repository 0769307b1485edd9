#pragma once

#include "platform/fake/fakereplies.h"
#include "platform/inputaudio.h"

#include <set>

namespace tarvio {

class FakeInputAudio final : public InputAudio {
public:
    struct Write {
        QString uid;
        bool isMute; // else a volume
        double value;
        bool operator==(const Write&) const = default;
    };

    void devices(std::function<void(std::optional<std::vector<InputDevice>>)> done) override;
    void defaultDevice(std::function<void(std::optional<QString>)> done) override;
    void setMuted(const QString& uid, bool muted, std::function<void(bool ok)> done) override;
    void setVolume(const QString& uid, double level, std::function<void(bool ok)> done) override;

    // nullopt: no sound server.
    void setDevices(std::optional<std::vector<InputDevice>> d) { m_devices = std::move(d); }
    const std::optional<std::vector<InputDevice>>& currentDevices() const { return m_devices; }
    void setDefault(std::optional<QString> uid) { m_default = std::move(uid); }
    // Writes to this device fail (a device that refuses its mute).
    void refuseWrites(const QString& uid) { m_refused.insert(uid); }

    FakeReplies& replies() { return m_replies; }
    const std::vector<Write>& writes() const { return m_writes; }
    int listCount() const { return m_lists; }

private:
    bool apply(const Write& w);
    std::optional<std::vector<InputDevice>> m_devices = std::vector<InputDevice>{};
    std::optional<QString> m_default;
    std::set<QString> m_refused;
    std::vector<Write> m_writes;
    int m_lists = 0;
    FakeReplies m_replies;
};

} // namespace tarvio

#pragma once

#include "platform/fake/fakereplies.h"
#include "platform/outputdevices.h"

namespace tarvio {

class FakeOutputDevices final : public CachedOutputDevices {
public:
    void read(std::function<void(std::optional<OutputDeviceList>)> done) override;
    void setDefault(std::uint32_t id, std::function<void(bool ok)> done) override;

    // nullopt: no sound server.
    void setState(std::optional<OutputDeviceList> s) { m_state = s; }
    std::optional<OutputDeviceList> state() const { return m_state; }
    void setFailWrites(bool fail) { m_failWrites = fail; }
    // A change made elsewhere, heard as the server's change notice.
    void changeExternally(std::optional<OutputDeviceList> s);

    FakeReplies& replies() { return m_replies; }
    const std::vector<std::uint32_t>& defaultWrites() const { return m_defaultWrites; }

private:
    std::optional<OutputDeviceList> m_state;
    bool m_failWrites = false;
    std::vector<std::uint32_t> m_defaultWrites;
    FakeReplies m_replies;
};

} // namespace tarvio

#pragma once

#include "platform/syntheticinput.h"

#include <cstdint>
#include <memory>

namespace tarvio {

class XcbClient;

// Keystrokes through the XTEST extension, with the keycodes the current
// keyboard layout gives Control and "v".
class XTestSyntheticInput final : public SyntheticInput {
public:
    XTestSyntheticInput();
    ~XTestSyntheticInput() override;
    bool canPaste() const override;
    void paste() override;

private:
    std::unique_ptr<XcbClient> m_x;
    bool m_extension = false;
};

} // namespace tarvio

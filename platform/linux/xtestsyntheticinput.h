#pragma once

#include "platform/syntheticinput.h"

#include <cstdint>
#include <memory>
#include <xcb/xcb.h>

namespace tarvio {

class XcbClient;

// Keystrokes through the XTEST extension, with the keycodes the current
// keyboard layout gives Control and "v". The server connection is opened at
// the first paste, not at start-up.
class XTestSyntheticInput final : public SyntheticInput {
public:
    XTestSyntheticInput();
    ~XTestSyntheticInput() override;
    bool canPaste() const override;
    void paste() override;

private:
    // The connection with the extension, or null without either.
    xcb_connection_t* connection() const;

    mutable std::unique_ptr<XcbClient> m_x;
    mutable bool m_tried = false;
    mutable bool m_extension = false;
};

} // namespace tarvio

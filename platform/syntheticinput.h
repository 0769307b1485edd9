#pragma once

namespace tarvio {

// Keystrokes made as if typed, for the paste of text insertion.
class SyntheticInput {
public:
    virtual ~SyntheticInput() = default;
    // False when no keystroke can be made (no window system, no extension,
    // no key for "v" in the layout).
    virtual bool canPaste() const = 0;
    // Control+V, pressed and released, to the focused window.
    virtual void paste() = 0;
};

} // namespace tarvio

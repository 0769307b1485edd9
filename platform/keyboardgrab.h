#pragma once

#include <functional>

namespace tarvio {

// The whole keyboard taken from every other program: while held, each key
// press and release, media and volume keys included, reaches only the
// holder, which sees just whether a press was Escape. Main thread.
class KeyboardGrab {
public:
    virtual ~KeyboardGrab() = default;
    // False when the keyboard could not be taken (another program holds
    // it); then nothing is swallowed. Taking it again replaces the handler.
    virtual bool grab(std::function<void(bool escape)> onKeyPress) = 0;
    // Gives the keyboard back; harmless when not held.
    virtual void release() = 0;
};

} // namespace tarvio

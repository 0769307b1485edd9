#pragma once

namespace tarvio {

// Where inserted text goes: the application that was frontmost before the
// island opened.
class TextInsertionTarget {
public:
    virtual ~TextInsertionTarget() = default;
    // Called when the panel opens: remember the frontmost application and
    // make it the insertion target.
    virtual void captureFrontmost() = 0;
};

} // namespace tarvio

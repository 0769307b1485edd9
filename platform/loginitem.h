#pragma once

#include <QString>
#include <optional>

namespace tarvio {

// The application's registration to start at login. The state is read
// from the system at every call; nothing is cached.
class LoginItem {
public:
    virtual ~LoginItem() = default;
    virtual bool isEnabled() const = 0;
    // Registers or removes the item; the system's message when that failed.
    virtual std::optional<QString> setEnabled(bool on) = 0;
};

} // namespace tarvio

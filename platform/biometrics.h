#pragma once

#include <QString>
#include <functional>

namespace tarvio {

// A fingerprint check that confirms the user to the application. It grants
// nothing and unlocks nothing. Answers come once, on the main thread.
class Biometrics {
public:
    struct Result {
        bool confirmed = false;
        QString error; // the service's words; empty when the check was cancelled
    };

    virtual ~Biometrics() = default;
    // A reader with enrolled fingers is there.
    virtual void readAvailable(std::function<void(bool)> done) = 0;
    // One check; `reason` is what the desktop may show with its prompt.
    virtual void verify(const QString& reason, std::function<void(Result)> done) = 0;
};

} // namespace tarvio

#pragma once

#include "platform/biometrics.h"

#include <QStringList>
#include <vector>

namespace tarvio {

// Answers at once with `available` and `result`, or, with `answerLater`,
// when reply() is called.
class FakeBiometrics final : public Biometrics {
public:
    bool available = false;
    Result result;
    bool answerLater = false;
    QStringList reasons;

    void readAvailable(std::function<void(bool)> done) override { done(available); }
    void verify(const QString& reason, std::function<void(Result)> done) override
    {
        reasons << reason;
        if (answerLater)
            m_pending.push_back(std::move(done));
        else
            done(result);
    }
    void reply()
    {
        auto pending = std::move(m_pending);
        m_pending.clear();
        for (auto& done : pending)
            done(result);
    }

private:
    std::vector<std::function<void(Result)>> m_pending;
};

} // namespace tarvio

#pragma once

#include "platform/relauncher.h"

namespace tarvio {

class FakeRelauncher final : public Relauncher {
public:
    bool succeeds = true;
    std::vector<std::vector<std::string>> launches;
    bool relaunch(const std::vector<std::string>& arguments) override
    {
        launches.push_back(arguments);
        return succeeds;
    }
};

} // namespace tarvio

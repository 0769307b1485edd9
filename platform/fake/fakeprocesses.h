#pragma once

#include "platform/processes.h"

namespace tarvio {

class FakeProcesses final : public Processes {
public:
    std::vector<RunningProcess> list() override
    {
        ++calls;
        return processes;
    }
    std::vector<RunningProcess> listNow() override
    {
        ++nowCalls;
        return list();
    }
    std::vector<RunningProcess> processes;
    int calls = 0;    // every list, listNow() among them
    int nowCalls = 0;
};

} // namespace tarvio

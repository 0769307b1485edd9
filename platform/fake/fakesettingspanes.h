#pragma once

#include "platform/settingspanes.h"

#include <QStringList>

namespace tarvio {

// Records the addresses asked for; `available` decides the answer.
class FakeSettingsPanes final : public SettingsPanes {
public:
    bool available = true;
    QStringList opened;

    bool open(const QString& paneId) override
    {
        opened.append(paneId);
        return available;
    }
};

} // namespace tarvio

#pragma once

#include "platform/fileopener.h"

#include <QStringList>

namespace tarvio {

class FakeFileOpener final : public FileOpener {
public:
    bool succeed = true;
    QStringList opened;
    void open(const QString& path, std::function<void(bool)> done) override
    {
        opened << path;
        if (done)
            done(succeed);
    }
};

} // namespace tarvio

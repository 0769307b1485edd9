#pragma once

#include "platform/workspace.h"

#include <vector>

namespace tarvio {

// Records what would have been opened.
class FakeWorkspace final : public Workspace {
public:
    std::vector<QUrl> opened;
    bool open(const QUrl& url) override
    {
        if (!allowed(url))
            return false;
        opened.push_back(url);
        return true;
    }
    bool openMail(const QString& address) override
    {
        const QUrl url = mailAddress(address);
        if (!url.isValid())
            return false;
        opened.push_back(url);
        return true;
    }
    bool openWeb(const QUrl& url) override
    {
        if (!allowedWeb(url))
            return false;
        opened.push_back(url);
        return true;
    }
};

} // namespace tarvio

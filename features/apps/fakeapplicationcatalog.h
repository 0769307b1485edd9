#pragma once

// An application catalog of the applications a test installs.
#include "features/apps/applicationcatalog.h"

#include <map>
#include <vector>

namespace tarvio {

class FakeApplications final : public ApplicationCatalog {
public:
    std::optional<InstalledApplication> find(const QString& desktopId) const override
    {
        const auto it = installed.find(desktopId);
        if (it == installed.end())
            return std::nullopt;
        return it->second;
    }
    bool launch(const InstalledApplication& app) override
    {
        launched.push_back(app.desktopId);
        return true;
    }
    std::map<QString, InstalledApplication> installed;
    std::vector<QString> launched;
};

} // namespace tarvio

#pragma once

#include <QString>
#include <optional>

namespace tarvio {

struct InstalledApplication {
    QString desktopId;
    QString name;     // the entry's Name; outside text
    QString iconName; // the entry's Icon: a theme name or an absolute path
    QString desktopFile;
    bool operator==(const InstalledApplication&) const = default;
};

// Installed applications by exact desktop-entry id. Ids with a path
// separator or ".." never match.
class ApplicationCatalog {
public:
    virtual ~ApplicationCatalog() = default;
    virtual std::optional<InstalledApplication> find(const QString& desktopId) const = 0;
    // Starts or raises the application; false when it could not be asked.
    virtual bool launch(const InstalledApplication& app) = 0;
};

} // namespace tarvio

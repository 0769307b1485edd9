#pragma once

#include <QString>

namespace tarvio {

// What the running build and the system say about themselves, for the
// About page and the diagnostics report. Empty texts where nothing is known.
struct SystemInfo {
    QString version;      // the product's version, from the build
    QString build;        // the build number setting; often empty
    QString system;       // the distribution's name and the kernel
    QString architecture; // what the executable was built for, e.g. "x86_64"
    bool operator==(const SystemInfo&) const = default;

    static SystemInfo current();
};

} // namespace tarvio

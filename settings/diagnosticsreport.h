#pragma once

#include "platform/systeminfo.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <functional>

namespace tarvio {

// What a diagnostics report states: the build, the system and the grants,
// never any content, setting or key.
struct DiagnosticsFacts {
    QDateTime now;
    SystemInfo system;
    bool accessibility = false;
    bool camera = false;
    bool microphone = false;
    bool bluetooth = false;
    bool calendarNeedsPermission = true;
    bool location = false;
};

namespace diagnostics {

// Eleven lines joined by line feeds, none after the last; fixed English
// labels. An empty version or build reads "Unknown".
QByteArray report(const DiagnosticsFacts& facts);

constexpr auto proposedName = "Tarvio Diagnostics.txt";

// The About page's version line, its words through `tr`: "Version 2.4
// (Build 118) · Developer preview", without the parentheses when there is
// no build.
QString versionText(const SystemInfo& system, const std::function<QString(const QString&)>& tr);

} // namespace diagnostics

} // namespace tarvio

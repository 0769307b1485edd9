#include "platform/systeminfo.h"

#include <QSysInfo>

#ifndef TARVIO_VERSION
#define TARVIO_VERSION ""
#endif
#ifndef TARVIO_BUILD_NUMBER
#define TARVIO_BUILD_NUMBER ""
#endif

namespace tarvio {

SystemInfo SystemInfo::current()
{
    SystemInfo info;
    info.version = QStringLiteral(TARVIO_VERSION).trimmed();
    info.build = QStringLiteral(TARVIO_BUILD_NUMBER).trimmed();
    const QString kernel = QSysInfo::kernelType() + QLatin1Char(' ') + QSysInfo::kernelVersion();
    info.system = QSysInfo::prettyProductName() + QStringLiteral(", kernel ") + kernel;
    info.architecture = QSysInfo::buildCpuArchitecture();
    return info;
}

} // namespace tarvio

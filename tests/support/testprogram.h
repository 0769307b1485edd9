#pragma once

#include <QDir>
#include <QFileInfo>
#include <QString>

namespace tarvio::test {

// A program built beside the tests, from its path relative to the running
// test's folder (tarvio_test_program in the build).
inline QString testProgram(const char* relative)
{
    const QString self = QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath();
    return QDir::cleanPath(QFileInfo(self).absolutePath() + QLatin1Char('/') + QString::fromUtf8(relative));
}

} // namespace tarvio::test

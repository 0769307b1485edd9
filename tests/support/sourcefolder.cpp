#include <QString>

namespace tarvio::test {

// Alone in its file: the clone's folder is compiled in here only, so the
// rest of the support library reads the same in every clone.
QString sourceDir()
{
    const QString env = qEnvironmentVariable("TARVIO_SOURCE_DIR");
    return env.isEmpty() ? QStringLiteral(TARVIO_SOURCE_DIR_FALLBACK) : env;
}

} // namespace tarvio::test

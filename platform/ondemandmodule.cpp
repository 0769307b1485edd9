#include "platform/ondemandmodule.h"

#include <QFile>
#include <QFileInfo>
#include <QStringList>

#include <dlfcn.h>
#include <map>
#include <mutex>
#include <string>

namespace tarvio {

namespace {

QString folderOfThisCode()
{
    Dl_info info{};
    if (::dladdr(reinterpret_cast<const void*>(&folderOfThisCode), &info) == 0 || !info.dli_fname)
        return {};
    return QFileInfo(QString::fromLocal8Bit(info.dli_fname)).absolutePath();
}

void* openModule(const char* fileName)
{
    // Beside the code that asks (the GUI module, built or installed); the
    // build's own tests and benches find it in the build's app folder.
    const QString here = folderOfThisCode();
    QStringList candidates;
    if (!here.isEmpty())
        candidates << here + QLatin1Char('/') + QLatin1String(fileName);
    const QString build = QStringLiteral(TARVIO_BUILD_DIR);
    if (!here.isEmpty() && (here == build || here.startsWith(build + QLatin1Char('/'))))
        candidates << build + QStringLiteral("/app/") + QLatin1String(fileName);
    QString error = QStringLiteral("not found");
    for (const QString& path : candidates) {
        if (!QFileInfo::exists(path))
            continue;
        if (void* handle = ::dlopen(QFile::encodeName(path).constData(), RTLD_NOW | RTLD_LOCAL))
            return handle;
        error = QString::fromLocal8Bit(::dlerror());
    }
    qWarning("%s cannot be loaded: %s", fileName, qPrintable(error));
    return nullptr;
}

} // namespace

void* onDemandSymbol(const char* fileName, const char* symbol)
{
    static std::mutex lock;
    static std::map<std::string, void*> opened; // a failed open is not tried again
    std::lock_guard hold(lock);
    auto [it, fresh] = opened.try_emplace(fileName, nullptr);
    if (fresh)
        it->second = openModule(fileName);
    if (!it->second)
        return nullptr;
    void* entry = ::dlsym(it->second, symbol);
    if (!entry)
        qWarning("%s has no %s", fileName, symbol);
    return entry;
}

} // namespace tarvio

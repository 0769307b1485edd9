#include "platform/ondemandmodule.h"
#include "platform/buildfolder.h"

#include <QFile>
#include <QFileInfo>
#include <QStringList>

#include <deque>
#include <dlfcn.h>
#include <map>
#include <mutex>
#include <string>
#include <utility>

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
    const QString build = QString::fromUtf8(buildFolder());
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

namespace {

struct BackendGate {
    int holds = 0;
    bool draining = false;
    std::deque<std::function<void()>> waiting;
};

BackendGate& backendGate()
{
    static BackendGate gate;
    return gate;
}

} // namespace

OnDemandBackendHold::OnDemandBackendHold() { ++backendGate().holds; }

OnDemandBackendHold::~OnDemandBackendHold()
{
    if (!m_held)
        return;
    BackendGate& gate = backendGate();
    if (--gate.holds == 0)
        gate.waiting.clear();
}

void OnDemandBackendHold::release()
{
    if (!std::exchange(m_held, false))
        return;
    BackendGate& gate = backendGate();
    if (--gate.holds > 0 || gate.draining)
        return;
    // Uses asked while these run queue behind them, so the order holds.
    gate.draining = true;
    while (!gate.waiting.empty() && gate.holds == 0) {
        auto work = std::move(gate.waiting.front());
        gate.waiting.pop_front();
        work();
    }
    gate.draining = false;
}

void whenOnDemandBackendsMayLoad(std::function<void()> work)
{
    BackendGate& gate = backendGate();
    if (gate.holds > 0 || gate.draining) {
        gate.waiting.push_back(std::move(work));
        return;
    }
    work();
}

} // namespace tarvio

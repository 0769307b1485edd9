#pragma once

#include "platform/volumes.h"

#include <QStringList>

namespace tarvio {

class FakeVolumes final : public Volumes {
public:
    bool ejectSucceeds = true;
    QStringList ejected;

    void watch(std::function<void(const QString&)> mounted, std::function<void(const QString&)> unmounted) override
    {
        m_mounted = std::move(mounted);
        m_unmounted = std::move(unmounted);
    }
    void unwatch() override
    {
        m_mounted = nullptr;
        m_unmounted = nullptr;
    }
    bool watching() const { return bool(m_mounted); }
    void mount(const QString& path)
    {
        if (m_mounted)
            m_mounted(path);
    }
    void unmount(const QString& path)
    {
        if (m_unmounted)
            m_unmounted(path);
    }
    void eject(const QString& mountPoint, std::function<void(bool)> done) override
    {
        ejected << mountPoint;
        if (ejectSucceeds)
            unmount(mountPoint);
        if (done)
            done(ejectSucceeds);
    }

private:
    std::function<void(const QString&)> m_mounted, m_unmounted;
};

} // namespace tarvio

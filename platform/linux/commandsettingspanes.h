#pragma once

#include "platform/settingspanes.h"

#include <QStringList>
#include <functional>
#include <optional>

namespace tarvio {

// Opens a pane by running a fixed command of the desktop's settings program
// (never a shell, never a text from the caller). Addresses without a pane
// are a no-op kept in `unopened()`.
class CommandSettingsPanes final : public SettingsPanes {
public:
    // Starts a detached program; false when it could not be started.
    using Launcher = std::function<bool(const QString& program, const QStringList& arguments)>;

    explicit CommandSettingsPanes(Launcher launcher = {});

    bool open(const QString& paneId) override;

    // The fixed command for an address: program first.
    static std::optional<QStringList> commandFor(const QString& paneId);
    const QStringList& unopened() const { return m_unopened; }

private:
    Launcher m_launcher;
    QStringList m_unopened;
};

} // namespace tarvio

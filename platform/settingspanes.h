#pragma once

#include <QString>
#include <QStringList>

namespace tarvio {

// The desktop's own settings panes, named by the addresses the features
// use ("x-apple.systempreferences:com.apple.preference.security?Privacy_Camera").
class SettingsPanes {
public:
    static constexpr auto prefix = "x-apple.systempreferences:";
    static QString privacyPane(const char* name)
    {
        return QString::fromLatin1(prefix) + QStringLiteral("com.apple.preference.security?Privacy_") +
               QString::fromLatin1(name);
    }

    virtual ~SettingsPanes() = default;
    // Opens the pane; false when this desktop has none for the address (or
    // it could not be started), which changes nothing.
    virtual bool open(const QString& paneId) = 0;
};

} // namespace tarvio

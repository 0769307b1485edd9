#pragma once

#include "platform/loginitem.h"

namespace tarvio {

// Login through XDG autostart: the desktop starts what
// `$XDG_CONFIG_HOME/autostart/tarvio.desktop` names at login. On while the
// file is there and neither hides nor disables itself.
class AutostartLoginItem final : public LoginItem {
public:
    // `configHome` is XDG_CONFIG_HOME (or ~/.config); `executable` the
    // resolved path of the program to start; `name` the entry's Name.
    AutostartLoginItem(QString configHome, QString executable, QString name);
    // The folder and program of this session.
    static QString defaultConfigHome();

    QString entryPath() const;
    // The file's text: Exec quoted by the desktop-entry rules.
    QString entryText() const;

    bool isEnabled() const override;
    std::optional<QString> setEnabled(bool on) override;

private:
    QString m_configHome;
    QString m_executable;
    QString m_name;
};

} // namespace tarvio

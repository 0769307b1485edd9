#pragma once

#include "platform/workspace.h"

namespace tarvio {

// Opens https addresses with the desktop's default browser (xdg-open
// through QDesktopServices), and mail to one address in the mail program.
class DesktopWorkspace final : public Workspace {
public:
    bool open(const QUrl& url) override;
    bool openWeb(const QUrl& url) override;
    bool openMail(const QString& address) override;
};

} // namespace tarvio

#pragma once

#include "platform/fileopener.h"

namespace tarvio {

// `gio open <path>`, the path passed as one argument, never through a shell.
class GioFileOpener final : public FileOpener {
public:
    explicit GioFileOpener(QString program = QStringLiteral("gio"))
        : m_program(std::move(program))
    {
    }
    void open(const QString& path, std::function<void(bool opened)> done) override;

private:
    QString m_program;
};

} // namespace tarvio

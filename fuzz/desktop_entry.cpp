// A desktop entry file, as the launcher and the window lookup read it.
#include "fuzz/fuzzsupport.h"
#include "platform/desktopentry.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace tarvio;
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    static const QStringList locales = desktopEntryLocales(QStringLiteral("de_AT.UTF-8@euro"));
    const DesktopEntry entry = parseDesktopEntry(bytes, locales);
    (void)desktopExecProgram(entry.exec);
    // An Exec line read back must be written again as the same arguments.
    if (const auto arguments = desktopExecArguments(entry.exec)) {
        const auto again = desktopExecArguments(desktopExecLine(*arguments));
        if (!again || *again != *arguments)
            __builtin_trap();
    }
    (void)desktopEntryLocales(QString::fromUtf8(bytes.left(64)));
    return 0;
}

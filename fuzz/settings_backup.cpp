// A settings backup file the user imports, through the import's checks
// and the stores' part decoders.
#include "fuzz/fuzzsupport.h"
#include "settings/pages/settingsbackup.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace tarvio;
    QString error;
    const auto backup
        = TarvioSettingsBackup::parse(QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)), &error);
    if (!backup) {
        if (error.isEmpty())
            std::abort();
        return 0;
    }
    // Every check and part decoder of an import, with no store to write.
    (void)SettingsBackupImport{}.apply(*backup);
    // An exported backup imports again.
    try {
        if (!TarvioSettingsBackup::parse(backup->exported()))
            std::abort();
    } catch (const SettingsBackupError&) {
        // A part that cannot be encoded is refused at export.
    }
    return 0;
}

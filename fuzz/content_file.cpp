// The content file (clips, shelf, notes) and its backups, which share its form.
#include "fuzz/fuzzsupport.h"
#include "model/contentfilewriter.h"
#include "model/localjsonarchive.h"

#include <QDateTime>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace tarvio;
    static const auto folder = fuzz::scratch() / "content";
    std::filesystem::remove_all(folder);
    const auto path = folder / "data.json";
    fuzz::writeFile(path, fuzz::bytesOf(data, size));
    const QString file = QString::fromStdString(path.string());

    const LocalJSONArchive<StoredData> archive(file);
    if (const auto& value = archive.value()) {
        (void)activeNotes(value->notes);
        const std::string encoded = nlohmann::json(*value).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
        // What the writer encodes reads back.
        if (nlohmann::json::parse(encoded, nullptr, false).is_discarded())
            __builtin_trap();
        // The writer's direct encoding is the document's dump, byte for byte.
        if (encodeStoredData(*value).toStdString() != encoded)
            std::abort();
    }
    if (const auto aside = setDamagedContentFileAside(file, archive.readError(), QDateTime::fromSecsSinceEpoch(0))) {
        // Kept byte for byte.
        if (fuzz::readFile(aside->toStdString()) != fuzz::bytesOf(data, size))
            std::abort();
    }
    return 0;
}

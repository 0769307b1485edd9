// Release archive headers and members: whatever the bytes, nothing lands
// outside the extraction folder and no link is made.
#include "fuzz/fuzzsupport.h"
#include "platform/linux/libarchiveextractor.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace tarvio;
    const auto root = fuzz::scratch();
    const auto archive = root / "input.tar.gz";
    const auto folder = root / "out";
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    fuzz::writeFile(archive, std::string_view(reinterpret_cast<const char*>(data), size));
    const QString out = QString::fromStdString(folder.string());
    (void)LibArchiveExtractor().extract(QString::fromStdString(archive.string()), out, 1 << 20);
    QDirIterator it(out, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo info(it.next());
        if (info.isSymLink() || !(info.isDir() || info.isFile()))
            std::abort();
    }
    // Nothing beside the two.
    for (const auto& entry : std::filesystem::directory_iterator(root)) {
        if (entry.path() != archive && entry.path() != folder)
            std::abort();
    }
    std::filesystem::remove_all(folder);
    return 0;
}

// The saved clipboard lists, as their file holds them.
#include "features/clipboard/clipboardsavedlists.h"
#include "fuzz/fuzzsupport.h"
#include "platform/fake/fakeclock.h"

#include <QFile>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace tarvio;
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    if (const auto lists = ClipboardSavedListStore::decode(bytes); lists && ClipboardSavedListStore::valid(*lists)) {
        // What we write we read back as it was.
        const auto again = ClipboardSavedListStore::decode(ClipboardSavedListStore::encode(*lists));
        if (!again || again->size() != lists->size())
            std::abort();
    }
    static FakeClock clock;
    const auto path = fuzz::scratch() / "Tarvio" / "clipboard-lists.json";
    fuzz::writeFile(path, fuzz::bytesOf(data, size));
    ClipboardSavedListStore store(QString::fromStdString(path.string()), clock);
    (void)store.lists();
    return 0;
}

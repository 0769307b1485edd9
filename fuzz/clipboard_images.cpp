// The clipboard image store: keys as the history file names them, and image
// bytes as another program puts them on the clipboard.
#include "features/clipboard/clipboardimagestore.h"
#include "fuzz/fuzzsupport.h"
#include "platform/pasteboard.h"

#include <QDir>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace tarvio;
    const QString folder = QString::fromStdString((fuzz::scratch() / "ClipboardImages").string());
    static FileClipboardImageStore store(folder, {[](std::function<void()> w) { w(); },
                                                  [](std::function<void()> r) { r(); }});
    const QString key = QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    // A key is 64 lower-case hex digits: it survives a round trip through
    // bytes (fromHex alone skips what is not a digit).
    if (FileClipboardImageStore::validKey(key)
        != (key.size() == 64 && QByteArray::fromHex(key.toLatin1()).toHex() == key.toLatin1()))
        std::abort();
    const ClipboardImageAsset crafted{key, PasteboardType::png, QStringLiteral("x"), 1, 1};
    store.data(crafted, true, [](std::optional<QByteArray>) {});
    store.remove({crafted});

    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    std::optional<ClipboardImageAsset> asset;
    store.prepare(bytes, PasteboardType::png, QStringLiteral("Image"),
                  [&](std::optional<ClipboardImageAsset> a) { asset = a; });
    if (asset) {
        if (!FileClipboardImageStore::validKey(asset->key) || asset->pixelWidth < 1 || asset->pixelHeight < 1)
            std::abort();
        store.finishPreparation(*asset, {});
    }
    return 0;
}

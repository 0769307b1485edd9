// The MIME types and targets another program offers on the clipboard: one
// per line, the first line the password-manager hint's value; also what a
// snapshot of every format keeps of them.
#include "fuzz/fuzzsupport.h"
#include "platform/linux/pasteboardtypes.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace tarvio;
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    QList<QByteArray> lines = bytes.split('\n');
    const QByteArray hint = lines.isEmpty() ? QByteArray() : lines.takeFirst();
    QStringList offered;
    for (const QByteArray& line : lines)
        offered << QString::fromUtf8(line);
    const QStringList types = pasteboardTypesForOffer(offered, hint.isEmpty() ? std::nullopt : std::optional(hint));
    for (const QString& type : types) {
        (void)targetsForPasteboardType(type, offered);
        (void)mimeForPasteboardType(type);
    }
    for (const QString& mime : offered)
        (void)pasteboardTypeForMime(mime);
    // The targets a snapshot of every format reads.
    (void)snapshotTargets(offered);
    return 0;
}

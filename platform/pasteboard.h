#pragma once

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <cstdint>
#include <functional>
#include <optional>
#include <utility>

namespace tarvio {

// Type identifiers of the general pasteboard.
namespace PasteboardType {
inline const QString png = QStringLiteral("public.png");
inline const QString tiff = QStringLiteral("public.tiff");
inline const QString plainText = QStringLiteral("public.utf8-plain-text");
inline const QString fileUrl = QStringLiteral("public.file-url");
inline const QString concealed = QStringLiteral("org.nspasteboard.ConcealedType");
} // namespace PasteboardType

// What one read found: every type on offer, and the bytes of the wanted
// types that came in time (text as UTF-8).
struct PasteboardContents {
    QStringList types;
    QMap<QString, QByteArray> data;
    bool operator==(const PasteboardContents&) const = default;
};

// Every format the pasteboard held, as offered (MIME types on Linux), in the
// owner's order, byte for byte.
struct PasteboardFormats {
    QList<std::pair<QString, QByteArray>> formats;
    qint64 size() const
    {
        qint64 n = 0;
        for (const auto& f : formats)
            n += f.second.size();
        return n;
    }
    bool operator==(const PasteboardFormats&) const = default;
};

// The general (CLIPBOARD) pasteboard. The change count rises on every
// change of owner and on every write of ours.
class Pasteboard {
public:
    virtual ~Pasteboard() = default;
    virtual std::int64_t changeCount() const = 0;
    // Answers once on the main thread; nullopt when the owner does not
    // answer within the limit.
    virtual void read(const QStringList& wantedTypes,
                      std::function<void(std::optional<PasteboardContents>)> done) = 0;
    // Each write replaces the whole contents.
    virtual void writeText(const QString& text) = 0;
    virtual void writeData(const QString& type, const QByteArray& bytes) = 0;
    virtual void writeFileUrls(const QList<QUrl>& urls) = 0;

    // Every format at once. Answers once on the main thread: the formats;
    // tooLarge when they pass `maxBytes` together (nothing kept); nullopt
    // when the owner does not answer in time.
    struct FormatsRead {
        std::optional<PasteboardFormats> formats;
        bool tooLarge = false;
    };
    virtual void readFormats(qint64 maxBytes, std::function<void(FormatsRead)> done) = 0;
    // Puts back every format in one write (an empty list clears).
    virtual void writeFormats(const PasteboardFormats& formats) = 0;

    // Calls `changed` on the main thread after a change from elsewhere. False
    // when this pasteboard cannot tell: its change count must then be polled.
    virtual bool setChangeHandler(std::function<void()> changed)
    {
        (void)changed;
        return false;
    }
};

} // namespace tarvio

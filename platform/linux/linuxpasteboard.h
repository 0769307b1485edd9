#pragma once

#include "platform/clock.h"
#include "platform/pasteboard.h"

#include <QObject>
#include <deque>
#include <memory>

class QMimeData;

namespace tarvio {

class XcbClient;
class SelectionReader;

// The CLIPBOARD selection. Writes go through QClipboard; reads ask the
// owner ourselves over X (never blocking, 1 s limit). Off X11, reads
// come from QClipboard.
class LinuxPasteboard final : public Pasteboard {
public:
    explicit LinuxPasteboard(Clock& clock);
    ~LinuxPasteboard() override;

    std::int64_t changeCount() const override { return m_changeCount; }
    void read(const QStringList& wantedTypes,
              std::function<void(std::optional<PasteboardContents>)> done) override;
    void writeText(const QString& text) override;
    void writeData(const QString& type, const QByteArray& bytes) override;
    void writeFileUrls(const QList<QUrl>& urls) override;
    void readFormats(qint64 maxBytes, std::function<void(FormatsRead)> done) override;
    void writeFormats(const PasteboardFormats& formats) override;
    bool setChangeHandler(std::function<void()> changed) override;

private:
    void write(QMimeData* data);
    void startNextRead();
    void startFormatsRead(qint64 maxBytes, std::function<void(FormatsRead)> done);

    struct Read {
        QStringList wanted;
        std::function<void(std::optional<PasteboardContents>)> done;
        // Set for a read of every format.
        std::function<void(FormatsRead)> formatsDone;
        qint64 maxBytes = 0;
    };
    Clock& m_clock;
    QObject m_owner;
    std::int64_t m_changeCount = 0;
    std::unique_ptr<XcbClient> m_x;
    std::unique_ptr<SelectionReader> m_reader;
    std::deque<Read> m_reads;
    bool m_reading = false;
    std::function<void()> m_changed;
    // Qt hears of new owners: on X11 only through XFixes.
    bool m_tellsChanges = false;
};

} // namespace tarvio

#pragma once

#include "platform/fake/fakereplies.h"
#include "platform/pasteboard.h"

namespace tarvio {

// Holds the items like the real pasteboard and counts every change.
class FakePasteboard final : public Pasteboard {
public:
    std::int64_t changeCount() const override { return m_changeCount; }
    void read(const QStringList& wantedTypes, std::function<void(std::optional<PasteboardContents>)> done) override;
    void writeText(const QString& text) override;
    void writeData(const QString& type, const QByteArray& bytes) override;
    void writeFileUrls(const QList<QUrl>& urls) override;
    void readFormats(qint64 maxBytes, std::function<void(FormatsRead)> done) override;
    void writeFormats(const PasteboardFormats& formats) override;
    bool setChangeHandler(std::function<void()> changed) override
    {
        if (m_tellsChanges)
            m_changed = std::move(changed);
        return m_tellsChanges;
    }
    // A pasteboard whose count can only be polled.
    void setTellsChanges(bool on) { m_tellsChanges = on; }

    // Another application copies: contents replaced, count rises.
    void copyFromElsewhere(const QMap<QString, QByteArray>& items, const QStringList& extraTypes = {});
    // Reads give nullopt (an owner that never answers).
    void setUnresponsive(bool on) { m_unresponsive = on; }
    const QMap<QString, QByteArray>& items() const { return m_items; }
    QStringList types() const;

    FakeReplies& replies() { return m_replies; }
    int readCount() const { return m_reads; }
    int writeCount() const { return m_writes; }

private:
    void replace(QMap<QString, QByteArray> items, QStringList extra);
    std::int64_t m_changeCount = 0;
    QMap<QString, QByteArray> m_items;
    QStringList m_extraTypes;
    bool m_unresponsive = false;
    bool m_tellsChanges = true;
    std::function<void()> m_changed;
    int m_reads = 0, m_writes = 0;
    FakeReplies m_replies;
};

} // namespace tarvio

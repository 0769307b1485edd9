#include "platform/fake/fakepasteboard.h"

namespace tarvio {

QStringList FakePasteboard::types() const
{
    QStringList out = m_items.keys();
    for (const QString& t : m_extraTypes)
        if (!out.contains(t))
            out << t;
    return out;
}

void FakePasteboard::read(const QStringList& wantedTypes, std::function<void(std::optional<PasteboardContents>)> done)
{
    ++m_reads;
    // The contents are taken when the answer is given, as a slow owner would.
    m_replies.deliver([this, wantedTypes, done = std::move(done)] {
        if (m_unresponsive)
            return done(std::nullopt);
        PasteboardContents c;
        c.types = types();
        for (const QString& t : wantedTypes)
            if (m_items.contains(t))
                c.data[t] = m_items.value(t);
        done(c);
    });
}

void FakePasteboard::replace(QMap<QString, QByteArray> items, QStringList extra)
{
    m_items = std::move(items);
    m_extraTypes = std::move(extra);
    ++m_changeCount;
}

void FakePasteboard::writeText(const QString& text)
{
    ++m_writes;
    replace({{PasteboardType::plainText, text.toUtf8()}}, {});
}

void FakePasteboard::writeData(const QString& type, const QByteArray& bytes)
{
    ++m_writes;
    replace({{type, bytes}}, {});
}

void FakePasteboard::writeFileUrls(const QList<QUrl>& urls)
{
    ++m_writes;
    QByteArray list;
    for (const QUrl& u : urls)
        list += u.toEncoded() + "\r\n";
    replace({{PasteboardType::fileUrl, list}}, {});
}

void FakePasteboard::readFormats(qint64 maxBytes, std::function<void(FormatsRead)> done)
{
    ++m_reads;
    m_replies.deliver([this, maxBytes, done = std::move(done)] {
        if (m_unresponsive)
            return done({});
        PasteboardFormats formats;
        for (auto it = m_items.cbegin(); it != m_items.cend(); ++it)
            formats.formats.append({it.key(), it.value()});
        if (formats.size() > maxBytes)
            return done({std::nullopt, true});
        done({formats, false});
    });
}

void FakePasteboard::writeFormats(const PasteboardFormats& formats)
{
    ++m_writes;
    QMap<QString, QByteArray> items;
    for (const auto& [type, bytes] : formats.formats)
        items.insert(type, bytes);
    replace(std::move(items), {});
}

void FakePasteboard::copyFromElsewhere(const QMap<QString, QByteArray>& items, const QStringList& extraTypes)
{
    replace(items, extraTypes);
    if (m_changed)
        m_changed();
}

} // namespace tarvio

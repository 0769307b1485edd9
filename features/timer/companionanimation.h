#pragma once

#include <QImage>
#include <QString>
#include <list>
#include <map>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

namespace tarvio::companion {

// The decoded frames of every animated companion, least recently used
// dropped first past 16 MiB or 96 frames.
class FrameCache {
public:
    FrameCache(qsizetype maxBytes = 16 * 1024 * 1024, int maxCount = 96) : m_maxBytes(maxBytes), m_maxCount(maxCount) {}
    std::optional<QImage> take(const QString& key);
    void put(const QString& key, const QImage& image);
    int count() const { return static_cast<int>(m_order.size()); }
    qsizetype bytes() const { return m_bytes; }

private:
    struct Entry {
        QImage image;
        qsizetype cost = 0;
        std::list<QString>::iterator at;
    };
    qsizetype m_maxBytes;
    int m_maxCount;
    qsizetype m_bytes = 0;
    std::list<QString> m_order; // most recent first
    std::unordered_map<QString, Entry> m_entries;
};

// One animated companion picture: its frame delays and frames decoded on
// demand, at most 256 pixels on the longer side.
class CompanionAnimation {
public:
    static std::shared_ptr<CompanionAnimation> open(const QString& path);
    // The one loaded animation of a character, from `folder` (the resources'
    // "Companions" by default); none without a picture.
    static std::shared_ptr<CompanionAnimation> forCharacter(const QString& name,
                                                            const QString& folder = QStringLiteral(":/Companions"));
    static const std::map<QString, QString>& resourceNames();

    // A frame's display time from the delay its file gives.
    static double normalisedDelay(std::optional<double> seconds);
    static int indexAt(const std::vector<double>& durations, double elapsed);
    static QString cacheKey(const QString& path, int index) { return path + u':' + QString::number(index); }
    static FrameCache& frames();

    const QString& key() const { return m_key; }
    const std::vector<double>& durations() const { return m_durations; }
    double duration() const { return m_duration; }
    double shortestDelay() const;
    int index(double elapsed) const { return indexAt(m_durations, elapsed); }
    QImage image(double elapsed) const;
    int decodes() const { return m_decodes; }

private:
    QString m_key;
    std::vector<double> m_durations;
    double m_duration = 0;
    mutable int m_decodes = 0;
};

} // namespace tarvio::companion

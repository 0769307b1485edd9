#include "features/timer/companionanimation.h"

#include <QFileInfo>
#include <QImageReader>
#include <algorithm>
#include <cmath>

namespace tarvio::companion {

std::optional<QImage> FrameCache::take(const QString& key)
{
    const auto it = m_entries.find(key);
    if (it == m_entries.end())
        return std::nullopt;
    m_order.splice(m_order.begin(), m_order, it->second.at);
    return it->second.image;
}

void FrameCache::put(const QString& key, const QImage& image)
{
    if (const auto it = m_entries.find(key); it != m_entries.end()) {
        m_bytes -= it->second.cost;
        m_order.erase(it->second.at);
        m_entries.erase(it);
    }
    const qsizetype cost = qsizetype(image.bytesPerLine()) * image.height();
    if (cost > m_maxBytes)
        return;
    m_order.push_front(key);
    m_entries.emplace(key, Entry{image, cost, m_order.begin()});
    m_bytes += cost;
    while (!m_order.empty() && (m_bytes > m_maxBytes || count() > m_maxCount)) {
        const auto last = m_entries.find(m_order.back());
        m_bytes -= last->second.cost;
        m_entries.erase(last);
        m_order.pop_back();
    }
}

const std::map<QString, QString>& CompanionAnimation::resourceNames()
{
    static const std::map<QString, QString> names = [] {
        std::map<QString, QString> m;
        for (const char* n : {"Sorrel", "Cedar", "Fennel", "Willow", "Juniper", "Tulip", "Basil", "Marble", "Clover",
                              "Hazel", "Poppy", "Cobalt", "Rowan", "Panda", "Pumpkin"})
            m.emplace(QString::fromLatin1(n), QString::fromLatin1(n).toLower());
        return m;
    }();
    return names;
}

double CompanionAnimation::normalisedDelay(std::optional<double> seconds)
{
    if (!seconds || !std::isfinite(*seconds))
        return 0.1;
    return std::max(*seconds, 0.02);
}

int CompanionAnimation::indexAt(const std::vector<double>& durations, double elapsed)
{
    if (durations.empty())
        return 0;
    double total = 0;
    for (double d : durations)
        total += d;
    const double t = std::isfinite(elapsed) && elapsed >= 0 ? elapsed : 0;
    double r = total > 0 ? std::fmod(t, total) : 0;
    for (std::size_t i = 0; i < durations.size(); ++i) {
        if (r < durations[i])
            return static_cast<int>(i);
        r -= durations[i];
    }
    return 0;
}

FrameCache& CompanionAnimation::frames()
{
    static FrameCache cache;
    return cache;
}

std::shared_ptr<CompanionAnimation> CompanionAnimation::open(const QString& path)
{
    QImageReader reader(path);
    reader.setAllocationLimit(64);
    if (!reader.canRead())
        return nullptr;
    auto a = std::make_shared<CompanionAnimation>();
    a->m_key = path;
    // The reader tells a frame's delay once it has read it.
    for (int i = 0; i < 10000; ++i) {
        if (reader.read().isNull())
            break;
        const int ms = reader.nextImageDelay();
        a->m_durations.push_back(normalisedDelay(ms > 0 || reader.imageCount() > 1 ? std::optional<double>(ms / 1000.0)
                                                                                    : std::nullopt));
        if (!reader.canRead())
            break;
    }
    if (a->m_durations.empty())
        return nullptr;
    for (double d : a->m_durations)
        a->m_duration += d;
    return a;
}

std::shared_ptr<CompanionAnimation> CompanionAnimation::forCharacter(const QString& name, const QString& folder)
{
    static std::map<QString, std::shared_ptr<CompanionAnimation>> loaded;
    const QString cacheName = folder + u'/' + name;
    if (const auto it = loaded.find(cacheName); it != loaded.end())
        return it->second;
    const auto row = resourceNames().find(name);
    if (row == resourceNames().end())
        return nullptr;
    const QString path = folder + u'/' + row->second + QStringLiteral(".webp");
    if (!QFileInfo::exists(path))
        return nullptr;
    auto a = open(path);
    if (a)
        loaded.emplace(cacheName, a);
    return a;
}

double CompanionAnimation::shortestDelay() const
{
    if (m_durations.empty())
        return 0.1;
    return *std::min_element(m_durations.begin(), m_durations.end());
}

QImage CompanionAnimation::image(double elapsed) const
{
    const int i = index(elapsed);
    const QString key = cacheKey(m_key, i);
    if (auto hit = frames().take(key))
        return *hit;
    QImageReader reader(m_key);
    reader.setAllocationLimit(64);
    QImage frame;
    if (!reader.jumpToImage(i)) {
        for (int n = 0; n <= i; ++n)
            frame = reader.read();
    } else {
        frame = reader.read();
    }
    if (frame.isNull())
        return {};
    ++m_decodes;
    if (frame.width() > 256 || frame.height() > 256)
        frame = frame.scaled(256, 256, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    frames().put(key, frame);
    return frame;
}

} // namespace tarvio::companion

#pragma once

// Serves the decoded artwork to the views as image://tarvio-media/artwork/N,
// N the state's artwork generation, so every view shows the one image that
// was decoded once; and the playing application's icon.
#include <QImage>
#include <QMutex>
#include <QQuickImageProvider>
#include <memory>

namespace tarvio {

// The image the views may ask for, shared by the module and the engine's
// provider (which the engine owns and may outlive or be outlived by).
class MediaArtworkStore {
public:
    void set(const QImage& image)
    {
        QMutexLocker lock(&m_mutex);
        m_image = image;
    }
    QImage get()
    {
        QMutexLocker lock(&m_mutex);
        return m_image;
    }
    // The playing application's icon, drawn on the main thread (icons are
    // pixmaps) and served as image://tarvio-media/icon/<name>.
    void setIcon(const QImage& image)
    {
        QMutexLocker lock(&m_mutex);
        m_icon = image;
    }
    QImage icon()
    {
        QMutexLocker lock(&m_mutex);
        return m_icon;
    }

private:
    QMutex m_mutex;
    QImage m_image;
    QImage m_icon;
};

class MediaArtworkProvider final : public QQuickImageProvider {
public:
    static constexpr auto name = "tarvio-media";

    explicit MediaArtworkProvider(std::shared_ptr<MediaArtworkStore> store)
        : QQuickImageProvider(QQuickImageProvider::Image), m_store(std::move(store))
    {
    }

    // The image loader's thread.
    QImage requestImage(const QString& id, QSize* size, const QSize& requested) override
    {
        QImage image = id.startsWith(QLatin1String("icon/")) ? m_store->icon() : m_store->get();
        if (!image.isNull() && requested.isValid() && !requested.isEmpty())
            image = image.scaled(requested, Qt::KeepAspectRatioByExpanding, Qt::SmoothTransformation);
        if (size)
            *size = image.size();
        return image;
    }

private:
    std::shared_ptr<MediaArtworkStore> m_store;
};

} // namespace tarvio

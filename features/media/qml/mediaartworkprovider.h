#pragma once

// Serves the decoded artwork to the views as image://tarvio-media/artwork/N,
// N the state's artwork generation, so every view shows the one image that
// was decoded once.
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

private:
    QMutex m_mutex;
    QImage m_image;
};

class MediaArtworkProvider final : public QQuickImageProvider {
public:
    static constexpr auto name = "tarvio-media";

    explicit MediaArtworkProvider(std::shared_ptr<MediaArtworkStore> store)
        : QQuickImageProvider(QQuickImageProvider::Image), m_store(std::move(store))
    {
    }

    // The image loader's thread.
    QImage requestImage(const QString&, QSize* size, const QSize& requested) override
    {
        QImage image = m_store->get();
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

#include "island/banner/bannerartwork.h"

#include "island/banner/bannerlinks.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QQuickTextureFactory>
#include <QRunnable>
#include <QThreadPool>

namespace tarvio {

namespace {

QImage decode(QIODevice& device, const QSize& requested)
{
    QImageReader reader(&device);
    reader.setAllocationLimit(bannerlinks::artworkAllocationLimitMB);
    reader.setAutoTransform(true);
    const QSize size = reader.size();
    if (requested.isValid() && size.isValid())
        reader.setScaledSize(size.scaled(requested, Qt::KeepAspectRatioByExpanding));
    return reader.read();
}

class ArtworkResponse final : public QQuickImageResponse {
public:
    ArtworkResponse(const QUrl& url, const QSize& requested) : m_requested(requested)
    {
        switch (bannerlinks::artworkSource(url)) {
        case bannerlinks::ArtworkSource::file:
            readFile(url.toLocalFile());
            break;
        case bannerlinks::ArtworkSource::https:
            fetch(url);
            break;
        case bannerlinks::ArtworkSource::none:
            // Answered once the engine listens.
            QMetaObject::invokeMethod(
                this, [this] { finish(QImage(), QStringLiteral("not an https address or a file")); },
                Qt::QueuedConnection);
            break;
        }
    }

    QQuickTextureFactory* textureFactory() const override { return QQuickTextureFactory::textureFactoryForImage(m_image); }
    QString errorString() const override { return m_error; }
    void cancel() override
    {
        if (m_reply)
            m_reply->abort();
    }

private:
    void readFile(const QString& path)
    {
        const QSize requested = m_requested;
        QPointer<ArtworkResponse> self(this);
        // The reader thread is already off the main thread; the pool keeps
        // a slow disk from holding up other pictures.
        QThreadPool::globalInstance()->start([self, path, requested] {
            QFile file(path);
            QImage image;
            if (file.size() <= bannerlinks::maximumArtworkBytes && file.open(QIODevice::ReadOnly))
                image = decode(file, requested);
            QMetaObject::invokeMethod(
                self.data(), [self, image] {
                    if (self)
                        self->finish(image, image.isNull() ? QStringLiteral("unreadable") : QString());
                },
                Qt::QueuedConnection);
        });
    }

    void fetch(const QUrl& url)
    {
        m_network = new QNetworkAccessManager(this);
        QNetworkRequest request(url);
        request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
        request.setMaximumRedirectsAllowed(3);
        request.setTransferTimeout(15000);
        m_reply = m_network->get(request);
        connect(m_reply, &QNetworkReply::downloadProgress, this, [this](qint64 received, qint64 total) {
            if (received > bannerlinks::maximumArtworkBytes || total > bannerlinks::maximumArtworkBytes)
                m_reply->abort();
        });
        connect(m_reply, &QNetworkReply::finished, this, [this] {
            QImage image;
            // A redirect that left https is refused as well.
            if (m_reply->error() == QNetworkReply::NoError && m_reply->url().scheme() == QLatin1String("https")) {
                QByteArray bytes = m_reply->read(bannerlinks::maximumArtworkBytes + 1);
                if (bytes.size() <= bannerlinks::maximumArtworkBytes) {
                    QBuffer buffer(&bytes);
                    buffer.open(QIODevice::ReadOnly);
                    image = decode(buffer, m_requested);
                }
            }
            m_reply->deleteLater();
            m_reply = nullptr;
            finish(image, image.isNull() ? QStringLiteral("no artwork") : QString());
        });
    }

    void finish(const QImage& image, const QString& error)
    {
        m_image = image;
        m_error = error;
        Q_EMIT finished();
    }

    QSize m_requested;
    QImage m_image;
    QString m_error;
    QNetworkAccessManager* m_network = nullptr;
    QNetworkReply* m_reply = nullptr;
};

} // namespace

QString BannerArtworkProvider::sourceFor(const QUrl& url)
{
    return QStringLiteral("image://%1/%2")
        .arg(QLatin1String(id), QString::fromLatin1(url.toEncoded().toPercentEncoding()));
}

QUrl BannerArtworkProvider::urlFor(const QString& imageId)
{
    return QUrl::fromEncoded(QByteArray::fromPercentEncoding(imageId.toLatin1()), QUrl::StrictMode);
}

QQuickImageResponse* BannerArtworkProvider::requestImageResponse(const QString& imageId, const QSize& requestedSize)
{
    return new ArtworkResponse(urlFor(imageId), requestedSize);
}

} // namespace tarvio

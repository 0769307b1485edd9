#include "features/system/qml/cameraphotogallery.h"

#include "features/system/camera/cameraphotolibrary.h"
#include "model/islandcontext.h"
#include "model/localizer.h"
#include "model/tarviosettings.h"

#include <QColor>
#include <QGuiApplication>
#include <QQmlEngine>
#include <QQuickImageProvider>
#include <QQuickView>
#include <QScreen>
#include <QUrl>

namespace tarvio {

namespace {

// The library's ready thumbnails, read on the main thread (the images are
// synchronous), by the photo's percent-encoded path.
class CameraThumbnailProvider final : public QQuickImageProvider {
public:
    explicit CameraThumbnailProvider(CameraPhotoLibrary& library)
        : QQuickImageProvider(QQuickImageProvider::Image), m_library(library)
    {
    }
    QImage requestImage(const QString& id, QSize* size, const QSize&) override
    {
        const QImage image = m_library.thumbnail(QUrl::fromPercentEncoding(id.toUtf8()));
        if (size)
            *size = image.size();
        return image;
    }

private:
    CameraPhotoLibrary& m_library;
};

} // namespace

CameraPhotoGallery::CameraPhotoGallery(IslandContext& island, CameraPhotoLibrary& library,
                                       std::function<void(QQmlEngine&)> prepareEngine, QObject* parent)
    : QObject(parent), m_island(island), m_library(library), m_prepareEngine(std::move(prepareEngine))
{
}

CameraPhotoGallery::~CameraPhotoGallery() = default;

QQuickWindow* CameraPhotoGallery::window() const { return m_window.get(); }

QString CameraPhotoGallery::windowTitle(const QString& language)
{
    return Localizer::translate(QStringLiteral("Camera photos"), language) + QStringLiteral(" · Tarvio");
}

QString CameraPhotoGallery::emptyDetail() const
{
    return Localizer::translateVerbatim(QString::fromLatin1(emptyDetailText), m_island.settings().language);
}

void CameraPhotoGallery::show()
{
    m_library.refresh();
    // No window without a display (the headless runs and tests).
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        return;
    if (m_window) {
        m_window->show();
        m_window->raise();
        m_window->requestActivate();
        return;
    }
    auto window = std::make_unique<QQuickView>();
    QQmlEngine* engine = window->engine();
    if (m_prepareEngine)
        m_prepareEngine(*engine);
    engine->addImageProvider(QStringLiteral("tarvio-photos"), new CameraThumbnailProvider(m_library));
    window->setTitle(windowTitle(m_island.settings().language));
    window->setColor(QColor(0x1e, 0x1e, 0x1e));
    window->setMinimumSize(QSize(minimumWidth, minimumHeight));
    window->setResizeMode(QQuickView::SizeRootObjectToView);
    window->setInitialProperties({{QStringLiteral("gallery"), QVariant::fromValue<QObject*>(this)},
                                  {QStringLiteral("library"), QVariant::fromValue<QObject*>(&m_library)}});
    window->setSource(QUrl(QStringLiteral("qrc:/qt/qml/Tarvio/System/CameraPhotoGallery.qml")));
    window->resize(width, height);
    if (QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        window->setPosition(area.center() - QPoint(width / 2, height / 2));
    }
    m_window = std::move(window);
    m_window->show();
    m_window->requestActivate();
}

} // namespace tarvio

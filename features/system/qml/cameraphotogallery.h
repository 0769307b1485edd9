#pragma once

#include <QImage>
#include <QObject>
#include <QString>
#include <functional>
#include <memory>

class QQmlEngine;
class QQuickView;
class QQuickWindow;

namespace tarvio {

class CameraPhotoLibrary;
class IslandContext;

// The camera photo gallery: one dark, ordinary window over the photo
// library, made at the first show() and reused; closing only hides it.
class CameraPhotoGallery : public QObject {
    Q_OBJECT

public:
    static constexpr int width = 680, height = 480, minimumWidth = 480, minimumHeight = 320;
    static constexpr auto emptyDetailText = "Take a photo in the camera mirror. Your photos stay in Pictures/Tarvio.";

    CameraPhotoGallery(IslandContext& island, CameraPhotoLibrary& library,
                       std::function<void(QQmlEngine&)> prepareEngine, QObject* parent = nullptr);
    ~CameraPhotoGallery() override;

    // Reads the folder again and brings the window forward.
    Q_INVOKABLE void show();
    QQuickWindow* window() const;

    // "Camera photos" in `language`, then " · Tarvio" untranslated.
    static QString windowTitle(const QString& language);
    // The empty state's sentence: it names the real folder, so the
    // product's internal name stays.
    Q_INVOKABLE QString emptyDetail() const;

private:
    IslandContext& m_island;
    CameraPhotoLibrary& m_library;
    std::function<void(QQmlEngine&)> m_prepareEngine;
    std::unique_ptr<QQuickView> m_window;
};

} // namespace tarvio

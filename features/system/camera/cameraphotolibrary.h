#pragma once

#include <QDateTime>
#include <QHash>
#include <QImage>
#include <QObject>
#include <QString>
#include <QVariantList>
#include <memory>
#include <optional>
#include <vector>

class QUuid;

namespace tarvio {

class FileManager;
class FileOpener;

enum class CameraPhotoOrigin { mirror, lock };

// "Mirror" or "Lock", the word in file names.
QString cameraPhotoOriginWord(CameraPhotoOrigin origin);
// Tarvio-<Origin>-<UTC date, ':' as '-'>-<UUID>.<extension>
QString cameraPhotoFileName(CameraPhotoOrigin origin, const QDateTime& date, const QUuid& id,
                            const QString& extension);
// Lock when the name begins with "Tarvio-Lock-", else mirror.
CameraPhotoOrigin cameraPhotoOriginOf(const QString& fileName);
// Visible, with the extension jpg, jpeg, heic or png in any case.
bool isCameraPhotoFileName(const QString& fileName);

struct CameraPhoto {
    QString path;
    // Birth time, else the last change; invalid when neither is known.
    QDateTime date;
    CameraPhotoOrigin origin = CameraPhotoOrigin::mirror;
    bool operator==(const CameraPhoto& o) const { return path == o.path; }
};

// The camera's still photos, mirror and lock alike, in one private folder
// (0700, files 0600: lock photos are faces). Never deletes, renames or
// rewrites a file. Main thread; thumbnails are made on the thread pool.
class CameraPhotoLibrary : public QObject {
    Q_OBJECT
    Q_PROPERTY(QVariantList photos READ photoRows NOTIFY photosChanged)
    Q_PROPERTY(QString status READ status NOTIFY statusChanged)
    Q_PROPERTY(QString directory READ directory CONSTANT)

public:
    static constexpr int thumbnailSide = 320;
    static constexpr int thumbnailAllocationLimitMb = 96;
    static constexpr auto savedText = "Photo saved";
    static constexpr auto openFailedText = "Could not open photos folder";

    CameraPhotoLibrary(QString directory, FileManager* fileManager, FileOpener* opener, QObject* parent = nullptr);
    ~CameraPhotoLibrary() override;

    struct Saved {
        QString path;  // empty on failure
        QString error; // English, for the log only
    };
    // Checks that the bytes are an image, writes them unchanged and lists
    // the new photo. Failure touches neither the folder's files nor `status`.
    Saved save(const QByteArray& image, CameraPhotoOrigin origin, const QDateTime& date);

    // Reads the folder again; thumbnails follow as they are made.
    Q_INVOKABLE void refresh();
    // Creates the folder when needed and shows it.
    Q_INVOKABLE void openFolder();
    // Opens the listed photo with the desktop's image program.
    Q_INVOKABLE void openPhoto(const QString& path);

    const std::vector<CameraPhoto>& photos() const { return m_photos; }
    // Rows for the gallery: path, origin, date and time texts, thumbnail.
    QVariantList photoRows() const;
    QString status() const { return m_status; }
    void setStatus(const QString& status);
    QString directory() const { return m_directory; }
    // The made thumbnail of a listed photo; null while none is ready or
    // when the file is no image.
    QImage thumbnail(const QString& path) const;
    // Thumbnails still being made.
    int pendingThumbnails() const { return int(m_pending.size()); }

    // Longer side at most `side`, decoded within the allocation limit.
    static QImage makeThumbnail(const QString& path, int side = thumbnailSide);

Q_SIGNALS:
    void photosChanged();
    void statusChanged();

private:
    struct Thumb {
        QDateTime modified;
        qint64 size = 0;
        QImage image;
    };
    void makeThumbnails();

    QString m_directory;
    FileManager* m_fileManager;
    FileOpener* m_opener;
    std::vector<CameraPhoto> m_photos;
    QString m_status;
    QHash<QString, Thumb> m_thumbs;
    QHash<QString, quint64> m_pending; // path -> the refresh that asked
    quint64 m_generation = 0;
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};

} // namespace tarvio

// The photo folder: names, private modes, what is listed and in which
// order, thumbnails within their size, and the folder button.
#include "features/system/camera/cameraphotolibrary.h"
#include "features/system/camera/photosniff.h"
#include "platform/fake/fakefilemanager.h"
#include "tests/support/tempfolder.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QThreadPool>
#include <QTimeZone>
#include <QUuid>
#include <gtest/gtest.h>
#include <sys/stat.h>

using namespace tarvio;

namespace {

QByteArray encoded(int w, int h, const char* format)
{
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

// An ISO media header with the given brands, then filler.
QByteArray ftyp(const QByteArray& major, const QList<QByteArray>& compatible)
{
    QByteArray box = "ftyp" + major + QByteArray("\0\0\0\0", 4);
    for (const QByteArray& b : compatible)
        box += b;
    const quint32 size = quint32(box.size() + 4);
    QByteArray out;
    out.append(char(size >> 24)).append(char(size >> 16)).append(char(size >> 8)).append(char(size));
    return out + box + QByteArray(64, '\0');
}

mode_t modeOf(const QString& path)
{
    struct stat st {};
    ::stat(QFile::encodeName(path).constData(), &st);
    return st.st_mode & 0777;
}

void waitForThumbnails(CameraPhotoLibrary& library)
{
    for (int i = 0; i < 400 && library.pendingThumbnails() > 0; ++i) {
        QThreadPool::globalInstance()->waitForDone(10);
        QCoreApplication::processEvents();
    }
}

TEST(CameraPhotoNamesTest, OriginDateAndUuidMakeTheName)
{
    const QDateTime date(QDate(2025, 3, 14), QTime(8, 5, 9), QTimeZone::utc());
    const QUuid id = QUuid::fromString(QStringLiteral("{0a1b2c3d-4e5f-4a6b-8c7d-9e0f1a2b3c4d}"));
    EXPECT_EQ(cameraPhotoFileName(CameraPhotoOrigin::lock, date, id, QStringLiteral("jpg")),
              QStringLiteral("Tarvio-Lock-2025-03-14T08-05-09Z-0A1B2C3D-4E5F-4A6B-8C7D-9E0F1A2B3C4D.jpg"));
    // A local date is written in UTC.
    const QDateTime berlin(QDate(2025, 3, 14), QTime(9, 5, 9), QTimeZone("Europe/Berlin"));
    EXPECT_TRUE(cameraPhotoFileName(CameraPhotoOrigin::mirror, berlin, id, QStringLiteral("heic"))
                    .startsWith(QStringLiteral("Tarvio-Mirror-2025-03-14T08-05-09Z-")));

    const struct {
        const char* name;
        bool listed;
        CameraPhotoOrigin origin;
    } files[] = {
        {"Tarvio-Lock-2025-03-14T08-05-09Z-X.jpg", true, CameraPhotoOrigin::lock},
        {"Tarvio-Mirror-x.heic", true, CameraPhotoOrigin::mirror},
        {"holiday.JPEG", true, CameraPhotoOrigin::mirror},
        {"scan.PNG", true, CameraPhotoOrigin::mirror},
        {"tarvio-lock-lower.jpg", true, CameraPhotoOrigin::mirror},
        {".Tarvio-Lock-hidden.jpg", false, CameraPhotoOrigin::mirror},
        {"notes.txt", false, CameraPhotoOrigin::mirror},
        {"clip.gif", false, CameraPhotoOrigin::mirror},
        {"jpg", false, CameraPhotoOrigin::mirror},
    };
    for (const auto& f : files) {
        SCOPED_TRACE(f.name);
        EXPECT_EQ(isCameraPhotoFileName(QString::fromLatin1(f.name)), f.listed);
        EXPECT_EQ(cameraPhotoOriginOf(QString::fromLatin1(f.name)), f.origin);
    }
}

TEST(CameraPhotoNamesTest, HeicIsKnownByItsBrandAndEveryOtherImageIsJpg)
{
    const struct {
        const char* name;
        QByteArray bytes;
        bool decodable;
        PhotoKind kind;
    } cases[] = {
        {"heic major", ftyp("heic", {"mif1", "heic"}), false, PhotoKind::heic},
        {"heix major", ftyp("heix", {}), false, PhotoKind::heic},
        {"mif1 listing heic", ftyp("mif1", {"miaf", "heic"}), false, PhotoKind::heic},
        {"avif", ftyp("avif", {"mif1", "miaf"}), false, PhotoKind::none},
        {"mif1 with avif only", ftyp("mif1", {"avif"}), false, PhotoKind::none},
        {"video file", ftyp("isom", {"heic"}), false, PhotoKind::none},
        {"jpeg", encoded(8, 8, "JPG"), true, PhotoKind::jpeg},
        {"png", encoded(8, 8, "PNG"), true, PhotoKind::png},
        {"bmp", encoded(8, 8, "BMP"), true, PhotoKind::otherImage},
        {"text", "not an image", false, PhotoKind::none},
        {"short", "\0\0\0\x10" "ftyp", false, PhotoKind::none},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(sniffPhoto(c.bytes, c.decodable), c.kind);
    }
    EXPECT_EQ(photoExtension(PhotoKind::heic), QStringLiteral("heic"));
    for (PhotoKind k : {PhotoKind::jpeg, PhotoKind::png, PhotoKind::otherImage})
        EXPECT_EQ(photoExtension(k), QStringLiteral("jpg"));
}

class CameraPhotoLibraryTest : public testing::Test {
protected:
    QString folder() const { return temp.file(QStringLiteral("Pictures/Tarvio")); }
    test::TempFolder temp;
    FakeFileManager files;
    CameraPhotoLibrary library{folder(), &files, nullptr};
};

TEST_F(CameraPhotoLibraryTest, SavingWritesPrivateUnchangedBytesAndListsThePhotoFirst)
{
    const QDateTime date(QDate(2025, 3, 14), QTime(8, 5, 9), QTimeZone::utc());
    const QByteArray png = encoded(640, 480, "PNG");
    const auto saved = library.save(png, CameraPhotoOrigin::lock, date);
    ASSERT_FALSE(saved.path.isEmpty()) << saved.error.toStdString();
    const QString name = QFileInfo(saved.path).fileName();
    EXPECT_TRUE(name.startsWith(QStringLiteral("Tarvio-Lock-2025-03-14T08-05-09Z-"))) << name.toStdString();
    EXPECT_TRUE(name.endsWith(QStringLiteral(".jpg"))) << "a PNG keeps its bytes under jpg";
    QFile file(saved.path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), png);
    EXPECT_EQ(modeOf(folder()), mode_t(0700)) << "lock photos are faces";
    EXPECT_EQ(modeOf(saved.path), mode_t(0600));
    EXPECT_EQ(library.status(), QStringLiteral("Photo saved"));
    ASSERT_EQ(library.photos().size(), 1u);
    EXPECT_EQ(library.photos().front().origin, CameraPhotoOrigin::lock);

    const auto heic = library.save(ftyp("heic", {"mif1"}), CameraPhotoOrigin::mirror, date);
    EXPECT_TRUE(heic.path.endsWith(QStringLiteral(".heic")));
    EXPECT_EQ(library.photos().size(), 2u);
}

TEST_F(CameraPhotoLibraryTest, DataThatIsNoImageWritesNothingAndKeepsTheStatus)
{
    library.setStatus(QStringLiteral("Allow camera access to take lock photos."));
    for (const QByteArray& bad : {QByteArray(), QByteArray("GIF8 but not really"), QByteArray(64, '\xFF')}) {
        const auto saved = library.save(bad, CameraPhotoOrigin::mirror, QDateTime::currentDateTimeUtc());
        EXPECT_TRUE(saved.path.isEmpty());
        EXPECT_FALSE(saved.error.isEmpty());
    }
    EXPECT_FALSE(QDir(folder()).exists()) << "not even the folder is made";
    EXPECT_EQ(library.status(), QStringLiteral("Allow camera access to take lock photos."));

    // A folder that cannot be made (a file in its place) fails the same way.
    temp.write(QStringLiteral("Blocked"), "file");
    CameraPhotoLibrary blocked(temp.file(QStringLiteral("Blocked/Tarvio")), &files, nullptr);
    EXPECT_TRUE(blocked.save(encoded(4, 4, "JPG"), CameraPhotoOrigin::mirror, QDateTime::currentDateTimeUtc())
                    .path.isEmpty());
    EXPECT_TRUE(blocked.status().isEmpty());
}

TEST_F(CameraPhotoLibraryTest, ListsPhotosOnlyNewestFirstWithBoundedThumbnails)
{
    const QByteArray big = encoded(1200, 600, "JPG");
    temp.write(QStringLiteral("Pictures/Tarvio/old.jpg"), big);
    temp.write(QStringLiteral("Pictures/Tarvio/Tarvio-Lock-new.png"), encoded(100, 300, "PNG"));
    temp.write(QStringLiteral("Pictures/Tarvio/broken.jpeg"), "not a jpeg at all");
    temp.write(QStringLiteral("Pictures/Tarvio/.hidden.jpg"), big);
    temp.write(QStringLiteral("Pictures/Tarvio/readme.txt"), "x");
    temp.write(QStringLiteral("Pictures/Tarvio/Sub/inner.jpg"), big);
    temp.write(QStringLiteral("outside.jpg"), big);
    QFile::link(temp.file(QStringLiteral("outside.jpg")), temp.file(QStringLiteral("Pictures/Tarvio/link.jpg")));
    QFile old(temp.file(QStringLiteral("Pictures/Tarvio/old.jpg")));
    old.open(QIODevice::ReadWrite);
    old.setFileTime(QDateTime::currentDateTime().addDays(-3), QFileDevice::FileModificationTime);
    old.close();

    library.refresh();
    QStringList names;
    for (const CameraPhoto& p : library.photos())
        names << QFileInfo(p.path).fileName();
    for (std::size_t i = 1; i < library.photos().size(); ++i)
        EXPECT_GE(library.photos()[i - 1].date, library.photos()[i].date) << "newest first";
    names.sort();
    EXPECT_EQ(names, (QStringList{"Tarvio-Lock-new.png", "broken.jpeg", "old.jpg"}));
    waitForThumbnails(library);
    const QImage wide = library.thumbnail(temp.file(QStringLiteral("Pictures/Tarvio/old.jpg")));
    EXPECT_EQ(wide.size(), QSize(320, 160));
    EXPECT_EQ(library.thumbnail(temp.file(QStringLiteral("Pictures/Tarvio/Tarvio-Lock-new.png"))).size(),
              QSize(100, 300)) << "small photos are not enlarged";
    EXPECT_TRUE(library.thumbnail(temp.file(QStringLiteral("Pictures/Tarvio/broken.jpeg"))).isNull());
    const QVariantList rows = library.photoRows();
    ASSERT_EQ(rows.size(), 3);
    for (const QVariant& row : rows) {
        const QVariantMap r = row.toMap();
        const bool broken = r.value("path").toString().endsWith(QLatin1String("broken.jpeg"));
        EXPECT_EQ(r.value("thumbnail").toString().isEmpty(), broken);
        EXPECT_EQ(r.value("origin").toString(), r.value("path").toString().contains(QLatin1String("Tarvio-Lock-"))
                                                    ? QStringLiteral("Lock screen")
                                                    : QStringLiteral("Camera mirror"));
    }
}

TEST_F(CameraPhotoLibraryTest, OpenFolderMakesItAndAFailureSaysSo)
{
    library.openFolder();
    EXPECT_TRUE(QFileInfo(folder()).isDir());
    EXPECT_EQ(modeOf(folder()), mode_t(0700));
    ASSERT_EQ(files.openedFolders.size(), 1u);
    EXPECT_EQ(files.openedFolders.front(), folder());

    temp.write(QStringLiteral("Blocked"), "file");
    CameraPhotoLibrary blocked(temp.file(QStringLiteral("Blocked/Tarvio")), &files, nullptr);
    blocked.openFolder();
    EXPECT_EQ(blocked.status(), QStringLiteral("Could not open photos folder"));
    EXPECT_EQ(files.openedFolders.size(), 1u);

    CameraPhotoLibrary nowhere(QString(), &files, nullptr);
    nowhere.refresh();
    EXPECT_TRUE(nowhere.photos().empty()) << "an unknown folder never lists the working folder";
}

} // namespace

#include "platform/linux/portalfilechooser.h"
#include "platform/linux/portalrequest.h"

#include <QDBusConnection>
#include <QFile>
#include <QFileDialog>
#include <QLoggingCategory>
#include <QUrl>

#include <memory>

Q_LOGGING_CATEGORY(lcFileChooser, "FileChooser")

namespace tarvio {

namespace {

constexpr auto chooserInterface = "org.freedesktop.portal.FileChooser";

} // namespace

QStringList PortalFileChooser::pathsFromResponse(uint response, const QVariantMap& results)
{
    QStringList paths;
    if (response != 0)
        return paths;
    for (const QString& uri : results.value(QStringLiteral("uris")).toStringList()) {
        const QUrl url(uri);
        if (url.isLocalFile())
            paths << url.toLocalFile();
    }
    return paths;
}

std::optional<QString> PortalFileChooser::pathFromResponse(uint response, const QVariantMap& results)
{
    const QStringList paths = pathsFromResponse(response, results);
    return paths.isEmpty() ? std::nullopt : std::optional<QString>(paths.first());
}

void PortalFileChooser::chooseFile(const Request& request, std::function<void(std::optional<QString>)> done)
{
    ask(request, false, [done = std::move(done)](const QStringList& paths) {
        done(paths.isEmpty() ? std::nullopt : std::optional<QString>(paths.first()));
    });
}

void PortalFileChooser::chooseFiles(const Request& request, std::function<void(QStringList)> done)
{
    ask(request, true, std::move(done));
}

void PortalFileChooser::ask(const Request& request, bool multiple, std::function<void(QStringList)> done)
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) {
        chooseWithDialog(request, multiple, std::move(done));
        return;
    }
    // One answer, from the portal or from the dialog that stands in for it.
    auto answer = std::make_shared<std::function<void(QStringList)>>(std::move(done));
    auto once = [answer](QStringList paths) {
        if (*answer)
            std::exchange(*answer, nullptr)(std::move(paths));
    };
    QVariantMap options;
    options.insert(QStringLiteral("modal"), true);
    options.insert(QStringLiteral("multiple"), multiple);
    if (!request.startFolder.isEmpty()) // a byte string with its terminating zero
        options.insert(QStringLiteral("current_folder"), QFile::encodeName(request.startFolder) + '\0');
    PortalRequest::send(
        QString::fromLatin1(chooserInterface), QStringLiteral("OpenFile"), {QString(), request.title}, options, 10000,
        [once](uint code, const QVariantMap& results) { once(pathsFromResponse(code, results)); },
        [this, request, multiple, once](const QString& error) {
            qCInfo(lcFileChooser) << "no file chooser portal:" << error;
            chooseWithDialog(request, multiple, once);
        },
        this);
}

void PortalFileChooser::chooseSavePath(const Request& request, const QString& proposedName,
                                       std::function<void(std::optional<QString>)> done)
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) {
        saveWithDialog(request, proposedName, std::move(done));
        return;
    }
    auto answer = std::make_shared<std::function<void(std::optional<QString>)>>(std::move(done));
    auto once = [answer](std::optional<QString> path) {
        if (*answer)
            std::exchange(*answer, nullptr)(std::move(path));
    };
    QVariantMap options;
    options.insert(QStringLiteral("modal"), true);
    options.insert(QStringLiteral("current_name"), proposedName);
    if (!request.startFolder.isEmpty())
        options.insert(QStringLiteral("current_folder"), QFile::encodeName(request.startFolder) + '\0');
    PortalRequest::send(
        QString::fromLatin1(chooserInterface), QStringLiteral("SaveFile"), {QString(), request.title}, options, 10000,
        [once](uint code, const QVariantMap& results) { once(pathFromResponse(code, results)); },
        [this, request, proposedName, once](const QString& error) {
            qCInfo(lcFileChooser) << "no file chooser portal:" << error;
            saveWithDialog(request, proposedName, once);
        },
        this);
}

void PortalFileChooser::saveWithDialog(const Request& request, const QString& proposedName,
                                       std::function<void(std::optional<QString>)> done)
{
    auto* dialog = new QFileDialog(nullptr, request.title);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    // The open island stays on top; a plain dialog would open behind it.
    dialog->setWindowFlag(Qt::WindowStaysOnTopHint);
    dialog->setAcceptMode(QFileDialog::AcceptSave);
    dialog->setFileMode(QFileDialog::AnyFile);
    if (!request.startFolder.isEmpty())
        dialog->setDirectory(request.startFolder);
    if (!request.mimeTypes.isEmpty())
        dialog->setMimeTypeFilters(request.mimeTypes);
    dialog->selectFile(proposedName);
    auto answer = std::make_shared<std::function<void(std::optional<QString>)>>(std::move(done));
    connect(dialog, &QFileDialog::fileSelected, dialog, [answer](const QString& path) {
        if (*answer)
            std::exchange(*answer, nullptr)(path.isEmpty() ? std::nullopt : std::optional<QString>(path));
    });
    connect(dialog, &QDialog::finished, dialog, [answer](int) {
        if (*answer)
            std::exchange(*answer, nullptr)(std::nullopt);
    });
    dialog->open();
}

void PortalFileChooser::chooseWithDialog(const Request& request, bool multiple, std::function<void(QStringList)> done)
{
    auto* dialog = new QFileDialog(nullptr, request.title);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    // The open island stays on top; a plain dialog would open behind it.
    dialog->setWindowFlag(Qt::WindowStaysOnTopHint);
    dialog->setFileMode(multiple ? QFileDialog::ExistingFiles : QFileDialog::ExistingFile);
    if (!request.startFolder.isEmpty())
        dialog->setDirectory(request.startFolder);
    QStringList filters = request.mimeTypes;
    if (!filters.isEmpty()) {
        filters << QStringLiteral("application/octet-stream");
        dialog->setMimeTypeFilters(filters);
    }
    auto answer = std::make_shared<std::function<void(QStringList)>>(std::move(done));
    connect(dialog, &QFileDialog::filesSelected, dialog, [answer](const QStringList& paths) {
        if (*answer)
            std::exchange(*answer, nullptr)(paths);
    });
    connect(dialog, &QDialog::finished, dialog, [answer](int) {
        if (*answer)
            std::exchange(*answer, nullptr)(QStringList());
    });
    dialog->open();
}

} // namespace tarvio


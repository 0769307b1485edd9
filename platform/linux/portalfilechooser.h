#pragma once

#include "platform/filechooser.h"

#include <QObject>

namespace tarvio {

// The desktop portal's FileChooser (org.freedesktop.portal.FileChooser
// OpenFile and SaveFile on the session bus); where no portal answers, Qt's own file
// dialog. Only local files count as an answer.
class PortalFileChooser final : public QObject, public FileChooser {
    Q_OBJECT
public:
    explicit PortalFileChooser(QObject* parent = nullptr) : QObject(parent) {}
    void chooseFile(const Request& request, std::function<void(std::optional<QString>)> done) override;
    void chooseFiles(const Request& request, std::function<void(QStringList)> done) override;
    // The portal's SaveFile, else Qt's save dialog.
    void chooseSavePath(const Request& request, const QString& proposedName,
                        std::function<void(std::optional<QString>)> done) override;

    // The first local file of a portal answer (response 0 and "uris").
    static std::optional<QString> pathFromResponse(uint response, const QVariantMap& results);
    // Every local file of a portal answer, in its order.
    static QStringList pathsFromResponse(uint response, const QVariantMap& results);

private:
    void ask(const Request& request, bool multiple, std::function<void(QStringList)> done);
    void chooseWithDialog(const Request& request, bool multiple, std::function<void(QStringList)> done);
    void saveWithDialog(const Request& request, const QString& proposedName,
                        std::function<void(std::optional<QString>)> done);
};

} // namespace tarvio

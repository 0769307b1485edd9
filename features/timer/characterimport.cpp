#include "features/timer/characterimport.h"

#include "platform/privatefile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QUuid>

namespace tarvio::companion {

QString charactersFolder(const QString& dataFolder) { return dataFolder + QStringLiteral("/Characters"); }

ImportResult importCharacterImage(const QString& picked, const QString& folder)
{
    {
        QImageReader reader(picked);
        if (!reader.canRead())
            return {{}, QStringLiteral("The file is not a picture that can be read.")};
    }
    if (const auto error = ensurePrivateFolder(folder))
        return {{}, *error};
    QString ext = QFileInfo(picked).suffix();
    if (ext.isEmpty())
        ext = QStringLiteral("png");
    const QString name = QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper() + u'.' + ext;
    const QString target = QDir(folder).filePath(name);
    QFile source(picked);
    if (!source.open(QIODevice::ReadOnly))
        return {{}, source.errorString()};
    QFile out(target);
    if (!out.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
        return {{}, out.errorString()};
    }
    out.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    char buffer[64 * 1024];
    for (;;) {
        const qint64 n = source.read(buffer, sizeof buffer);
        if (n < 0 || (n > 0 && out.write(buffer, n) != n)) {
            const QString error = n < 0 ? source.errorString() : out.errorString();
            out.close();
            out.remove();
            return {{}, error};
        }
        if (n == 0)
            break;
    }
    if (!out.flush()) {
        const QString error = out.errorString();
        out.close();
        out.remove();
        return {{}, error};
    }
    return {target, {}};
}

std::optional<QString> usableCustomImage(const QString& stored, const QString& folder)
{
    if (stored.isEmpty())
        return std::nullopt;
    const QString file = QFileInfo(stored).canonicalFilePath();
    const QString root = QFileInfo(folder).canonicalFilePath();
    if (file.isEmpty() || root.isEmpty() || !file.startsWith(root + u'/'))
        return std::nullopt;
    if (!QFileInfo(file).isFile())
        return std::nullopt;
    return file;
}

} // namespace tarvio::companion

#include "model/alertsoundcatalog.h"

#include "platform/privatefile.h"
#include "platform/storedform.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QUuid>

namespace tarvio {

const QStringList& AlertSoundCatalog::systemSounds()
{
    static const QStringList names{
        QStringLiteral("Basso"), QStringLiteral("Blow"),   QStringLiteral("Bottle"), QStringLiteral("Frog"),
        QStringLiteral("Funk"),  QStringLiteral("Glass"),  QStringLiteral("Hero"),   QStringLiteral("Morse"),
        QStringLiteral("Ping"),  QStringLiteral("Pop"),    QStringLiteral("Purr"),   QStringLiteral("Sosumi"),
        QStringLiteral("Submarine"), QStringLiteral("Tink"),
    };
    return names;
}

AlertSoundCatalog::Playable AlertSoundCatalog::resolve(const QString& choice, const QString& folder)
{
    using Kind = Playable::Kind;
    if (choice == QLatin1String("none") || choice.isEmpty())
        return {};
    const QLatin1String prefix(customPrefix);
    if (!choice.startsWith(prefix))
        return {Kind::named, choice};

    // The stored path is outside input (a restored backup can carry any
    // text): only our own imported files are played.
    const QString path = choice.mid(prefix.size());
    if (!QDir::isAbsolutePath(path))
        return {};
    const QString root = QFileInfo(folder).canonicalFilePath();
    const QFileInfo info(path);
    const QString canonical = info.canonicalFilePath();
    if (root.isEmpty() || canonical.isEmpty() || !canonical.startsWith(root + QLatin1Char('/')))
        return {};
    const QFileInfo target(canonical);
    if (!target.isFile() || target.size() > maximumCustomBytes)
        return {};
    return {Kind::file, canonical};
}

std::variant<QString, AlertSoundCatalog::ImportError> AlertSoundCatalog::copyCustomSound(const QString& sourcePath,
                                                                                         const QString& folder)
{
    const QFileInfo source(sourcePath);
    if (!source.isFile())
        return ImportError{QStringLiteral("The sound file could not be read."), sourcePath};
    if (source.size() > maximumCustomBytes)
        return ImportError{QStringLiteral("The sound file is too large."), sourcePath};
    if (auto error = ensurePrivateFolder(folder))
        return ImportError{QStringLiteral("The sound could not be copied."), *error};

    static const QRegularExpression plainSuffix(QStringLiteral("^[A-Za-z0-9]{1,16}$"));
    QString extension = source.suffix();
    if (!plainSuffix.match(extension).hasMatch())
        extension = QStringLiteral("aiff");
    const QString destination = QDir(folder).filePath(storedform::uuidString(QUuid::createUuid()) + QLatin1Char('.') + extension);

    QFile in(sourcePath);
    if (!in.open(QIODevice::ReadOnly))
        return ImportError{QStringLiteral("The sound file could not be read."), sourcePath + QStringLiteral(": ") + in.errorString()};
    const QByteArray bytes = in.read(maximumCustomBytes + 1);
    if (bytes.size() > maximumCustomBytes)
        return ImportError{QStringLiteral("The sound file is too large."), sourcePath};
    if (auto error = writePrivateFile(destination, bytes))
        return ImportError{QStringLiteral("The sound could not be copied."), *error};
    return QString::fromLatin1(customPrefix) + destination;
}

} // namespace tarvio

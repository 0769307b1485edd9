#include "features/ai/assistant/apikeystore.h"

#include <algorithm>

#include <QStringDecoder>
#include <memory>

namespace tarvio {
namespace {

// Invalid UTF-8 reads as no secret; empty data is the empty text.
std::optional<QString> decoded(const std::optional<QByteArray>& bytes)
{
    if (!bytes)
        return std::nullopt;
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8.decode(*bytes);
    if (utf8.hasError())
        return std::nullopt;
    return text;
}

} // namespace

void APIKeyStore::read(const QString& account, std::function<void(std::optional<QString>)> done)
{
    const QString current = QString::fromLatin1(service);
    m_store.read(current, account, [this, account, current, done = std::move(done)](std::optional<QByteArray> bytes) {
        if (auto text = decoded(bytes))
            return done(text);
        m_store.read(QString::fromLatin1(legacyService), account,
                     [this, account, current, done](std::optional<QByteArray> legacy) {
                         auto text = decoded(legacy);
                         if (text)
                             m_store.write(current, account, legacy.value(), [](std::optional<QString>) {});
                         done(text);
                     });
    });
}

bool APIKeyStore::validSecret(const QString& secret)
{
    return std::none_of(secret.begin(), secret.end(), [](QChar c) { return c.category() == QChar::Other_Control; });
}

void APIKeyStore::save(const QString& secret, const QString& account, std::function<void(std::optional<QString>)> done)
{
    if (!validSecret(secret))
        return done(QString::fromLatin1(invalidSecretMessage));
    m_store.write(QString::fromLatin1(service), account, secret.toUtf8(), std::move(done));
}

void APIKeyStore::remove(const QString& account, std::function<void()> done)
{
    auto remaining = std::make_shared<int>(2);
    auto finish = [remaining, done = std::move(done)] {
        if (--*remaining == 0 && done)
            done();
    };
    m_store.remove(QString::fromLatin1(service), account, finish);
    m_store.remove(QString::fromLatin1(legacyService), account, finish);
}

} // namespace tarvio

#include "settings/pages/media/recognitionservicepage.h"

#include "features/ai/assistant/apikeystore.h"
#include "platform/defaults.h"

#include <QPointer>
#include <QRegularExpression>
#include <QUrl>

namespace tarvio {

RecognitionServicePage::RecognitionServicePage(Defaults& defaults, APIKeyStore* keys, QObject* parent)
    : QObject(parent)
    , m_defaults(defaults)
    , m_keys(keys)
    , m_host(defaults.stringValue(QString::fromLatin1(hostKey)).value_or(QString()))
{
}

std::optional<QString> RecognitionServicePage::normalisedHost(const QString& typed)
{
    const QString host = typed.trimmed().toLower();
    static const QRegularExpression shape(QStringLiteral("^[a-z0-9][a-z0-9.-]*\\.acrcloud\\.com$"));
    if (!shape.match(host).hasMatch())
        return std::nullopt;
    const QUrl url(QStringLiteral("https://") + host + QStringLiteral("/v1/identify"), QUrl::StrictMode);
    if (!url.isValid() || url.host() != host)
        return std::nullopt;
    return host;
}

void RecognitionServicePage::setHost(const QString& v)
{
    if (v == m_host)
        return;
    m_host = v;
    Q_EMIT fieldsChanged();
}

void RecognitionServicePage::setKey(const QString& v)
{
    if (v == m_key)
        return;
    m_key = v;
    Q_EMIT fieldsChanged();
}

void RecognitionServicePage::setSecret(const QString& v)
{
    if (v == m_secret)
        return;
    m_secret = v;
    Q_EMIT fieldsChanged();
}

bool RecognitionServicePage::hasCredentials() const
{
    return m_defaults.stringValue(QString::fromLatin1(hostKey)).has_value();
}

void RecognitionServicePage::save()
{
    if (m_saving)
        return;
    const auto host = normalisedHost(m_host);
    if (!host)
        return Q_EMIT finished(QStringLiteral("Use your HTTPS ACRCloud project host."));
    // A pasted key often brings a line break along; it is never part of it.
    const QString key = m_key.trimmed();
    const QString secret = m_secret.trimmed();
    if (key.isEmpty() || secret.isEmpty())
        return Q_EMIT finished(QStringLiteral("Configure ACRCloud in Music settings."));
    if (!m_keys)
        return Q_EMIT finished(QStringLiteral("The keyring is not available."));
    m_saving = true;
    QPointer<RecognitionServicePage> self(this);
    // The secret follows the key, and the host follows both: a failure
    // leaves no host that would name half a set of credentials.
    m_keys->save(key, QString::fromLatin1(keyAccount), [self, secret, host](std::optional<QString> error) {
        if (!self)
            return;
        if (error) {
            self->m_saving = false;
            return Q_EMIT self->finished(*error);
        }
        self->m_keys->save(secret, QString::fromLatin1(secretAccount), [self, host](std::optional<QString> error) {
            if (!self)
                return;
            self->m_saving = false;
            if (error)
                return Q_EMIT self->finished(*error);
            self->m_defaults.setString(QString::fromLatin1(hostKey), *host);
            self->m_key.clear();
            self->m_secret.clear();
            Q_EMIT self->fieldsChanged();
            Q_EMIT self->credentialsChanged();
            Q_EMIT self->finished(QStringLiteral("Recognition service saved."));
        });
    });
}

void RecognitionServicePage::remove()
{
    // Each account under the current and the earlier service.
    if (m_keys) {
        m_keys->remove(QString::fromLatin1(keyAccount));
        m_keys->remove(QString::fromLatin1(secretAccount));
    }
    m_defaults.remove(QString::fromLatin1(hostKey));
    m_host.clear();
    m_key.clear();
    m_secret.clear();
    Q_EMIT fieldsChanged();
    Q_EMIT credentialsChanged();
    Q_EMIT finished(QStringLiteral("Recognition service removed."));
}

} // namespace tarvio

#pragma once

#include <QObject>
#include <QString>
#include <functional>
#include <optional>

namespace tarvio {

class APIKeyStore;
class Defaults;

// The Now playing page's own recognition service: an ACRCloud project's
// host, kept in the defaults, and its key and secret, kept only in the
// keyring. The typed key and secret are never read back.
class RecognitionServicePage : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString host READ host WRITE setHost NOTIFY fieldsChanged)
    Q_PROPERTY(QString key READ key WRITE setKey NOTIFY fieldsChanged)
    Q_PROPERTY(QString secret READ secret WRITE setSecret NOTIFY fieldsChanged)
    Q_PROPERTY(bool hasCredentials READ hasCredentials NOTIFY credentialsChanged)
public:
    static constexpr auto hostKey = "tarvio.acrHost";
    static constexpr auto keyAccount = "acrcloud-access-key";
    static constexpr auto secretAccount = "acrcloud-access-secret";
    static constexpr auto domain = "acrcloud.com";

    // `keys` may be null: Save then fails with the keyring's message.
    RecognitionServicePage(Defaults& defaults, APIKeyStore* keys, QObject* parent = nullptr);

    // The host lower-cased and trimmed, or nothing when it is no project
    // host of the service.
    static std::optional<QString> normalisedHost(const QString& typed);

    QString host() const { return m_host; }
    void setHost(const QString& v);
    QString key() const { return m_key; }
    void setKey(const QString& v);
    QString secret() const { return m_secret; }
    void setSecret(const QString& v);
    bool hasCredentials() const;

    // The page's "Retry" of the system media session.
    std::function<void()> retryMedia;
    Q_INVOKABLE void retry()
    {
        if (retryMedia)
            retryMedia();
    }

    // The outcome comes as `finished` with the English status text.
    Q_INVOKABLE void save();
    Q_INVOKABLE void remove();

Q_SIGNALS:
    void fieldsChanged();
    void credentialsChanged();
    void finished(const QString& status);

private:
    Defaults& m_defaults;
    APIKeyStore* m_keys;
    QString m_host;
    QString m_key;
    QString m_secret;
    bool m_saving = false;
};

} // namespace tarvio

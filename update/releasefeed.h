#pragma once

#include <QString>
#include <QStringList>
#include <QUrl>
#include <QByteArray>
#include <compare>
#include <optional>
#include <variant>
#include <vector>

namespace tarvio {

// The updater's failures; each has one fixed English message.
enum class UpdateFailure {
    invalidRelease,
    authentication,
    unavailable,
    incompatible,
    invalidDownload,
    signature,
    installLocation,
    installation,
};

QString errorDescription(UpdateFailure failure);

// A dotted version of 2 to 4 decimal numbers; missing places count as 0.
class ReleaseVersion {
public:
    static std::optional<ReleaseVersion> parse(const QString& text);
    const std::vector<qint64>& components() const { return m_components; }
    friend bool operator<(const ReleaseVersion& a, const ReleaseVersion& b);

private:
    std::vector<qint64> m_components;
};

// One record of the release feed.
struct TarvioRelease {
    QString version;
    QString minimumSystemVersion;
    QString download;
    QString sha256;
    qint64 size = 0;
    QStringList notes;

    static constexpr qint64 maximumSize = 250'000'000;
    bool operator==(const TarvioRelease&) const = default;

    // The archive's absolute address once the record passes every rule,
    // else invalidRelease.
    std::variant<QUrl, UpdateFailure> downloadURL(const QUrl& feedURL) const;
    QByteArray toJson() const;
};

// A feed body decoded: the record, or the decoder's own message.
std::variant<TarvioRelease, QString> decodeRelease(const QByteArray& body);

// The running system is at least the release's minimum.
bool compatibleWith(const TarvioRelease& release, const QString& systemVersion);
// glibc's version, the system this program runs on.
QString runningSystemVersion();

// An address the updater may fetch: https with a host and no user or password.
bool acceptableFeedURL(const QUrl& url);

} // namespace tarvio

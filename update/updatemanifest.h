#pragma once

#include "update/releasefeed.h"

#include <QByteArray>
#include <QMap>
#include <QString>
#include <optional>

namespace tarvio {

class SignatureVerifier;

// manifest.json at the top of an install tree: who it is, which version,
// and every file with its digest and mode. manifest.json.sig beside it is
// the Ed25519 signature of its bytes.
struct UpdateManifest {
    struct File {
        QString sha256; // lower-case hex
        int mode = 0;   // permission bits, e.g. 0755
        bool operator==(const File&) const = default;
    };
    QString identifier;
    QString version;
    QMap<QString, File> files; // relative paths
    bool operator==(const UpdateManifest&) const = default;

    static constexpr auto fileName = "manifest.json";
    static constexpr auto signatureName = "manifest.json.sig";
    static constexpr auto expectedIdentifier = "com.orbiquellanta.tarvio";

    static std::optional<UpdateManifest> parse(const QByteArray& bytes);
    QByteArray toJson() const;
    // Every file listed and matching, nothing unlisted, no links.
    bool matches(const QString& folder) const;
    // Describes `folder` as it is (release tooling and tests).
    static UpdateManifest describe(const QString& folder, const QString& version);
};

// The whole check of a staged or installed tree: the manifest's signature
// by `publicKey`, the identifier, the version when one is expected, and
// every file. Nothing when it passes.
std::optional<UpdateFailure> verifyUpdateFolder(const QString& folder, const QByteArray& publicKey,
                                                const SignatureVerifier& verifier,
                                                const std::optional<QString>& version = std::nullopt);

} // namespace tarvio

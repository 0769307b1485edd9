#pragma once

#include "platform/signatureverifier.h"

#include <QByteArray>
#include <QString>
#include <optional>

namespace tarvio {

// The release key as it is stored: base64 of the 32 raw bytes, or a PEM
// or base64 SubjectPublicKeyInfo of an Ed25519 key. Nothing for anything else.
std::optional<QByteArray> decodePublicKey(const QByteArray& text);
// A detached signature file: the 64 raw bytes, or their base64 text.
std::optional<QByteArray> decodeSignature(const QByteArray& bytes);

// The file's bytes signed by the key; the file is mapped, not copied.
bool verifyFileSignature(const SignatureVerifier& verifier, const QString& path, const QByteArray& signature,
                         const QByteArray& publicKey);

} // namespace tarvio

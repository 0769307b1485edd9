#pragma once

#include <QByteArray>
#include <QByteArrayView>

namespace tarvio {

// Checks detached Ed25519 signatures.
class SignatureVerifier {
public:
    virtual ~SignatureVerifier() = default;
    // `publicKey` is the 32-byte raw key, `signature` the 64-byte raw
    // signature; anything else is no match.
    virtual bool verify(QByteArrayView message, const QByteArray& signature, const QByteArray& publicKey) const = 0;
};

} // namespace tarvio

#pragma once

#include "platform/signatureverifier.h"

#include <QCryptographicHash>

namespace tarvio {

// A stand-in for tests without real keys: the "signature" of a message is
// the SHA-512 of key and message, so a wrong key or a changed byte fails.
class FakeSignatureVerifier final : public SignatureVerifier {
public:
    static QByteArray sign(QByteArrayView message, const QByteArray& publicKey)
    {
        QCryptographicHash hash(QCryptographicHash::Sha512);
        hash.addData(publicKey);
        hash.addData(message);
        return hash.result();
    }
    bool verify(QByteArrayView message, const QByteArray& signature, const QByteArray& publicKey) const override
    {
        return publicKey.size() == 32 && signature == sign(message, publicKey);
    }
};

} // namespace tarvio

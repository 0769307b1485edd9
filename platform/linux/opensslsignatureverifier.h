#pragma once

#include "platform/signatureverifier.h"

namespace tarvio {

// Ed25519 through OpenSSL 3.
class OpenSslSignatureVerifier final : public SignatureVerifier {
public:
    bool verify(QByteArrayView message, const QByteArray& signature, const QByteArray& publicKey) const override;
};

} // namespace tarvio

// Release keys and detached signatures as stored, then a real Ed25519 check.
#include "platform/linux/opensslsignatureverifier.h"
#include "update/signaturefiles.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace tarvio;
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const auto key = decodePublicKey(bytes);
    if (key && key->size() != 32)
        std::abort();
    const auto signature = decodeSignature(bytes);
    if (signature && signature->size() != 64)
        std::abort();
    OpenSslSignatureVerifier verifier;
    (void)verifier.verify(bytes, signature.value_or(bytes.left(64)), key.value_or(bytes.left(32)));
    return 0;
}

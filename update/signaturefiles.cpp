#include "update/signaturefiles.h"

#include <QFile>

namespace tarvio {
namespace {

// DER of SubjectPublicKeyInfo { id-Ed25519 } up to the key's 32 bytes.
const QByteArray spkiPrefix = QByteArray::fromHex("302a300506032b6570032100");

std::optional<QByteArray> strictBase64(const QByteArray& text)
{
    auto result = QByteArray::fromBase64Encoding(text, QByteArray::AbortOnBase64DecodingErrors);
    if (!result)
        return std::nullopt;
    return *result;
}

} // namespace

std::optional<QByteArray> decodePublicKey(const QByteArray& text)
{
    QByteArray body = text.trimmed();
    static const QByteArray begin = "-----BEGIN PUBLIC KEY-----";
    static const QByteArray end = "-----END PUBLIC KEY-----";
    if (body.startsWith(begin)) {
        const qsizetype stop = body.indexOf(end);
        if (stop < 0 || body.mid(stop + end.size()).trimmed().size() != 0)
            return std::nullopt;
        body = body.mid(begin.size(), stop - begin.size());
        body.replace('\n', QByteArray()).replace('\r', QByteArray());
        body = body.trimmed();
    }
    const auto raw = strictBase64(body);
    if (!raw)
        return std::nullopt;
    if (raw->size() == 32)
        return *raw;
    if (raw->size() == spkiPrefix.size() + 32 && raw->startsWith(spkiPrefix))
        return raw->mid(spkiPrefix.size());
    return std::nullopt;
}

std::optional<QByteArray> decodeSignature(const QByteArray& bytes)
{
    if (bytes.size() == 64)
        return bytes;
    if (bytes.size() > 200)
        return std::nullopt;
    const auto raw = strictBase64(bytes.trimmed());
    if (!raw || raw->size() != 64)
        return std::nullopt;
    return *raw;
}

bool verifyFileSignature(const SignatureVerifier& verifier, const QString& path, const QByteArray& signature,
                         const QByteArray& publicKey)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const qint64 size = file.size();
    if (size == 0)
        return verifier.verify(QByteArrayView(), signature, publicKey);
    uchar* data = file.map(0, size);
    if (!data) {
        const QByteArray all = file.readAll();
        return verifier.verify(all, signature, publicKey);
    }
    const bool ok = verifier.verify(QByteArrayView(reinterpret_cast<const char*>(data), size), signature, publicKey);
    file.unmap(data);
    return ok;
}

} // namespace tarvio

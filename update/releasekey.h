#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

namespace tarvio {

class Defaults;

// The key release archives are signed with: the setting
// "tarvio.updatePublicKey" when present, else the file installed with the
// program, share/tarvio/release-key.pub beside its bin/ folder. No key is
// built into the code. Nothing when neither reads as an Ed25519 key.
inline constexpr auto updatePublicKeyKey = "tarvio.updatePublicKey";
std::optional<QByteArray> releasePublicKey(const Defaults& defaults, const QString& programFolder);

} // namespace tarvio

#pragma once

#include "update/releasefeed.h"

#include <QByteArray>
#include <QString>
#include <optional>
#include <variant>

namespace tarvio {

class ArchiveExtractor;
class SignatureVerifier;

// Turns a digest-checked release archive into a verified copy beside the
// install folder, then hands over to a detached swap script that waits for
// this process to end, checks the copy once more with the installed
// program, swaps it in keeping a backup, rolls back on failure and starts
// the program again. Nothing unverified is ever run or swapped in.
class VerifiedUpdateInstaller {
public:
    struct Tools {
        const SignatureVerifier* verifier = nullptr;
        const ArchiveExtractor* extractor = nullptr;
        QByteArray publicKey;    // raw Ed25519 key; empty fails every check
        QString stagingParent;   // the cache folder; a private folder below it holds the unpacked tree
        QString runtimeFolder;   // $XDG_RUNTIME_DIR: the script's private folder
        qint64 pid = 0;          // the process the script waits for
        QString bash = QStringLiteral("/bin/bash");
    };
    static constexpr auto topFolder = "Quorvena";

    // The staged copy's path, or the failure's message.
    static std::variant<QString, QString> prepare(const Tools& tools, const QString& archive, const TarvioRelease& release,
                                                  const QString& installFolder);
    // Writes and starts the swap script; a message when it cannot.
    static std::optional<QString> finish(const Tools& tools, const QString& stage, const QString& installFolder);
    static void discard(const QString& stage);
    // The swap script: arguments old, stage, pid, backup, its own folder.
    static QByteArray swapScript();
};

} // namespace tarvio

#pragma once

// Stand-ins for the clipboard image store and text recognition, for the
// tests of the model's features. They keep state like the real ones.
#include "features/clipboard/clipboardimages.h"
#include "platform/fake/fakereplies.h"

#include <QCryptographicHash>
#include <map>

namespace tarvio::test {

class FakeClipboardImageStore final : public ClipboardImageStore {
public:
    void prepare(const QByteArray& bytes, const QString& type, const QString& title,
                 std::function<void(std::optional<ClipboardImageAsset>)> done) override
    {
        replies.deliver([=, this] {
            if (bytes.isEmpty() || refuse)
                return done(std::nullopt);
            ClipboardImageAsset asset{QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex()),
                                      type, title, 10, 10};
            files[asset.key] = bytes;
            inFlight[asset.key] += 1;
            done(asset);
        });
    }
    void data(const ClipboardImageAsset& asset, bool, std::function<void(std::optional<QByteArray>)> done) override
    {
        replies.deliver([=, this] {
            const auto it = files.find(asset.key);
            done(it == files.end() ? std::nullopt : std::optional<QByteArray>(it->second));
        });
    }
    void remove(const QList<ClipboardImageAsset>& assets) override
    {
        for (const auto& a : assets)
            if (!inFlight.count(a.key))
                files.erase(a.key);
    }
    void finishPreparation(const ClipboardImageAsset& asset, const QSet<QString>& retained,
                           std::function<void()> done) override
    {
        ++finished;
        if (--inFlight[asset.key] <= 0)
            inFlight.erase(asset.key);
        if (!retained.contains(asset.key))
            remove({asset});
        if (done)
            done();
    }
    bool hasFile(const QByteArray& bytes) const
    {
        return files.count(QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex()));
    }

    std::map<QString, QByteArray> files;
    std::map<QString, int> inFlight;
    int finished = 0;
    bool refuse = false;
    FakeReplies replies;
};

class FakeClipboardOCR final : public ClipboardOCR {
public:
    void recognize(const QByteArray&, std::function<void(std::optional<QString>)> done) override
    {
        ++calls;
        replies.deliver([this, done] { done(text); });
    }
    std::optional<QString> text = QStringLiteral("recognised");
    int calls = 0;
    FakeReplies replies;
};

} // namespace tarvio::test

#pragma once

#include "features/clipboard/clipboardimages.h"

#include <QObject>
#include <QSize>
#include <QThreadPool>
#include <map>
#include <memory>

namespace tarvio {

// The image store on disk: a private folder (0700, created on the first
// write) with private files (0600), written atomically. Work runs one call
// at a time on its own thread; answers come back on the owner's thread.
class FileClipboardImageStore final : public ClipboardImageStore {
public:
    // How work is run: `work` off the main thread, one at a time; `post`
    // back on the main thread. The default uses a one-thread pool.
    struct Executor {
        std::function<void(std::function<void()> work)> run;
        std::function<void(std::function<void()> result)> post;
    };
    static constexpr qint64 maximumBytes = 20'000'000;
    static constexpr qint64 maximumPixels = 100'000'000;
    static constexpr int thumbnailSize = 76;
    // Enough for one decoded image at the pixel cap, four bytes a pixel.
    static constexpr int allocationLimitMB = 400;

    explicit FileClipboardImageStore(QString folder);
    FileClipboardImageStore(QString folder, Executor executor);
    ~FileClipboardImageStore() override;

    void prepare(const QByteArray& bytes, const QString& type, const QString& title,
                 std::function<void(std::optional<ClipboardImageAsset>)> done) override;
    void data(const ClipboardImageAsset& asset, bool thumbnail,
              std::function<void(std::optional<QByteArray>)> done) override;
    void remove(const QList<ClipboardImageAsset>& assets) override;
    void finishPreparation(const ClipboardImageAsset& asset, const QSet<QString>& retainedKeys,
                           std::function<void()> done = {}) override;

    QString folder() const { return m_folder; }
    // Answers how many preparations of the key are open (for tests).
    void openPreparations(const QString& key, std::function<void(int)> done);
    // 64 lower-case hexadecimal digits.
    static bool validKey(const QString& key);
    static QString fileName(const QString& key, const QString& type); // empty for another type

private:
    struct Shared; // touched only by the worker
    struct Prepared {
        QString key;
        QSize size;
    };
    static std::optional<QString> pathFor(const QString& folder, const QString& key, const QString& suffix);
    static std::optional<Prepared> prepareFiles(const QString& folder, const QByteArray& bytes, const QString& type);
    void removeFiles(const ClipboardImageAsset& asset);

    QString m_folder;
    Executor m_executor;
    std::unique_ptr<QThreadPool> m_pool;
    std::unique_ptr<QObject> m_context;
    std::shared_ptr<Shared> m_shared;
};

// Recognition that is not there: every answer is "no text".
class UnavailableClipboardOCR final : public ClipboardOCR {
public:
    void recognize(const QByteArray&, std::function<void(std::optional<QString>)> done) override { done(std::nullopt); }
};

} // namespace tarvio

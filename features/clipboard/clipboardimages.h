#pragma once

#include "model/contentrecords.h"

#include <QByteArray>
#include <QList>
#include <QSet>
#include <QString>
#include <functional>
#include <optional>

namespace tarvio {

// Files of image clips: the bytes as "<key>.png" or "<key>.tiff" and a
// thumbnail "<key>-thumbnail.png". Works one call at a time off the main
// thread; every answer comes back on the main thread.
class ClipboardImageStore {
public:
    virtual ~ClipboardImageStore() = default;
    // nullopt for empty, oversized, unreadable or too-large images and for
    // other types than PNG and TIFF. A prepared key stays "in flight" until
    // finishPreparation.
    virtual void prepare(const QByteArray& bytes, const QString& type, const QString& title,
                         std::function<void(std::optional<ClipboardImageAsset>)> done) = 0;
    virtual void data(const ClipboardImageAsset& asset, bool thumbnail,
                      std::function<void(std::optional<QByteArray>)> done) = 0;
    // Keys in flight are kept; failures are ignored.
    virtual void remove(const QList<ClipboardImageAsset>& assets) = 0;
    // Ends one preparation; the files go unless `retainedKeys` holds the key.
    virtual void finishPreparation(const ClipboardImageAsset& asset, const QSet<QString>& retainedKeys,
                                   std::function<void()> done = {}) = 0;
};

// Text recognition of copied images.
class ClipboardOCR {
public:
    virtual ~ClipboardOCR() = default;
    // The recognised lines joined by line feeds; nullopt when there is no
    // text or the bytes are no image. Answers on the main thread.
    virtual void recognize(const QByteArray& imageBytes, std::function<void(std::optional<QString>)> done) = 0;
};

} // namespace tarvio

#pragma once

#include <QQuickAsyncImageProvider>

namespace tarvio {

class ClipboardPreviewCache;

// "image://clipboardpreview/thumbnail/<png|tiff>/<key>" and
// "image://clipboardpreview/icon/<desktop id>": the rows' pictures, served
// from the preview cache on the main thread.
class ClipboardPreviewProvider final : public QQuickAsyncImageProvider {
public:
    explicit ClipboardPreviewProvider(ClipboardPreviewCache& cache) : m_cache(cache) {}
    QQuickImageResponse* requestImageResponse(const QString& id, const QSize& requestedSize) override;
    static constexpr const char* name = "clipboardpreview";

private:
    ClipboardPreviewCache& m_cache;
};

} // namespace tarvio

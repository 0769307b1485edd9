#pragma once

#include "features/clipboard/clipboardimages.h"

#include <QList>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>

class QThreadPool;
class QObject;

namespace tarvio {

// One recognised line: its text and its box in normalised image
// coordinates (0 to 1, origin at the lower left, y up).
struct ClipboardTextLine {
    QString text;
    QRectF box;
    bool operator==(const ClipboardTextLine&) const = default;
};

struct ClipboardTextLines {
    static constexpr qsizetype maximumInputBytes = 20'000'000;
    static constexpr qsizetype maximumCharacters = 100'000;
    // Top line first; boxes whose vertical centres lie within 0.025 of each
    // other count as one line, read left to right. Stable.
    static void sortIntoReadingOrder(QList<ClipboardTextLine>& lines);
    // The lines joined by line feeds and trimmed, cut to 100,000 characters
    // as the user sees them; nullopt when nothing is left.
    static std::optional<QString> joined(const QList<ClipboardTextLine>& lines);
};

// Text recognition by libtesseract (LSTM, automatic page segmentation,
// dictionary on) with English plus the installed data of the interface
// language. Runs on a low-priority pool; answers on the main thread.
class TesseractClipboardOCR final : public ClipboardOCR {
public:
    // `interfaceLanguage` gives the resolved interface language ("de").
    explicit TesseractClipboardOCR(std::function<QString()> interfaceLanguage, QString dataPath = {});
    ~TesseractClipboardOCR() override;

    void recognize(const QByteArray& imageBytes, std::function<void(std::optional<QString>)> done) override;

    // The work itself, on the calling thread.
    static std::optional<QString> recognizeNow(const QByteArray& imageBytes, const QString& languages,
                                               const QString& dataPath = {});
    // "eng", plus the interface language's data when it is installed.
    static QString languagesFor(const QString& interfaceLanguage, const QStringList& installed);
    static QStringList installedLanguages(const QString& dataPath = {});
    static constexpr double maximumMegapixels = 40.0;

private:
    std::function<QString()> m_language;
    QString m_dataPath;
    std::unique_ptr<QThreadPool> m_pool;
    std::unique_ptr<QObject> m_context;
};

} // namespace tarvio

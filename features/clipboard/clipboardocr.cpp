#include "features/clipboard/clipboardocr.h"

#include <QBuffer>
#include <QImage>
#include <QImageReader>
#include <QPointer>
#include <QThread>
#include <QThreadPool>

#include <tesseract/baseapi.h>
#include <tesseract/resultiterator.h>
#include <unicode/brkiter.h>
#include <unicode/unistr.h>

#include <algorithm>
#include <cmath>
#include <map>

namespace tarvio {

namespace {

bool isWhiteSpace(QChar c) { return c.isSpace() || c == QChar(0x2028) || c == QChar(0x2029) || c == QChar(0x85); }

QString trimmedAll(const QString& s)
{
    qsizetype from = 0, to = s.size();
    while (from < to && isWhiteSpace(s.at(from)))
        ++from;
    while (to > from && isWhiteSpace(s.at(to - 1)))
        --to;
    return s.mid(from, to - from);
}

// The first `n` user-perceived characters.
QString leftGraphemes(const QString& text, qsizetype n)
{
    if (text.size() <= n)
        return text;
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::BreakIterator> it(icu::BreakIterator::createCharacterInstance(icu::Locale::getRoot(), status));
    if (U_FAILURE(status))
        return text.left(n);
    const icu::UnicodeString s(reinterpret_cast<const UChar*>(text.utf16()), int32_t(text.size()));
    it->setText(s);
    int32_t end = 0;
    for (qsizetype i = 0; i < n; ++i) {
        const int32_t p = it->next();
        if (p == icu::BreakIterator::DONE)
            return text;
        end = p;
    }
    return text.left(end);
}

// Interface language -> tesseract's data name.
const std::map<QString, QString>& tesseractNames()
{
    static const std::map<QString, QString> names{
        {QStringLiteral("ru"), QStringLiteral("rus")},     {QStringLiteral("de"), QStringLiteral("deu")},
        {QStringLiteral("fr"), QStringLiteral("fra")},     {QStringLiteral("es"), QStringLiteral("spa")},
        {QStringLiteral("pt-BR"), QStringLiteral("por")},  {QStringLiteral("it"), QStringLiteral("ita")},
        {QStringLiteral("tr"), QStringLiteral("tur")},     {QStringLiteral("uk"), QStringLiteral("ukr")},
        {QStringLiteral("ja"), QStringLiteral("jpn")},     {QStringLiteral("ko"), QStringLiteral("kor")},
        {QStringLiteral("zh-Hans"), QStringLiteral("chi_sim")}, {QStringLiteral("nl"), QStringLiteral("nld")},
        {QStringLiteral("pl"), QStringLiteral("pol")},     {QStringLiteral("id"), QStringLiteral("ind")},
        {QStringLiteral("vi"), QStringLiteral("vie")},     {QStringLiteral("ar"), QStringLiteral("ara")},
        {QStringLiteral("hi"), QStringLiteral("hin")},     {QStringLiteral("sv"), QStringLiteral("swe")},
        {QStringLiteral("th"), QStringLiteral("tha")},
    };
    return names;
}

QImage decodeForRecognition(const QByteArray& bytes)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    reader.setAllocationLimit(400);
    reader.setAutoTransform(true);
    const QSize size = reader.size();
    if (!size.isValid() || size.isEmpty())
        return {};
    const double pixels = double(size.width()) * size.height();
    const double cap = TesseractClipboardOCR::maximumMegapixels * 1e6;
    if (pixels > cap) {
        const double f = std::sqrt(cap / pixels);
        reader.setScaledSize(QSize(std::max(1, int(size.width() * f)), std::max(1, int(size.height() * f))));
    }
    QImage image = reader.read();
    if (image.isNull())
        return {};
    return image.convertToFormat(QImage::Format_Grayscale8);
}

} // namespace

void ClipboardTextLines::sortIntoReadingOrder(QList<ClipboardTextLine>& lines)
{
    std::stable_sort(lines.begin(), lines.end(), [](const ClipboardTextLine& a, const ClipboardTextLine& b) {
        const double ca = a.box.center().y(), cb = b.box.center().y();
        if (std::abs(ca - cb) > 0.025)
            return ca > cb;
        return a.box.left() < b.box.left();
    });
}

std::optional<QString> ClipboardTextLines::joined(const QList<ClipboardTextLine>& lines)
{
    QStringList parts;
    for (const auto& line : lines)
        parts << line.text;
    const QString text = trimmedAll(parts.join(QLatin1Char('\n')));
    if (text.isEmpty())
        return std::nullopt;
    return leftGraphemes(text, maximumCharacters);
}

QStringList TesseractClipboardOCR::installedLanguages(const QString& dataPath)
{
    tesseract::TessBaseAPI api;
    if (api.Init(dataPath.isEmpty() ? nullptr : dataPath.toLocal8Bit().constData(), "eng",
                 tesseract::OEM_LSTM_ONLY) != 0)
        return {};
    std::vector<std::string> langs;
    api.GetAvailableLanguagesAsVector(&langs);
    QStringList out;
    for (const auto& l : langs)
        out << QString::fromStdString(l);
    return out;
}

QString TesseractClipboardOCR::languagesFor(const QString& interfaceLanguage, const QStringList& installed)
{
    const auto it = tesseractNames().find(interfaceLanguage);
    if (it != tesseractNames().end() && installed.contains(it->second))
        return QStringLiteral("eng+") + it->second;
    return QStringLiteral("eng");
}

std::optional<QString> TesseractClipboardOCR::recognizeNow(const QByteArray& bytes, const QString& languages,
                                                           const QString& dataPath)
{
    if (bytes.isEmpty() || bytes.size() > ClipboardTextLines::maximumInputBytes)
        return std::nullopt;
    const QImage image = decodeForRecognition(bytes);
    if (image.isNull())
        return std::nullopt;

    // One engine per worker thread and language set: loading the models
    // costs more than a small picture's recognition.
    thread_local std::unique_ptr<tesseract::TessBaseAPI> api;
    thread_local QString loaded;
    if (!api || loaded != languages) {
        api = std::make_unique<tesseract::TessBaseAPI>();
        if (api->Init(dataPath.isEmpty() ? nullptr : dataPath.toLocal8Bit().constData(),
                      languages.toLatin1().constData(), tesseract::OEM_LSTM_ONLY) != 0) {
            api.reset();
            return std::nullopt;
        }
        loaded = languages;
        api->SetPageSegMode(tesseract::PSM_AUTO);
    }
    api->SetImage(image.constBits(), image.width(), image.height(), 1, int(image.bytesPerLine()));
    api->SetSourceResolution(96);
    if (api->Recognize(nullptr) != 0) {
        api->Clear();
        return std::nullopt;
    }
    QList<ClipboardTextLine> lines;
    std::unique_ptr<tesseract::ResultIterator> it(api->GetIterator());
    const double w = image.width(), h = image.height();
    if (it) {
        do {
            std::unique_ptr<char[]> utf8(it->GetUTF8Text(tesseract::RIL_TEXTLINE));
            int left = 0, top = 0, right = 0, bottom = 0;
            if (!utf8 || !it->BoundingBox(tesseract::RIL_TEXTLINE, &left, &top, &right, &bottom))
                continue;
            QString text = QString::fromUtf8(utf8.get());
            while (text.endsWith(QLatin1Char('\n')))
                text.chop(1);
            lines.append({text, QRectF(left / w, 1.0 - bottom / h, (right - left) / w, (bottom - top) / h)});
        } while (it->Next(tesseract::RIL_TEXTLINE));
    }
    api->Clear();
    ClipboardTextLines::sortIntoReadingOrder(lines);
    return ClipboardTextLines::joined(lines);
}

TesseractClipboardOCR::TesseractClipboardOCR(std::function<QString()> interfaceLanguage, QString dataPath)
    : m_language(std::move(interfaceLanguage)), m_dataPath(std::move(dataPath)),
      m_pool(std::make_unique<QThreadPool>()), m_context(std::make_unique<QObject>())
{
    m_pool->setMaxThreadCount(std::max(1, QThread::idealThreadCount() / 2));
    m_pool->setThreadPriority(QThread::LowPriority);
}

TesseractClipboardOCR::~TesseractClipboardOCR()
{
    m_context.reset();
    m_pool->waitForDone();
}

void TesseractClipboardOCR::recognize(const QByteArray& bytes, std::function<void(std::optional<QString>)> done)
{
    if (bytes.isEmpty() || bytes.size() > ClipboardTextLines::maximumInputBytes)
        return done(std::nullopt);
    const QString language = m_language ? m_language() : QString();
    QPointer<QObject> context = m_context.get();
    const QString dataPath = m_dataPath;
    m_pool->start([bytes, language, dataPath, context, done] {
        // Looked up once, off the main thread: it loads a model.
        static const QStringList installed = installedLanguages(dataPath);
        const auto text = recognizeNow(bytes, languagesFor(language, installed), dataPath);
        if (context)
            QMetaObject::invokeMethod(context, [done, text] { done(text); }, Qt::QueuedConnection);
    });
}

} // namespace tarvio

#include "features/clipboard/clipboardocr.h"
#include "features/clipboard/ocrengine.h"
#include "platform/buildfolder.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QPointer>
#include <QThread>
#include <QThreadPool>

#include <dlfcn.h>
#include <unicode/brkiter.h>
#include <unicode/unistr.h>

#include <algorithm>
#include <cmath>
#include <map>

namespace tarvio {

namespace {

bool isOcrWhiteSpace(QChar c) { return c.isSpace() || c == QChar(0x2028) || c == QChar(0x2029) || c == QChar(0x85); }

QString trimmedAll(const QString& s)
{
    qsizetype from = 0, to = s.size();
    while (from < to && isOcrWhiteSpace(s.at(from)))
        ++from;
    while (to > from && isOcrWhiteSpace(s.at(to - 1)))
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

struct OcrModule {
    TarvioOcrRecognize recognize = nullptr;
    TarvioOcrLanguages languages = nullptr;
};

QString folderOfThisCode()
{
    Dl_info info{};
    if (::dladdr(reinterpret_cast<const void*>(&folderOfThisCode), &info) == 0 || !info.dli_fname)
        return {};
    return QFileInfo(QString::fromLocal8Bit(info.dli_fname)).absolutePath();
}

// Loaded the first time a picture is read, and kept for the process.
const OcrModule& ocrModule()
{
    static const OcrModule module = [] {
        // Beside the code that asks (the GUI module, built or installed); the
        // build's own tests and benches find it in the build's app folder.
        const QString here = folderOfThisCode();
        QStringList candidates;
        if (!here.isEmpty())
            candidates << here + QStringLiteral("/tarvio-ocr.so");
        const QString build = QString::fromUtf8(buildFolder());
        if (!here.isEmpty() && here.startsWith(build + QLatin1Char('/')))
            candidates << build + QStringLiteral("/app/tarvio-ocr.so");
        for (const QString& path : candidates) {
            void* handle = ::dlopen(QFile::encodeName(path).constData(), RTLD_NOW | RTLD_LOCAL);
            if (!handle)
                continue;
            OcrModule m{reinterpret_cast<TarvioOcrRecognize>(::dlsym(handle, "tarvio_ocr_recognize")),
                        reinterpret_cast<TarvioOcrLanguages>(::dlsym(handle, "tarvio_ocr_languages"))};
            if (m.recognize && m.languages)
                return m;
        }
        qWarning("clipboard: the text recogniser (tarvio-ocr.so) cannot be loaded");
        return OcrModule{};
    }();
    return module;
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
    const OcrModule& engine = ocrModule();
    QStringList out;
    if (!engine.languages)
        return out;
    const auto add = [](void* context, const char* name) {
        static_cast<QStringList*>(context)->append(QString::fromUtf8(name));
    };
    if (engine.languages(dataPath.toLocal8Bit().constData(), add, &out) != 0)
        return {};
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

    const OcrModule& engine = ocrModule();
    if (!engine.recognize)
        return std::nullopt;
    struct Found {
        QList<ClipboardTextLine> lines;
        double w, h;
    } found{{}, double(image.width()), double(image.height())};
    const auto line = [](void* context, const char* utf8, int left, int top, int right, int bottom) {
        auto* f = static_cast<Found*>(context);
        QString text = QString::fromUtf8(utf8);
        while (text.endsWith(QLatin1Char('\n')))
            text.chop(1);
        f->lines.append({text, QRectF(left / f->w, 1.0 - bottom / f->h, (right - left) / f->w, (bottom - top) / f->h)});
    };
    if (engine.recognize(image.constBits(), image.width(), image.height(), int(image.bytesPerLine()),
                         languages.toLatin1().constData(), dataPath.toLocal8Bit().constData(), line, &found) != 0)
        return std::nullopt;
    QList<ClipboardTextLine>& lines = found.lines;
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

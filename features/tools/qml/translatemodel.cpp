#include "features/tools/qml/translatemodel.h"

#include "features/tools/graphemes.h"
#include "features/tools/translateworkbench.h"
#include "model/localizer.h"
#include "model/tarviosettings.h"
#include "platform/pasteboard.h"

#include <QLocale>
#include <QPointer>

#include <unicode/locid.h>
#include <unicode/unistr.h>

namespace tarvio {

namespace {
constexpr qsizetype counterFrom = 4500;

QString fromIcu(const icu::UnicodeString& u) { return QString(reinterpret_cast<const QChar*>(u.getBuffer()), u.length()); }
} // namespace

TranslateModel::TranslateModel(IslandContext& island, TranslateWorkbench& workbench, Pasteboard* pasteboard,
                               std::function<void(const QString&)> copyText, QObject* parent)
    : QObject(parent), m_island(island), m_workbench(workbench), m_pasteboard(pasteboard),
      m_copyText(std::move(copyText))
{
    connect(&workbench, &TranslateWorkbench::changed, this, &TranslateModel::changed);
    m_settingsWatch = island.watchSettings([this](const TarvioSettings&) { Q_EMIT changed(); });
}

QString TranslateModel::localized(const char* english) const
{
    return Localizer::translate(QString::fromUtf8(english), m_island.settings().language);
}

QString TranslateModel::input() const { return m_workbench.input(); }

void TranslateModel::setInput(const QString& text)
{
    if (text == m_workbench.input())
        return;
    m_workbench.setInput(text);
    m_workbench.schedule(false);
}

QString TranslateModel::resultText() const
{
    if (!m_workbench.output().isEmpty())
        return m_workbench.output();
    if (const auto& e = m_workbench.error())
        return Localizer::translate(*e, m_island.settings().language);
    return localized("Translation appears here");
}

bool TranslateModel::hasOutput() const { return !m_workbench.output().isEmpty(); }
bool TranslateModel::isTranslating() const { return m_workbench.isTranslating(); }
bool TranslateModel::canSwap() const { return m_workbench.canSwap(); }

QString TranslateModel::counter() const
{
    const qsizetype n = graphemeCount(m_workbench.input());
    if (n <= counterFrom)
        return {};
    return QLocale(QLocale::English).toString(n) + QStringLiteral(" / 5,000");
}

QString TranslateModel::languageName(const QString& id) const
{
    const QString interface = Localizer::resolvedLanguage(m_island.settings().language);
    const icu::Locale display(interface.toUtf8().constData());
    const QString identifier = QString(id).replace(QLatin1Char('-'), QLatin1Char('_'));
    const icu::Locale language(identifier.toUtf8().constData());
    icu::UnicodeString name;
    language.getDisplayName(display, name);
    QString out = fromIcu(name);
    if (out.isEmpty() || out == identifier || out == id)
        out = TranslationLanguage::nameOf(id);
    icu::UnicodeString title(reinterpret_cast<const UChar*>(out.utf16()), int32_t(out.size()));
    title.toTitle(nullptr, icu::Locale(QLocale::system().name().toUtf8().constData()));
    return fromIcu(title);
}

QString TranslateModel::sourceLabel() const
{
    if (m_workbench.preferences().source == QLatin1String("auto")) {
        if (const auto& d = m_workbench.detectedLanguage())
            return localized("Detected") + QStringLiteral(": ") + languageName(*d);
        return localized("Detect language");
    }
    return languageName(m_workbench.preferences().source);
}

QString TranslateModel::targetLabel() const { return languageName(m_workbench.preferences().target); }

QVariantList TranslateModel::menu(bool source) const
{
    const QString current = source ? m_workbench.preferences().source : m_workbench.preferences().target;
    const auto entry = [&](const QString& id, const QString& name, bool divider) {
        return QVariantMap{{QStringLiteral("id"), id},
                           {QStringLiteral("name"), name},
                           {QStringLiteral("selected"), id == current},
                           {QStringLiteral("divider"), divider}};
    };
    QVariantList out;
    if (source)
        out << entry(QStringLiteral("auto"), localized("Detect language"), true);
    if (TranslationLanguage::contains(current))
        out << entry(current, languageName(current), true);
    for (const auto& l : TranslationLanguage::all())
        if (l.id != current)
            out << entry(l.id, languageName(l.id), false);
    return out;
}

QVariantList TranslateModel::sourceMenu() const { return menu(true); }
QVariantList TranslateModel::targetMenu() const { return menu(false); }

QVariantMap TranslateModel::texts() const
{
    return {{QStringLiteral("placeholder"), localized("Type or paste text…")},
            {QStringLiteral("editorLabel"), localized("Text to translate")},
            {QStringLiteral("paste"), localized("Paste")},
            {QStringLiteral("clear"), localized("Clear")},
            {QStringLiteral("copy"), localized("Copy")},
            {QStringLiteral("translate"), localized("Translate")},
            {QStringLiteral("swap"), localized("Swap languages")},
            {QStringLiteral("translating"), localized("Translating…")},
            {QStringLiteral("sourceMenu"), localized("Source language") + QStringLiteral(": ") + sourceLabel()},
            {QStringLiteral("targetMenu"), localized("Target language") + QStringLiteral(": ") + targetLabel()},
            {QStringLiteral("note"), localized("Text you enter is translated with Google Translate.")}};
}

void TranslateModel::shown()
{
    if (!m_workbench.input().isEmpty() && m_workbench.output().isEmpty() && !m_workbench.error())
        m_workbench.schedule(true);
}

void TranslateModel::hidden() { m_workbench.cancel(); }
void TranslateModel::translateNow() { m_workbench.schedule(true); }
void TranslateModel::swap() { m_workbench.swap(); }
void TranslateModel::clear() { m_workbench.clear(); }

void TranslateModel::copy()
{
    if (!m_workbench.output().isEmpty() && m_copyText)
        m_copyText(m_workbench.output());
}

void TranslateModel::paste()
{
    if (!m_pasteboard)
        return;
    QPointer<TranslateModel> self(this);
    m_pasteboard->read({PasteboardType::plainText}, [self](std::optional<PasteboardContents> contents) {
        if (!self || !contents || !contents->data.contains(PasteboardType::plainText))
            return;
        self->m_workbench.setInput(QString::fromUtf8(contents->data.value(PasteboardType::plainText)));
        self->m_workbench.schedule(false);
    });
}

void TranslateModel::chooseSource(const QString& id)
{
    m_workbench.restore({id, m_workbench.preferences().target});
}

void TranslateModel::chooseTarget(const QString& id)
{
    m_workbench.restore({m_workbench.preferences().source, id});
}

} // namespace tarvio

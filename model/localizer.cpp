#include "model/localizer.h"

#include <QCoreApplication>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>

namespace tarvio {

namespace {

struct LoadedTable {
    TranslationTable table;
    QString source;
};

QStringList candidateLocations()
{
    QStringList paths;
#if !defined(NDEBUG) && !defined(QT_NO_DEBUG)
    // Debug builds only: lets a translator try an edited table without a
    // rebuild. Release builds never read a table the process was pointed at.
    // (The project's release flags drop NDEBUG; Qt's QT_NO_DEBUG remains.)
    const QString override = qEnvironmentVariable("TARVIO_LOCALIZATIONS");
    if (!override.isEmpty())
        paths << override;
#endif
    paths << QStringLiteral(":/tarvio/Localizations.json");
    if (QCoreApplication::instance()) {
        paths << QCoreApplication::applicationDirPath() + QStringLiteral("/../share/tarvio/Localizations.json");
    }
    return paths;
}

LoadedTable loadTable()
{
    for (const QString& path : candidateLocations()) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            continue;
        // A malformed table stays empty (every text English) rather than
        // falling through to another copy.
        return {Localizer::parseTable(file.readAll()), path};
    }
    return {};
}

const LoadedTable& loaded()
{
    static const LoadedTable table = loadTable();
    return table;
}

} // namespace

const TranslationTable& Localizer::translations()
{
    return loaded().table;
}

QString Localizer::tableSource()
{
    return loaded().source;
}

const QList<Localizer::Language>& Localizer::languages()
{
    static const QList<Language> list = {
        {QStringLiteral("en"), QStringLiteral("English")},
        {QStringLiteral("ru"), QStringLiteral("Русский")},
        {QStringLiteral("de"), QStringLiteral("Deutsch")},
        {QStringLiteral("fr"), QStringLiteral("Français")},
        {QStringLiteral("es"), QStringLiteral("Español")},
        {QStringLiteral("pt-BR"), QStringLiteral("Português")},
        {QStringLiteral("it"), QStringLiteral("Italiano")},
        {QStringLiteral("tr"), QStringLiteral("Türkçe")},
        {QStringLiteral("uk"), QStringLiteral("Українська")},
        {QStringLiteral("ja"), QStringLiteral("日本語")},
        {QStringLiteral("ko"), QStringLiteral("한국어")},
        {QStringLiteral("zh-Hans"), QStringLiteral("简体中文")},
        {QStringLiteral("nl"), QStringLiteral("Nederlands")},
        {QStringLiteral("pl"), QStringLiteral("Polski")},
        {QStringLiteral("id"), QStringLiteral("Bahasa Indonesia")},
        {QStringLiteral("vi"), QStringLiteral("Tiếng Việt")},
        {QStringLiteral("ar"), QStringLiteral("العربية")},
        {QStringLiteral("hi"), QStringLiteral("हिन्दी")},
        {QStringLiteral("sv"), QStringLiteral("Svenska")},
        {QStringLiteral("th"), QStringLiteral("ไทย")},
    };
    return list;
}

QString Localizer::resolvedLanguage(const QString& setting)
{
    if (setting != QLatin1String("system"))
        return resolvedLanguage(setting, {});
    return resolvedLanguage(setting, QLocale::system().uiLanguages());
}

QString Localizer::resolvedLanguage(const QString& setting, const QStringList& preferredLanguages)
{
    QString code = setting;
    if (setting == QLatin1String("system"))
        code = preferredLanguages.isEmpty() ? QStringLiteral("en") : preferredLanguages.first();
    if (code.startsWith(QLatin1String("zh")))
        return QStringLiteral("zh-Hans");
    if (code.startsWith(QLatin1String("pt")))
        return QStringLiteral("pt-BR");
    for (const Language& language : languages()) {
        if (code.startsWith(language.code))
            return language.code;
    }
    return QStringLiteral("en");
}

QString Localizer::translate(const QString& english, const QString& language)
{
    const TranslationTable& table = translations();
    if (language != QLatin1String("system"))
        return translate(english, language, table, {});
    return translate(english, language, table, QLocale::system().uiLanguages());
}

QString Localizer::translate(const QString& english, const QString& language, const TranslationTable& table,
                             const QStringList& preferredLanguages)
{
    return withPublicName(translateVerbatim(english, language, table, preferredLanguages));
}

QString Localizer::translateVerbatim(const QString& english, const QString& language)
{
    const TranslationTable& table = translations();
    if (language != QLatin1String("system"))
        return translateVerbatim(english, language, table, {});
    return translateVerbatim(english, language, table, QLocale::system().uiLanguages());
}

QString Localizer::translateVerbatim(const QString& english, const QString& language, const TranslationTable& table,
                                     const QStringList& preferredLanguages)
{
    const auto texts = table.constFind(resolvedLanguage(language, preferredLanguages));
    if (texts != table.constEnd()) {
        const auto found = texts->constFind(english);
        if (found != texts->constEnd())
            return *found;
    }
    return english;
}

QString Localizer::withPublicName(QString text)
{
    text.replace(QStringLiteral("Tarvio"), QStringLiteral("Quorvena"));
    text.replace(QStringLiteral("Тарвио"), QStringLiteral("Quorvena"));
    text.replace(QStringLiteral("Тарвіо"), QStringLiteral("Quorvena"));
    text.replace(QStringLiteral("ТАРВИО"), QStringLiteral("QUORVENA"));
    text.replace(QStringLiteral("TARVIO"), QStringLiteral("QUORVENA"));
    return text;
}

TranslationTable Localizer::parseTable(const QByteArray& bytes)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return {};
    TranslationTable table;
    const QJsonObject languagesObject = document.object();
    for (auto language = languagesObject.begin(); language != languagesObject.end(); ++language) {
        if (!language.value().isObject())
            return {};
        const QJsonObject textsObject = language.value().toObject();
        QHash<QString, QString> texts;
        texts.reserve(textsObject.size());
        for (auto text = textsObject.begin(); text != textsObject.end(); ++text) {
            if (!text.value().isString())
                return {};
            texts.insert(text.key(), text.value().toString());
        }
        table.insert(language.key(), std::move(texts));
    }
    return table;
}

LocalizerBridge::LocalizerBridge(QObject* parent)
    : QObject(parent)
{
}

void LocalizerBridge::setLanguage(const QString& language)
{
    if (language == m_language)
        return;
    m_language = language;
    Q_EMIT languageChanged();
}

QString LocalizerBridge::resolvedLanguage() const
{
    return Localizer::resolvedLanguage(m_language);
}

QString LocalizerBridge::translate(const QString& english, const QString& language) const
{
    return Localizer::translate(english, language.isEmpty() ? m_language : language);
}

} // namespace tarvio

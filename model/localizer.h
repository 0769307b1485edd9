#pragma once

#include <QHash>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

namespace tarvio {

// language code -> English text -> translation
using TranslationTable = QHash<QString, QHash<QString, QString>>;

// Every visible text is English in the code; this turns it into the chosen
// language and puts the public product name in place of the internal one.
class Localizer {
public:
    struct Language {
        QString code;
        QString name; // the language's own name
    };

    Localizer() = delete;

    // Loaded once, on first use (thread-safe), read-only afterwards.
    static const TranslationTable& translations();
    // The 20 supported languages, in picker and resolution order.
    static const QList<Language>& languages();

    // "system" follows the desktop's preferred languages.
    static QString resolvedLanguage(const QString& setting);
    static QString resolvedLanguage(const QString& setting, const QStringList& preferredLanguages);

    // Callable from any thread.
    static QString translate(const QString& english, const QString& language);
    static QString translate(const QString& english, const QString& language, const TranslationTable& table,
                             const QStringList& preferredLanguages);

    // The translation alone, the internal name kept: for texts that name a
    // real folder, such as "Pictures/Tarvio".
    static QString translateVerbatim(const QString& english, const QString& language);
    static QString translateVerbatim(const QString& english, const QString& language, const TranslationTable& table,
                                     const QStringList& preferredLanguages);

    // Empty when the bytes are not an object of objects of strings.
    static TranslationTable parseTable(const QByteArray& bytes);
    static QString withPublicName(QString text);

    // Where the table was loaded from ("" when nothing was found).
    static QString tableSource();
};

// The localizer as QML sees it: the composition root keeps `language` equal
// to the settings' language, so bindings that pass it retranslate at once:
//   text: Localizer.translate("Home", Localizer.language)
class LocalizerBridge : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString language READ language WRITE setLanguage NOTIFY languageChanged)
    Q_PROPERTY(QString resolvedLanguage READ resolvedLanguage NOTIFY languageChanged)

public:
    explicit LocalizerBridge(QObject* parent = nullptr);

    QString language() const { return m_language; }
    void setLanguage(const QString& language);
    QString resolvedLanguage() const;

    // An empty language means the current one.
    Q_INVOKABLE QString translate(const QString& english, const QString& language = QString()) const;

Q_SIGNALS:
    void languageChanged();

private:
    QString m_language = QStringLiteral("system");
};

} // namespace tarvio

#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <QUrl>
#include <optional>

namespace tarvio {

class Defaults;

// One search engine: a results-page template with one "%@" or "{query}".
struct QuickSearchEngine {
    QString id;
    QString name;
    QString templateUrl;
    QString shortcut; // ASCII letters and digits; empty for none

    bool operator==(const QuickSearchEngine&) const = default;

    static const QList<QuickSearchEngine>& builtIn();
    static const QList<QuickSearchEngine>& examples();

    // "%@" or "{query}" when the template holds exactly one marker.
    std::optional<QString> placeholder() const;
    // The results page of `query`; nullopt when no search is possible.
    std::optional<QUrl> url(const QString& query) const;
    static bool validTemplate(const QString& templateUrl);
    static bool validShortcut(const QString& shortcut);
};

// The JSON form: an array of {id, name, template, shortcut}. Decoding is all
// or nothing; nullopt for anything but such an array.
std::optional<QList<QuickSearchEngine>> decodeQuickSearchEngines(const QByteArray& json);
QByteArray encodeQuickSearchEngines(const QList<QuickSearchEngine>& engines);

// What a typed text asks for: an engine (one-time when a prefix chose it)
// and the query.
struct QuickSearchRequest {
    QuickSearchEngine engine;
    QString query;
    bool temporary = false;

    static QuickSearchRequest resolve(const QString& text, const QList<QuickSearchEngine>& engines,
                                      const QuickSearchEngine& selected);
};

// The user's custom engines and the selected engine, in the user defaults.
// Main thread.
class QuickSearchStore : public QObject {
    Q_OBJECT

public:
    static constexpr int maxCustomEngines = 50;
    static inline const QString enginesKey = QStringLiteral("tarvio.quickSearch.customEngines");
    static inline const QString unreadableKey = QStringLiteral("tarvio.quickSearch.customEngines.unreadable");
    static inline const QString selectedKey = QStringLiteral("tarvio.quickSearch.selectedEngine");

    explicit QuickSearchStore(Defaults& defaults, QObject* parent = nullptr);

    const QList<QuickSearchEngine>& customEngines() const { return m_custom; }
    // Built-in engines followed by the custom ones.
    QList<QuickSearchEngine> allEngines() const;
    const std::optional<QString>& validationError() const { return m_validationError; }
    const QString& selectedEngineID() const { return m_selected; }
    void setSelectedEngineID(const QString& id);
    QuickSearchEngine selectedEngine() const;

    QuickSearchRequest resolve(const QString& text) const;
    std::optional<QUrl> searchURL(const QString& text) const;

    bool add(const QString& name, const QString& templateUrl, const QString& shortcut);
    bool update(const QString& id, const QString& name, const QString& templateUrl, const QString& shortcut);
    void remove(const QString& id);
    void restore(const QList<QuickSearchEngine>& engines, const QString& selectedEngineID);

    std::optional<QuickSearchEngine> validated(const QString& name, const QString& templateUrl,
                                               const QString& shortcut, const QString& id);
    static QList<QuickSearchEngine> validatedCustomEngines(const QList<QuickSearchEngine>& engines);

Q_SIGNALS:
    void changed();

private:
    void save();
    void fail(const char* message);

    Defaults& m_defaults;
    QList<QuickSearchEngine> m_custom;
    std::optional<QString> m_validationError;
    QString m_selected;
    // Stored bytes that did not decode; kept aside before a change replaces them.
    std::optional<QByteArray> m_unreadable;
};

} // namespace tarvio

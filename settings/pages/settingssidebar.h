#pragma once

#include "settings/pages/settingspagetable.h"
#include "settings/pages/settingssearch.h"

#include <QObject>
#include <QStringList>
#include <QVariantList>
#include <functional>

namespace tarvio {

class AppModel;
class ClipboardHistory;
class Defaults;
struct TarvioSettings;

// The sidebar's rules, on the settings record alone.
namespace sidebar {

// The pages only search results lead to, in table order.
const QStringList& neverListedPages();
// The fixed order of the 31 listed pages.
const QStringList& pageOrder();
// Whether the page's feature is on; pages without a feature test always are.
bool isPageEnabled(const QString& id, const TarvioSettings& settings);
// The listed pages minus, unless `showAll`, those whose feature is off; in
// the sidebar order.
QList<SettingsPageEntry> pages(const TarvioSettings& settings, bool showAll);

inline constexpr int maxResults = 40;
inline constexpr auto showAllPagesKey = "settings.showAllPages";

} // namespace sidebar

// The settings window's left pane: the page list under its section
// headings, or the search results while the search field holds anything,
// and the two footer rows. The selection is the model's settings page.
class SettingsSidebarModel : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString search READ search WRITE setSearch NOTIFY searchChanged)
    Q_PROPERTY(bool searching READ searching NOTIFY searchChanged)
    Q_PROPERTY(bool showAllSettings READ showAllSettings WRITE setShowAllSettings NOTIFY rowsChanged)
    Q_PROPERTY(QString toggleTitle READ toggleTitle NOTIFY rowsChanged)
    // Heading and page rows: {kind: "heading"|"page", id, title, symbol, color, text}.
    Q_PROPERTY(QVariantList rows READ rows NOTIFY rowsChanged)
    // At most 40 entries: {identifier, title, page}.
    Q_PROPERTY(QVariantList results READ results NOTIFY resultsChanged)
    Q_PROPERTY(bool noResults READ noResults NOTIFY resultsChanged)
    Q_PROPERTY(QString selectedPage READ selectedPage NOTIFY selectedPageChanged)
    Q_PROPERTY(QString clipCountLine READ clipCountLine NOTIFY clipCountLineChanged)

public:
    struct Hooks {
        std::function<void()> openSupportPage; // the project page, in the browser
        std::function<void()> quit;            // the shell's quit sequence
        const ClipboardHistory* clipboard; // the clip count line counts it; null: no clips
    };

    // "settings.showAllPages" is read from `defaults` and written back at
    // every change of the toggle. `locale` is the one search folds under.
    SettingsSidebarModel(AppModel& model, Defaults& defaults, Hooks hooks = {},
                         const QLocale& locale = QLocale::system(), QObject* parent = nullptr);

    QString search() const { return m_search; }
    void setSearch(const QString& search);
    bool searching() const { return !m_search.isEmpty(); }
    bool showAllSettings() const { return m_showAll; }
    void setShowAllSettings(bool on);
    QString toggleTitle() const;
    QVariantList rows() const;
    QList<SettingsSearchEntry> matchingSettings() const;
    QVariantList results() const;
    bool noResults() const;
    QString selectedPage() const;
    QString clipCountLine() const;

    Q_INVOKABLE QString color(const QString& name) const { return systemColorHex(name); }
    Q_INVOKABLE void selectPage(const QString& id);
    Q_INVOKABLE void toggleShowAll() { setShowAllSettings(!m_showAll); }
    Q_INVOKABLE void openSupportPage();
    Q_INVOKABLE void quit();

Q_SIGNALS:
    void searchChanged();
    void rowsChanged();
    void resultsChanged();
    void selectedPageChanged();
    void clipCountLineChanged();
    // A row or result was picked: the window clears its status line.
    void pageChosen(const QString& id);

private:
    QString translate(const QString& english) const;

    AppModel& m_model;
    Defaults& m_defaults;
    Hooks m_hooks;
    QLocale m_locale;
    QString m_search;
    bool m_showAll = false;
};

} // namespace tarvio

#pragma once

#include "model/islandtab.h"

#include <QObject>
#include <QStringList>
#include <QVariantList>
#include <functional>

namespace tarvio {

class AppModel;

// The Tabs page's five groups, every tab in exactly one, in page order.
struct TabGroup {
    QString title; // English
    QList<IslandTab> tabs;
};
const QList<TabGroup>& tabGroups();

// Whether a tab matches the search: the text as typed (no trimming), found
// case-insensitively in the translated title, raw value or description.
using TabTextTranslate = std::function<QString(const QString&)>;
bool tabMatchesSearch(IslandTab tab, const QString& search, const TabTextTranslate& translate);
// The tabs `hiddenTabs` switches off, each counted once.
int disabledTabCount(const QStringList& hiddenTabs);

// The Tabs page: search, folded groups and the count of disabled tabs.
// The search and the folds last as long as the settings window.
class TabsPageModel : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString search READ search WRITE setSearch NOTIFY searchChanged)
    // {title, folded, open, rows: [{raw, title, symbol, color, detail}]}: the
    // groups with a matching tab; titles and details already translated.
    Q_PROPERTY(QVariantList groups READ groups NOTIFY groupsChanged)
    Q_PROPERTY(bool noTabsFound READ noTabsFound NOTIFY groupsChanged)
    Q_PROPERTY(int disabledCount READ disabledCount NOTIFY groupsChanged)
    // Translated: "Disabled tabs N are disabled. See what they do in Features".
    Q_PROPERTY(QString disabledText READ disabledText NOTIFY groupsChanged)
    // The "Shortcuts tab" section, only while that tab is not switched off.
    Q_PROPERTY(bool shortcutsSectionShown READ shortcutsSectionShown NOTIFY groupsChanged)
public:
    explicit TabsPageModel(AppModel& model, QObject* parent = nullptr);

    QString search() const { return m_search; }
    void setSearch(const QString& search);
    QVariantList groups() const;
    bool noTabsFound() const;
    int disabledCount() const;
    QString disabledText() const;
    bool shortcutsSectionShown() const;

    Q_INVOKABLE void toggleGroup(const QString& title);

Q_SIGNALS:
    void searchChanged();
    void groupsChanged();

private:
    QString translate(const QString& english) const;

    AppModel& m_model;
    QString m_search;
    QStringList m_folded;
};

} // namespace tarvio

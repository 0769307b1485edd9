#include "settings/pages/settingspagelist.h"

#include <QHash>
#include <algorithm>

namespace tarvio {

namespace {

QList<SettingsPageDescriptor> joinSections()
{
    using namespace settingspages;
    QList<SettingsPageDescriptor> pages;
    for (auto section : {generalPages, notchPages, alertsPages, mediaPages, productivityPages, desktopPages,
                         systemPages, tarvioPages})
        pages.append(section());
    std::stable_sort(pages.begin(), pages.end(), [](const auto& a, const auto& b) { return a.page < b.page; });
    // settingsPage() indexes the list by the enum.
    for (qsizetype i = 0; i < pages.size(); ++i)
        if (static_cast<qsizetype>(pages[i].page) != i)
            qFatal("Settings page %lld has no descriptor or two", static_cast<long long>(i));
    return pages;
}

} // namespace

const QList<SettingsPageDescriptor>& settingsPages()
{
    static const QList<SettingsPageDescriptor> pages = joinSections();
    return pages;
}

const SettingsPageDescriptor& settingsPage(SettingsPage page)
{
    return settingsPages().at(static_cast<qsizetype>(page));
}

const SettingsPageDescriptor* findSettingsPageDescriptor(const QString& id)
{
    static const QHash<QString, const SettingsPageDescriptor*> byId = [] {
        QHash<QString, const SettingsPageDescriptor*> map;
        for (const SettingsPageDescriptor& page : settingsPages())
            map.insert(page.id, &page);
        return map;
    }();
    return byId.value(id, nullptr);
}

} // namespace tarvio

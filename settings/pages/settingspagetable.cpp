#include "settings/pages/settingspagetable.h"

#include <QHash>

namespace tarvio {

const QList<SettingsPageEntry>& settingsPageTable()
{
    static const QList<SettingsPageEntry> table = [] {
        QList<SettingsPageEntry> rows;
        for (const SettingsPageDescriptor& page : settingsPages())
            rows.append({page.id, page.symbol, page.color, page.section, page.detail, std::nullopt});
        return rows;
    }();
    return table;
}

const SettingsPageEntry& settingsPageEntry(SettingsPage page)
{
    return settingsPageTable().at(static_cast<qsizetype>(page));
}

const SettingsPageEntry* findSettingsPage(const QString& id)
{
    const SettingsPageDescriptor* page = findSettingsPageDescriptor(id);
    return page ? &settingsPageEntry(page->page) : nullptr;
}

QString settingsPageId(SettingsPage page)
{
    return settingsPageEntry(page).id;
}

std::optional<SettingsPage> settingsPageFromId(const QString& id)
{
    const SettingsPageDescriptor* page = findSettingsPageDescriptor(id);
    if (!page)
        return std::nullopt;
    return page->page;
}

QString settingsPageTitle(const QString& id)
{
    const SettingsPageDescriptor* page = findSettingsPageDescriptor(id);
    return page ? page->shownTitle() : id;
}

QString systemColorHex(const QString& name)
{
    static const QHash<QString, QString> colors = {
        {"red", "#FF453A"},    {"orange", "#FF9F0A"}, {"yellow", "#FFD60A"}, {"green", "#32D74B"},
        {"mint", "#63E6E2"},   {"teal", "#40C8E0"},   {"cyan", "#64D2FF"},   {"blue", "#0A84FF"},
        {"indigo", "#5E5CE6"}, {"purple", "#BF5AF2"}, {"pink", "#FF375F"},   {"brown", "#AC8E68"},
        {"gray", "#98989D"},
    };
    return colors.value(name, QStringLiteral("#98989D"));
}

QString guessAiProvider(const std::optional<QString>& storedBaseUrl)
{
    const QString address = storedBaseUrl.value_or(QString::fromLatin1(kDefaultAiBaseUrl));
    if (address.contains(QLatin1String("openrouter.ai")))
        return QStringLiteral("OpenRouter");
    if (address.contains(QLatin1String("localhost")) || address.contains(QLatin1String("127.0.0.1")))
        return QStringLiteral("Ollama");
    if (address.contains(QLatin1String("api.openai.com")))
        return QStringLiteral("OpenAI");
    return QStringLiteral("Custom");
}

} // namespace tarvio

#include "settings/controls/alertsoundrow.h"

#include "model/alertsoundcatalog.h"
#include "island/state/appmodel.h"
#include "model/localizer.h"
#include "platform/filechooser.h"

#include <QFileInfo>
#include <QPointer>

namespace tarvio {

namespace alertsoundrow {

Row row(AlertSoundCategory category)
{
    switch (category) {
    case AlertSoundCategory::agentApprovals: return {QStringLiteral("Agent approvals"), QStringLiteral("questionmark.circle.fill"), QStringLiteral("blue")};
    case AlertSoundCategory::aiUsage: return {QStringLiteral("AI Usage Alerts"), QStringLiteral("sparkles"), QStringLiteral("blue")};
    case AlertSoundCategory::calls: return {QStringLiteral("Calls"), QStringLiteral("phone.fill"), QStringLiteral("blue")};
    case AlertSoundCategory::messages: return {QStringLiteral("Messages"), QStringLiteral("message.fill"), QStringLiteral("blue")};
    case AlertSoundCategory::timers: return {QStringLiteral("Timers"), QStringLiteral("timer"), QStringLiteral("orange")};
    case AlertSoundCategory::battery: return {QStringLiteral("Battery"), QStringLiteral("battery.100percent"), QStringLiteral("blue")};
    case AlertSoundCategory::files: return {QStringLiteral("Downloads & Files"), QStringLiteral("arrow.down.doc"), QStringLiteral("blue")};
    case AlertSoundCategory::updates: return {QStringLiteral("Updates"), QStringLiteral("shippingbox"), QStringLiteral("blue")};
    case AlertSoundCategory::everythingElse: return {QStringLiteral("Everything Else"), QStringLiteral("bell.fill"), QStringLiteral("blue")};
    }
    return {};
}

QString currentChoice(const TarvioSettings& settings, AlertSoundCategory category)
{
    const auto it = settings.alertSounds.find(rawValue(category));
    return it != settings.alertSounds.end() ? it->second : defaultChoice(category);
}

bool isCustom(const QString& choice) { return choice.startsWith(QLatin1String(AlertSoundCatalog::customPrefix)); }

QString displayName(const QString& choice)
{
    if (choice == QLatin1String("none"))
        return QStringLiteral("No sound");
    if (isCustom(choice))
        return QFileInfo(choice.mid(qsizetype(qstrlen(AlertSoundCatalog::customPrefix)))).completeBaseName();
    return choice;
}

QList<MenuItem> menu(const QString& choice)
{
    using K = MenuItem::Kind;
    QList<MenuItem> items{MenuItem{K::noSound, QStringLiteral("No sound"), QStringLiteral("none"), false}, MenuItem{}};
    for (const QString& name : AlertSoundCatalog::systemSounds())
        items.append(MenuItem{K::system, name, name, name == choice});
    items.append(MenuItem{});
    if (isCustom(choice))
        items.append(MenuItem{K::custom, displayName(choice), choice, true});
    items.append(MenuItem{K::chooseFile, QStringLiteral("Choose audio file…"), QString(), false});
    return items;
}

} // namespace alertsoundrow

SettingsAlertSounds::SettingsAlertSounds(AppModel& model, FileChooser* chooser, QObject* parent)
    : QObject(parent), m_model(model), m_chooser(chooser)
{
    connect(&model, &AppModel::settingsChanged, this, [this] {
        ++m_revision;
        Q_EMIT revisionChanged();
    });
}

QString SettingsAlertSounds::tr(const QString& english) const
{
    return Localizer::translate(english, m_model.settings().language);
}

QStringList SettingsAlertSounds::categories() const
{
    QStringList out;
    for (AlertSoundCategory c : allAlertSoundCategories())
        out << rawValue(c);
    return out;
}

QVariantMap SettingsAlertSounds::row(const QString& category) const
{
    const auto c = alertSoundCategoryFromRawValue(category);
    if (!c)
        return {};
    const alertsoundrow::Row r = alertsoundrow::row(*c);
    return {{QStringLiteral("title"), tr(r.title)}, {QStringLiteral("symbol"), r.symbol}, {QStringLiteral("color"), r.color}};
}

QString SettingsAlertSounds::label(const QString& category) const
{
    const auto c = alertSoundCategoryFromRawValue(category);
    if (!c)
        return {};
    const QString choice = alertsoundrow::currentChoice(m_model.settings(), *c);
    const QString name = alertsoundrow::displayName(choice);
    return alertsoundrow::isCustom(choice) ? name : tr(name);
}

QVariantList SettingsAlertSounds::menu(const QString& category) const
{
    const auto c = alertSoundCategoryFromRawValue(category);
    if (!c)
        return {};
    using K = alertsoundrow::MenuItem::Kind;
    QVariantList out;
    for (const auto& item : alertsoundrow::menu(alertsoundrow::currentChoice(m_model.settings(), *c))) {
        static const char* const kinds[] = {"noSound", "divider", "system", "custom", "chooseFile"};
        const bool english = item.kind == K::noSound || item.kind == K::chooseFile;
        out << QVariantMap{{QStringLiteral("kind"), QString::fromLatin1(kinds[int(item.kind)])},
                           {QStringLiteral("title"), english ? tr(item.title) : item.title},
                           {QStringLiteral("checked"), item.checked}};
    }
    return out;
}

void SettingsAlertSounds::activate(const QString& category, int index)
{
    const auto c = alertSoundCategoryFromRawValue(category);
    if (!c)
        return;
    const auto items = alertsoundrow::menu(alertsoundrow::currentChoice(m_model.settings(), *c));
    if (index < 0 || index >= items.size())
        return;
    const auto& item = items[index];
    using K = alertsoundrow::MenuItem::Kind;
    switch (item.kind) {
    case K::noSound:
        m_model.setAlertSound(*c, QStringLiteral("none"));
        break;
    case K::system:
        m_model.setAlertSound(*c, item.value);
        m_model.playAlertSound(*c, true);
        break;
    case K::custom:
        m_model.playAlertSound(*c, true);
        break;
    case K::chooseFile:
        chooseFile(*c);
        break;
    case K::divider:
        break;
    }
}

void SettingsAlertSounds::preview(const QString& category)
{
    if (const auto c = alertSoundCategoryFromRawValue(category))
        m_model.playAlertSound(*c, true);
}

void SettingsAlertSounds::chooseFile(AlertSoundCategory category)
{
    if (!m_chooser)
        return;
    FileChooser::Request request;
    request.title = tr(QStringLiteral("Choose an alert sound"));
    request.mimeTypes = {QStringLiteral("audio/x-aiff"), QStringLiteral("audio/x-wav"), QStringLiteral("audio/mpeg"),
                         QStringLiteral("audio/ogg"), QStringLiteral("audio/flac"), QStringLiteral("audio/mp4")};
    QPointer<SettingsAlertSounds> self(this);
    m_chooser->chooseFile(request, [self, category](std::optional<QString> path) {
        if (!self || !path)
            return;
        AppModel& model = self->m_model;
        auto copied = AlertSoundCatalog::copyCustomSound(*path, model.paths().alertSoundsFolder());
        if (const auto* error = std::get_if<AlertSoundCatalog::ImportError>(&copied)) {
            IslandBanner banner;
            banner.title = QStringLiteral("Could not load alert sound");
            banner.detail = error->message;
            banner.symbol = QStringLiteral("exclamationmark.triangle.fill");
            banner.isWarning = true;
            model.showBanner(banner, false);
            return;
        }
        model.setAlertSound(category, std::get<QString>(copied));
        model.playAlertSound(category, true);
    });
}

} // namespace tarvio

#include "update/updatesettingsrow.h"

#include "features/ai/assistant/apikeystore.h"
#include "model/islandcontext.h"
#include "model/localizer.h"
#include "model/tarviosettings.h"
#include "platform/defaults.h"
#include "update/appupdates.h"

#include <QLocale>
#include <QPointer>

namespace tarvio {

UpdateSettingsRow::UpdateSettingsRow(AppUpdates& updates, Defaults& defaults, APIKeyStore* keys, IslandContext& island,
                                     QObject* parent)
    : QObject(parent)
    , m_updates(updates)
    , m_defaults(defaults)
    , m_keys(keys)
    , m_island(island)
{
    connect(&m_updates, &AppUpdates::changed, this, &UpdateSettingsRow::changed);
}

QObject* UpdateSettingsRow::updaterObject() const { return &m_updates; }

QString UpdateSettingsRow::language() const { return m_island.settings().language; }

QString UpdateSettingsRow::checkDetail() const
{
    if (!m_updates.status().isEmpty())
        return Localizer::translate(m_updates.status(), language());
    if (m_updates.lastChecked().isValid())
        return QLocale().toString(m_updates.lastChecked().toLocalTime(), QLocale::ShortFormat);
    return {};
}

QString UpdateSettingsRow::actionTitle() const
{
    return Localizer::translate(m_updates.hasRelease() ? QStringLiteral("Update") : QStringLiteral("Check now"), language());
}

QString UpdateSettingsRow::initialFeed() const { return m_updates.feedText(); }

void UpdateSettingsRow::act() { m_updates.checkOrUpdate(); }

void UpdateSettingsRow::save(const QString& feed, const QString& token)
{
    const QUrl url(feed, QUrl::StrictMode);
    if (!acceptableFeedURL(url)) {
        m_error = Localizer::translate(errorDescription(UpdateFailure::invalidRelease), language());
        emit changed();
        return;
    }
    if (token.isEmpty() || !m_keys)
        return finishSave(feed);
    QPointer<UpdateSettingsRow> self(this);
    m_keys->save(token, AppUpdates::tokenAccount(url.host()), [self, feed](std::optional<QString> error) {
        if (!self)
            return;
        if (error) {
            // The keyring's own words, and the address stays as it was.
            self->m_error = *error;
            emit self->changed();
            return;
        }
        emit self->tokenStored();
        self->finishSave(feed);
    });
}

void UpdateSettingsRow::finishSave(const QString& feed)
{
    m_defaults.setString(QString::fromLatin1(AppUpdates::feedKey), feed);
    m_error.clear();
    emit changed();
    m_updates.cancel();
    m_updates.check(true);
}

void UpdateSettingsRow::removeToken(const QString& feed)
{
    const QUrl url(feed);
    if (m_keys && url.isValid() && !url.host().isEmpty())
        m_keys->remove(AppUpdates::tokenAccount(url.host()));
}

} // namespace tarvio

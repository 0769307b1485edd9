#pragma once

#include <QObject>
#include <QString>

namespace tarvio {

class APIKeyStore;
class AppUpdates;
class Defaults;
class IslandContext;

// What the update block of the About page shows and does: the check line,
// its one button, and Save and Remove token of the "Update server" section.
// The switches bind to the updater itself.
class UpdateSettingsRow final : public QObject {
    Q_OBJECT
    Q_PROPERTY(QObject* updater READ updaterObject CONSTANT)
    Q_PROPERTY(QString checkDetail READ checkDetail NOTIFY changed)
    Q_PROPERTY(QString actionTitle READ actionTitle NOTIFY changed)
    Q_PROPERTY(QString error READ error NOTIFY changed)
public:
    UpdateSettingsRow(AppUpdates& updates, Defaults& defaults, APIKeyStore* keys, IslandContext& island,
                      QObject* parent = nullptr);

    QObject* updaterObject() const;
    // The status text translated; else the last check's time; else nothing.
    QString checkDetail() const;
    QString actionTitle() const;
    const QString& error() const { return m_error; }

    // The feed field's first text: the stored address, else the default.
    Q_INVOKABLE QString initialFeed() const;
    // Installs a known release, else checks.
    Q_INVOKABLE void act();
    // Stores the address (and a non-empty token), then checks again; the
    // token field empties on tokenStored().
    Q_INVOKABLE void save(const QString& feed, const QString& token);
    Q_INVOKABLE void removeToken(const QString& feed);

signals:
    void changed();
    void tokenStored();

private:
    void finishSave(const QString& feed);
    QString language() const;

    AppUpdates& m_updates;
    Defaults& m_defaults;
    APIKeyStore* m_keys;
    IslandContext& m_island;
    QString m_error;
};

} // namespace tarvio

#pragma once

#include "model/islandcontext.h"
#include "ui/qmlinstance.h"

#include <QObject>
#include <QString>
#include <QVariantMap>
#include <QtQml/qqml.h>

namespace tarvio {

class MediaState;

// What the player card and the music preview show of what is playing,
// translated into the settings' language (data texts stay as they are),
// and the card's controls. Main thread.
class MediaCardModel final : public QObject {
    Q_OBJECT
    // {hasSource, title, artist, playing, unavailable, seekRow, position,
    //  maximum, elapsedText, totalText, artwork, left, middle, right,
    //  nothingPlaying, retry} (each button {symbol, label})
    Q_PROPERTY(QVariantMap card READ card NOTIFY changed)

public:
    MediaCardModel(MediaState& media, IslandContext& island, QObject* parent = nullptr);
    ~MediaCardModel() override;

    QVariantMap card() const;

    Q_INVOKABLE QString translate(const QString& english) const;
    // 0 left, 1 middle, 2 right.
    Q_INVOKABLE void transport(int slot);
    // The seek slider let go at `seconds`.
    Q_INVOKABLE void seekReleased(double seconds);
    // Opens the playing application.
    Q_INVOKABLE void artworkClicked();
    // Starts the Now Playing service again after it failed.
    Q_INVOKABLE void retryMedia();

Q_SIGNALS:
    void changed();

private:
    MediaState& m_media;
    IslandContext& m_island;
    IslandContext::SettingsWatch m_settingsWatch;
};

} // namespace tarvio

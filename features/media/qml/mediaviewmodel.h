#pragma once

// What every media view shows of the media state: the artwork and its
// fallbacks, the track, the clock, the seek slider and the transport
// buttons, translated into the settings' language (data texts stay as they
// are). The player and the previews build on it. Main thread.
#include "model/islandcontext.h"

#include <QColor>
#include <QObject>
#include <QString>
#include <QVariantMap>

namespace tarvio {

class MediaState;

class MediaViewModel : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool hasSource READ hasSource NOTIFY changed)
    Q_PROPERTY(bool unavailable READ unavailable NOTIFY changed)
    Q_PROPERTY(QString title READ title NOTIFY changed)
    Q_PROPERTY(QString artist READ artist NOTIFY changed)
    // "artwork", "icon" or "placeholder", and the images for the first two.
    Q_PROPERTY(QString artworkContent READ artworkContent NOTIFY changed)
    Q_PROPERTY(QString artworkUrl READ artworkUrl NOTIFY changed)
    Q_PROPERTY(QString appIconUrl READ appIconUrl NOTIFY changed)
    // The blurred artwork behind the player.
    Q_PROPERTY(bool ambient READ ambient NOTIFY changed)
    Q_PROPERTY(bool playing READ playing NOTIFY changed)
    Q_PROPERTY(double position READ position NOTIFY changed)
    Q_PROPERTY(double seekMaximum READ seekMaximum NOTIFY changed)
    Q_PROPERTY(bool seekEnabled READ seekEnabled NOTIFY changed)
    Q_PROPERTY(double progress READ progress NOTIFY changed)
    Q_PROPERTY(QString elapsedText READ elapsedText NOTIFY changed)
    Q_PROPERTY(QString remainingText READ remainingText NOTIFY changed)
    Q_PROPERTY(QColor tint READ tint NOTIFY changed)
    // {symbol, label} of the three transport buttons.
    Q_PROPERTY(QVariantMap left READ left NOTIFY changed)
    Q_PROPERTY(QVariantMap middle READ middle NOTIFY changed)
    Q_PROPERTY(QVariantMap right READ right NOTIFY changed)
    Q_PROPERTY(bool reduceMotion READ reduceMotion NOTIFY changed)

public:
    MediaViewModel(MediaState& media, IslandContext& island, QObject* parent = nullptr);
    ~MediaViewModel() override;

    bool hasSource() const;
    bool unavailable() const;
    QString title() const;
    QString artist() const;
    QString artworkContent() const;
    QString artworkUrl() const;
    QString appIconUrl() const;
    bool ambient() const;
    bool playing() const;
    double position() const;
    double seekMaximum() const;
    bool seekEnabled() const;
    double progress() const;
    QString elapsedText() const;
    QString remainingText() const;
    QColor tint() const;
    QVariantMap left() const;
    QVariantMap middle() const;
    QVariantMap right() const;
    bool reduceMotion() const;
    // The long-track skips in place of the track buttons.
    bool longForm() const;

    Q_INVOKABLE QString translate(const QString& english) const;
    // 0 left, 1 middle, 2 right.
    Q_INVOKABLE void transport(int slot);
    // The slider let go at `seconds`.
    Q_INVOKABLE void seekReleased(double seconds);
    Q_INVOKABLE void openSource();
    Q_INVOKABLE void retry();

Q_SIGNALS:
    void changed();

protected:
    QVariantMap button(int slot) const;

    MediaState& m_media;
    IslandContext& m_island;
    IslandContext::SettingsWatch m_settingsWatch;
};

} // namespace tarvio

#pragma once

// The music tab's player: what the view shows of the media state, as texts
// and numbers decided here.
#include <QObject>
#include <QStringList>

namespace tarvio {

class IslandContext;
class MediaState;

// "m:ss", or "h:mm:ss" from an hour on; non-finite or negative is 0:00.
QString mediaTimeText(double seconds);
// The line shown at `position` (seconds, offset applied): the last line
// that has started; -1 before the first.
int currentLyricIndex(const QList<double>& times, double position);

class MediaPlayerModel : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool hasSource READ hasSource NOTIFY changed)
    Q_PROPERTY(bool unavailable READ unavailable NOTIFY changed)
    Q_PROPERTY(QString title READ title NOTIFY changed)
    Q_PROPERTY(QString artist READ artist NOTIFY changed)
    Q_PROPERTY(QString source READ source NOTIFY changed)
    Q_PROPERTY(QString artworkUrl READ artworkUrl NOTIFY changed)
    Q_PROPERTY(bool playing READ playing NOTIFY changed)
    Q_PROPERTY(double progress READ progress NOTIFY changed)
    Q_PROPERTY(QString elapsedText READ elapsedText NOTIFY changed)
    Q_PROPERTY(QString totalText READ totalText NOTIFY changed)
    Q_PROPERTY(QStringList lyricLines READ lyricLines NOTIFY lyricsChanged)
    Q_PROPERTY(int lyricIndex READ lyricIndex NOTIFY changed)
    Q_PROPERTY(QString plainLyrics READ plainLyrics NOTIFY lyricsChanged)
    Q_PROPERTY(QString lyricsOffsetText READ lyricsOffsetText NOTIFY lyricsChanged)

public:
    MediaPlayerModel(MediaState& media, IslandContext& island, QObject* parent = nullptr);

    bool hasSource() const;
    bool unavailable() const;
    QString title() const;
    QString artist() const;
    QString source() const;
    QString artworkUrl() const;
    bool playing() const;
    double progress() const;
    QString elapsedText() const;
    QString totalText() const;
    QStringList lyricLines() const;
    int lyricIndex() const;
    QString plainLyrics() const;
    QString lyricsOffsetText() const;

    Q_INVOKABLE void command(const QString& name);
    Q_INVOKABLE void seekTo(double fraction);
    Q_INVOKABLE void retry();
    Q_INVOKABLE void shiftLyrics(double delta);
    Q_INVOKABLE QString translate(const QString& text) const;

Q_SIGNALS:
    void changed();
    void lyricsChanged();

private:
    MediaState& m_media;
    IslandContext& m_island;
};

} // namespace tarvio

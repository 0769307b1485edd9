#pragma once

// The music tab's player: the layout it takes, the lyrics column and its
// timing row, over what every media view shows.
#include "features/media/qml/mediaviewmodel.h"

#include <QStringList>

namespace tarvio {

class MediaPlayerModel : public MediaViewModel {
    Q_OBJECT
    // "empty", "standard" or "lyrics".
    Q_PROPERTY(QString layout READ layout NOTIFY changed)
    Q_PROPERTY(QString nothingPlaying READ nothingPlaying NOTIFY changed)
    // Synced lines, in order; the plain text when there are none.
    Q_PROPERTY(QStringList lyricLines READ lyricLines NOTIFY lyricsChanged)
    Q_PROPERTY(bool syncedLyrics READ syncedLyrics NOTIFY lyricsChanged)
    Q_PROPERTY(QString plainLyrics READ plainLyrics NOTIFY lyricsChanged)
    Q_PROPERTY(QString lyricsOffsetText READ lyricsOffsetText NOTIFY lyricsChanged)
    // The title's font design from the settings' font style (0 default,
    // 1 rounded, 2 serif, 3 monospaced).
    Q_PROPERTY(int interfaceDesign READ interfaceDesign NOTIFY changed)

public:
    MediaPlayerModel(MediaState& media, IslandContext& island, QObject* parent = nullptr);
    ~MediaPlayerModel() override;

    QString layout() const;
    QString nothingPlaying() const;
    QStringList lyricLines() const;
    bool syncedLyrics() const;
    QString plainLyrics() const;
    QString lyricsOffsetText() const;
    int interfaceDesign() const;

    Q_INVOKABLE double artworkSide(double height) const;
    // The line being sung now (extrapolated between reports), -1 for none.
    Q_INVOKABLE int currentLyricIndex() const;
    // Whether following the current line from `last` (-1: none yet) to
    // `next` glides.
    Q_INVOKABLE bool lyricsScrollAnimated(int last, int next) const;
    // A tap on a line seeks to it, so it becomes the current one.
    Q_INVOKABLE void seekToLine(int index);
    Q_INVOKABLE void shiftLyrics(double delta);
    // The volume popover keeps the panel open while it shows.
    Q_INVOKABLE void volumeShown(bool shown);

Q_SIGNALS:
    void lyricsChanged();

private:
    bool m_volumeShown = false;
};

} // namespace tarvio

#pragma once

#include "model/islandcontext.h"
#include "model/contentrecords.h"
#include "model/contentsection.h"
#include "model/inflight.h"
#include "model/tarviosettings.h"

#include <QDateTime>
#include <QObject>
#include <QSet>
#include <QStringList>
#include <functional>
#include <map>
#include <memory>
#include <optional>

namespace tarvio {

class ActiveApplication;
class Clock;
class ClipboardImageStore;
class ClipboardOCR;
class Pasteboard;

// Copies that must never be recorded: concealed, transient, auto-generated
// and password-manager content.
struct ClipboardPrivacy {
    static const QStringList& markerTypes();
    static bool permitsCapture(const QStringList& types);
};

struct ClipboardRetention {
    // Pinned clips and those not older than min(days, 90) days; all clips
    // when days is not a finite number above zero.
    static QList<Clip> retained(const QList<Clip>& clips, double days, const QDateTime& now);
};

// The clipboard history's rules: capture, dedupe, trim, retention and copy
// back. Owns the clip list (newest first, pinned ones kept)
// and the clipboard tab's search text. Main thread only.
class ClipboardHistory : public QObject, public ContentSection {
    Q_OBJECT
    Q_PROPERTY(QString query READ query WRITE setQuery NOTIFY queryChanged)
    Q_PROPERTY(int count READ count NOTIFY clipsChanged)

public:
    struct Host {
        std::function<Pasteboard*()> pasteboard;
        std::function<ActiveApplication*()> activeApplication; // may give null: no source
        std::function<ClipboardImageStore*()> images;
        std::function<ClipboardOCR*()> ocr; // may give null: no recognition
    };

    ClipboardHistory(Clock& clock, IslandContext& island, Host host, QObject* parent = nullptr);
    ~ClipboardHistory() override;

    const QList<Clip>& clips() const { return m_clips; }
    int count() const { return int(m_clips.size()); }
    // Text clips and image clips.
    std::pair<int, int> clipCounts() const;
    void setClips(QList<Clip> clips);
    // Digits copy among the clips the search text matches.
    QString query() const { return m_query; }
    void setQuery(const QString& query);

    static constexpr qsizetype maximumImageBytes = 20'000'000;
    static constexpr qsizetype maximumClipTextBytes = 100'000;

    // The tick: a new copy elsewhere is read and captured; with
    // `retentionPass` clips past their retention go (saved when any went).
    void poll(bool retentionPass);
    // The pasteboard's count as of a write of ours, so polling skips it.
    std::int64_t changeCount() const { return m_changeCount; }
    // A write made for us elsewhere (a restored clipboard) counts as ours.
    void adoptChangeCount(std::int64_t count) { m_changeCount = count; }
    // Settings write: a changed clip limit or retention trims, then saves.
    void limitsChanged();

    void addClip(const QString& text, const std::optional<QString>& sourceBundleIdentifier = std::nullopt,
                 const std::optional<QString>& sourceName = std::nullopt);
    void captureClipboardImage(const QByteArray& bytes, const QString& type,
                               const std::optional<QString>& sourceBundleIdentifier = std::nullopt,
                               const std::optional<QString>& sourceName = std::nullopt);
    void copyClip(const Clip& clip);
    // Answers true when a text was put on the pasteboard.
    void copyImageText(const Clip& clip, std::function<void(bool)> done = {});
    void togglePin(const Clip& clip);
    void deleteClip(const Clip& clip);
    void clearClips();
    void trimClips();
    void removeUnusedClipImages(const QList<Clip>& removed);
    // Capture switched off: captures still running end without a clip.
    void cancelCaptures();

    int capturesInFlight() const { return int(m_captures.size()); }
    bool copyInFlight() const { return m_copy != nullptr; }
    // "Image" in the language and the copy time as HH:mm:ss.
    static QString imageTitle(const QDateTime& copiedAt, const QString& language);
    static int clipLimit(double setting);

    // The clips in the content file.
    void putRecords(StoredData& data) const override { data.clips = m_clips; }
    void takeRecords(const StoredData& data) override { setClips(data.clips); }
    // Clips copied while the file was read may now be past the limit.
    void contentRead(bool late, const StoredData& added) override;
    void aboutToRestore() override { cancelCaptures(); }
    // A changed clip limit or retention trims, then saves.
    void settingsWritten(const TarvioSettings& old, const TarvioSettings& requested) override;

Q_SIGNALS:
    void clipsChanged();
    void queryChanged();

private:
    struct Task {
        bool cancelled = false;
    };
    void finishCapture(const ClipboardImageAsset& asset);
    void recognizeCaptured(const QUuid& id, const ClipboardImageAsset& asset, std::shared_ptr<Task> task);
    QSet<QString> imageKeys() const;
    // Takes out of `clips` those past their retention or the limit (pinned
    // ones first, as the list keeps them) and answers them.
    QList<Clip> trim(QList<Clip>& clips) const;

    Clock& m_clock;
    IslandContext& m_island;
    QList<Clip> m_clips;
    QString m_query;
    Host m_host;
    std::int64_t m_changeCount = 0;
    InFlight m_read;
    std::map<QUuid, std::shared_ptr<Task>> m_captures;
    std::shared_ptr<Task> m_copy;
    std::shared_ptr<int> m_life = std::make_shared<int>(0);
};

} // namespace tarvio

#pragma once

#include "features/notes/parloplayback.h"
#include "features/notes/parlostore.h"

#include <QObject>
#include <QPointer>
#include <QWindow>

namespace tarvio {

// The teleprompter tab's own state: the playback clock, the mode and the
// measured text height, and the key monitor on the island window.
class ParloController : public QObject {
    Q_OBJECT
    Q_PROPERTY(tarvio::ParloStore* store READ store WRITE setStore NOTIFY storeChanged)
    Q_PROPERTY(bool editing READ editing WRITE setEditing NOTIFY editingChanged)
    Q_PROPERTY(bool playing READ playing NOTIFY playbackChanged)
    Q_PROPERTY(double contentHeight READ contentHeight WRITE setContentHeight NOTIFY contentHeightChanged)
    Q_PROPERTY(QString speedText READ speedText NOTIFY speedTextChanged)
    Q_PROPERTY(int wordCount READ wordCount NOTIFY wordCountChanged)

public:
    explicit ParloController(QObject* parent = nullptr);
    ~ParloController() override;

    ParloStore* store() const { return m_store; }
    void setStore(ParloStore* store);
    bool editing() const { return m_editing; }
    void setEditing(bool editing);
    bool playing() const { return m_playback.isPlaying(); }
    double contentHeight() const { return m_contentHeight; }
    void setContentHeight(double h);
    QString speedText() const;
    int wordCount() const;
    const ParloPlayback& playback() const { return m_playback; }
    // Tests set the time; the tab uses the wall clock.
    void setNow(std::function<QDateTime()> now) { m_now = std::move(now); }

    static int countWords(const QString& text);
    static QString speedReadout(double speed);

    // The shown distance now, capped at the text's height.
    Q_INVOKABLE double shownOffset() const;
    Q_INVOKABLE void toggle();
    // The start button: from the editor it first ends editing, so one press
    // reads the script just typed.
    Q_INVOKABLE void startOrPause();
    Q_INVOKABLE void restart();
    Q_INVOKABLE void toggleEditing();
    Q_INVOKABLE void slide(double speed);
    Q_INVOKABLE void smaller();
    Q_INVOKABLE void larger();
    Q_INVOKABLE void paste(const QString& text);
    // "Paste": the pasteboard's plain text replaces the script; none, nothing.
    Q_INVOKABLE void pasteFromPasteboard();
    // What a key does while prompting; true when it is consumed.
    Q_INVOKABLE bool handleKey(int key, int modifiers);
    // Watches the island window's keys while the tab is shown, ahead of the
    // application's other key handlers.
    Q_INVOKABLE void attach(QWindow* window);
    // The tab goes: pause, stop watching, write the script now.
    Q_INVOKABLE void disappear();

Q_SIGNALS:
    void storeChanged();
    void editingChanged();
    void playbackChanged();
    void contentHeightChanged();
    void speedTextChanged();
    void wordCountChanged();
    void focusEditor();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QDateTime now() const { return m_now ? m_now() : QDateTime::currentDateTimeUtc(); }
    void setSpeed(double speed);

    QPointer<ParloStore> m_store;
    ParloPlayback m_playback;
    bool m_editing = false;
    double m_contentHeight = 0;
    QPointer<QWindow> m_window;
    std::function<QDateTime()> m_now;
};

} // namespace tarvio

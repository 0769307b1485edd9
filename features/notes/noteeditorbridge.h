#pragma once

#include "features/notes/quicknotes.h"

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QUrl>
#include <QVariantMap>

namespace tarvio {

class NoteEditorBridge;

// The command object of one notes tab: sends formatting commands to the
// page and publishes what the page reports.
class NoteEditorCommands : public QObject {
    Q_OBJECT
    Q_PROPERTY(QStringList active READ active NOTIFY activeChanged)
    Q_PROPERTY(bool canUndo READ canUndo NOTIFY undoChanged)
    Q_PROPERTY(bool canRedo READ canRedo NOTIFY undoChanged)
    Q_PROPERTY(QString link READ link NOTIFY linkChanged)
    Q_PROPERTY(QString linkRequest READ linkRequest NOTIFY linkRequested)
    Q_PROPERTY(QString error READ error NOTIFY errorChanged)

public:
    using QObject::QObject;
    static QStringList formats();
    static QString loadFailedMessage() { return QStringLiteral("The note editor could not be loaded."); }
    static QString rootRefusedMessage()
    {
        return QStringLiteral("The note editor does not run as root with its sandbox on. Start Tarvio as your own "
                              "user, or set QTWEBENGINE_DISABLE_SANDBOX=1 to run it without the sandbox.");
    }

    QStringList active() const { return m_active; }
    bool canUndo() const { return m_canUndo; }
    bool canRedo() const { return m_canRedo; }
    QString link() const { return m_link; }
    QString linkRequest() const { return m_linkRequest; }
    QString error() const { return m_error; }

    Q_INVOKABLE void apply(const QString& format, const QString& value = QString());
    // A new page took over: its state starts empty.
    void bind(NoteEditorBridge* editor, const QString& noteID);
    void release(NoteEditorBridge* editor);
    void setError(const QString& e);
    void takeState(const QVariantMap& message);
    void requestLink();

Q_SIGNALS:
    void activeChanged();
    void undoChanged();
    void linkChanged();
    void linkRequested();
    void errorChanged();

private:
    QPointer<NoteEditorBridge> m_editor;
    QString m_noteID;
    QStringList m_active;
    bool m_canUndo = false;
    bool m_canRedo = false;
    QString m_link;
    QString m_linkRequest;
    QString m_error;
};

// The page's two web-channel objects.
class NoteEditorMessages : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    Q_INVOKABLE void post(const QVariantMap& message) { Q_EMIT received(message); }
Q_SIGNALS:
    void received(const QVariantMap& message);
};

class NoteEditorCalls : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    Q_INVOKABLE void report(int callID, bool ok, const QString& detail) { Q_EMIT reported(callID, ok, detail); }
Q_SIGNALS:
    void reported(int callID, bool ok, const QString& detail);
};

// The native side of one editor page for one note: loads the note when the
// page is ready or the stored note changed, checks each change the page
// reports and hands accepted documents to the notes. The web view itself
// lives in a QML module of its own; it runs the scripts this asks for.
class NoteEditorBridge : public QObject {
    Q_OBJECT
    Q_PROPERTY(tarvio::QuickNotes* notes READ notes WRITE setNotes NOTIFY configChanged)
    Q_PROPERTY(tarvio::NoteEditorCommands* commands READ commands WRITE setCommands NOTIFY configChanged)
    Q_PROPERTY(QString noteID READ noteID WRITE setNoteID NOTIFY configChanged)
    Q_PROPERTY(QVariantMap labels READ labels WRITE setLabels NOTIFY configChanged)
    Q_PROPERTY(QString locale READ locale WRITE setLocale NOTIFY configChanged)
    Q_PROPERTY(QString pageFolder READ pageFolder WRITE setPageFolder NOTIFY configChanged)
    // A note just made: its first load gives the editor the keyboard.
    Q_PROPERTY(bool focusOnLoad READ focusOnLoad WRITE setFocusOnLoad NOTIFY configChanged)
    Q_PROPERTY(QUrl pageUrl READ pageUrl NOTIFY configChanged)
    Q_PROPERTY(QObject* messages READ messages CONSTANT)
    Q_PROPERTY(QObject* calls READ calls CONSTANT)
    Q_PROPERTY(bool ready READ ready NOTIFY readyChanged)

public:
    explicit NoteEditorBridge(QObject* parent = nullptr);
    ~NoteEditorBridge() override;

    QuickNotes* notes() const { return m_notes; }
    void setNotes(QuickNotes* notes);
    NoteEditorCommands* commands() const { return m_commands; }
    void setCommands(NoteEditorCommands* c);
    QString noteID() const { return m_noteID; }
    void setNoteID(const QString& id);
    QVariantMap labels() const { return m_labels; }
    void setLabels(const QVariantMap& l);
    // Set, or the interface language the settings resolve to.
    QString locale() const;
    void setLocale(const QString& l);
    QString pageFolder() const { return m_folder; }
    bool focusOnLoad() const { return m_focusOnLoad; }
    void setFocusOnLoad(bool on) { m_focusOnLoad = on; }
    void setPageFolder(const QString& folder);
    QUrl pageUrl() const;
    QObject* messages() { return &m_messages; }
    QObject* calls() { return &m_calls; }
    bool ready() const { return m_ready; }

    // The folder the page may read; sub-resources and navigation stay in it.
    static bool allowedPageUrl(const QUrl& url, const QString& folder);
    // Every request of the page: files in its folder.
    static bool allowedRequest(const QUrl& url, const QString& folder);
    static QString direction(const QString& locale) { return locale == QLatin1String("ar") ? "rtl" : "ltr"; }
    // The page's folder among the program's resources, in the build tree or
    // installed; empty when there is none.
    static QString installedPageFolder();
    // Whether the web engine will start in this process: as root it refuses
    // to run with its sandbox on and ends the whole program.
    Q_INVOKABLE static bool engineCanStart();
    static bool engineCanStartWith(bool root, const QByteArray& disableSandbox, const QByteArray& chromiumFlags);

    Q_INVOKABLE bool allowNavigation(const QUrl& url, bool mainFrame) const;
    Q_INVOKABLE void synchronize();
    // The web view's answer to a script: whether the call started.
    Q_INVOKABLE void scriptStarted(int callID, bool started);
    Q_INVOKABLE void loadFailed();
    // The engine refused to start (as root with its sandbox on): says how to
    // open the editor.
    Q_INVOKABLE void engineRefused();
    // The page's process died: it is reloaded and says "ready" again.
    Q_INVOKABLE void pageCrashed();
    void handle(const QVariantMap& message);
    void call(const QString& entry, const QVariantMap& payload);
    int revision() const { return m_revision; }

Q_SIGNALS:
    void configChanged();
    void readyChanged();
    // The web view runs this in the page's main frame and answers with
    // scriptStarted(callID, result === true).
    void runScript(const QString& script, int callID);
    void focusRequested();
    // A command is on its way: the web view takes the keyboard, so that
    // what the command opens (the find field) gets the typing.
    void keyboardWanted();
    void linkRequested();

private:
    std::optional<QuickNote> currentNote() const;
    void fail(const QString& e);

    QPointer<QuickNotes> m_notes;
    QPointer<NoteEditorCommands> m_commands;
    QString m_noteID;
    QVariantMap m_labels;
    QString m_locale;
    QString m_folder;
    NoteEditorMessages m_messages;
    NoteEditorCalls m_calls;
    bool m_ready = false;
    bool m_focusOnLoad = false;
    std::optional<QUuid> m_loadedID;
    std::optional<QByteArray> m_knownJSON;
    std::optional<QString> m_knownText;
    int m_revision = 0;
    int m_nextCall = 1;
};

// The labels the page shows, by English key.
QStringList noteEditorLabelKeys();

} // namespace tarvio

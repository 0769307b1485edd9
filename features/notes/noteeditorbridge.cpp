#include "features/notes/noteeditorbridge.h"
#include "features/notes/attributedtext.h"
#include "features/notes/noteeditordocument.h"
#include "features/notes/noteeditorurls.h"
#include "features/notes/quicknoterules.h"
#include "model/localizer.h"
#include "platform/apppaths.h"
#include "platform/storedform.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QUuid>
#include <cmath>
#include <unistd.h>

namespace tarvio {

QStringList noteEditorLabelKeys()
{
    return {"Note editor", "New note", "Checklist", "Bold", "Italic", "Underline",
            "Highlight", "Link", "Search", "Find in note", "Close", "Next"};
}

QStringList NoteEditorCommands::formats()
{
    return {"bold", "italic", "underline", "strike", "highlight", "heading", "heading1", "heading3", "paragraph", "bullet",
            "ordered", "checklist", "quote", "code", "codeBlock", "divider", "undo", "redo", "link", "find"};
}

void NoteEditorCommands::apply(const QString& format, const QString& value)
{
    if (!m_editor || m_noteID.isEmpty() || !formats().contains(format))
        return;
    Q_EMIT m_editor->keyboardWanted();
    m_editor->call(QStringLiteral("command"),
                   {{"noteID", m_noteID}, {"command", format}, {"value", value}});
}

void NoteEditorCommands::bind(NoteEditorBridge* editor, const QString& noteID)
{
    m_editor = editor;
    m_noteID = noteID;
    if (!m_active.isEmpty()) {
        m_active.clear();
        Q_EMIT activeChanged();
    }
    if (m_canUndo || m_canRedo) {
        m_canUndo = m_canRedo = false;
        Q_EMIT undoChanged();
    }
    setError(QString());
}

void NoteEditorCommands::release(NoteEditorBridge* editor)
{
    // Only the page that still holds the commands lets go of them.
    if (m_editor == editor)
        m_editor = nullptr;
}

void NoteEditorCommands::setError(const QString& e)
{
    if (e == m_error)
        return;
    m_error = e;
    Q_EMIT errorChanged();
}

void NoteEditorCommands::takeState(const QVariantMap& m)
{
    QStringList active;
    if (m.value("active").typeId() == QMetaType::QVariantList || m.value("active").typeId() == QMetaType::QStringList)
        for (const QVariant& v : m.value("active").toList())
            if (v.typeId() == QMetaType::QString)
                active << v.toString();
    if (active != m_active) {
        m_active = active;
        Q_EMIT activeChanged();
    }
    bool undoChange = false;
    if (m.value("canUndo").typeId() == QMetaType::Bool && m.value("canUndo").toBool() != m_canUndo) {
        m_canUndo = !m_canUndo;
        undoChange = true;
    }
    if (m.value("canRedo").typeId() == QMetaType::Bool && m.value("canRedo").toBool() != m_canRedo) {
        m_canRedo = !m_canRedo;
        undoChange = true;
    }
    if (undoChange)
        Q_EMIT undoChanged();
    if (m.value("link").typeId() == QMetaType::QString && m.value("link").toString() != m_link) {
        m_link = m.value("link").toString();
        Q_EMIT linkChanged();
    }
}

void NoteEditorCommands::requestLink()
{
    m_linkRequest = QUuid::createUuid().toString(QUuid::WithoutBraces);
    Q_EMIT linkRequested();
}

NoteEditorBridge::NoteEditorBridge(QObject* parent) : QObject(parent)
{
    connect(&m_messages, &NoteEditorMessages::received, this, &NoteEditorBridge::handle);
    connect(&m_calls, &NoteEditorCalls::reported, this, [this](int, bool ok, const QString&) {
        if (!ok)
            fail(NoteEditorCommands::loadFailedMessage());
    });
    m_folder = installedPageFolder();
}

NoteEditorBridge::~NoteEditorBridge()
{
    if (m_commands)
        m_commands->release(this);
}

QString NoteEditorBridge::installedPageFolder()
{
    return AppPaths::fromEnvironment().noteEditorFolder();
}

void NoteEditorBridge::setNotes(QuickNotes* notes)
{
    if (notes == m_notes)
        return;
    if (m_notes)
        disconnect(m_notes, nullptr, this, nullptr);
    m_notes = notes;
    if (m_notes)
        connect(m_notes, &QuickNotes::notesChanged, this, &NoteEditorBridge::synchronize);
    Q_EMIT configChanged();
    synchronize();
}

void NoteEditorBridge::setCommands(NoteEditorCommands* c)
{
    if (c == m_commands)
        return;
    if (m_commands)
        m_commands->release(this);
    m_commands = c;
    if (m_commands)
        m_commands->bind(this, m_noteID);
    Q_EMIT configChanged();
}

void NoteEditorBridge::setNoteID(const QString& id)
{
    if (id == m_noteID)
        return;
    m_noteID = id.toUpper();
    if (m_commands)
        m_commands->bind(this, m_noteID);
    Q_EMIT configChanged();
    synchronize();
}

void NoteEditorBridge::setLabels(const QVariantMap& l)
{
    if (l == m_labels)
        return;
    m_labels = l;
    Q_EMIT configChanged();
}

void NoteEditorBridge::setLocale(const QString& l)
{
    if (l == m_locale)
        return;
    m_locale = l;
    Q_EMIT configChanged();
}

void NoteEditorBridge::setPageFolder(const QString& folder)
{
    const QString canonical = QFileInfo(folder).canonicalFilePath();
    const QString f = canonical.isEmpty() ? folder : canonical;
    if (f == m_folder)
        return;
    m_folder = f;
    Q_EMIT configChanged();
}

QString NoteEditorBridge::locale() const
{
    if (!m_locale.isEmpty())
        return m_locale;
    return m_notes ? Localizer::resolvedLanguage(m_notes->language()) : QStringLiteral("en");
}

QUrl NoteEditorBridge::pageUrl() const
{
    // No folder is no page, never an index.html of the working folder.
    if (m_folder.isEmpty() || !QDir::isAbsolutePath(m_folder))
        return {};
    const QString index = QDir(m_folder).filePath(QStringLiteral("index.html"));
    return QFileInfo::exists(index) ? QUrl::fromLocalFile(index) : QUrl();
}

bool NoteEditorBridge::allowedPageUrl(const QUrl& url, const QString& folder)
{
    return insideNoteEditorFolder(url, folder);
}

bool NoteEditorBridge::allowedRequest(const QUrl& url, const QString& folder)
{
    return allowedNoteEditorRequest(url, folder);
}

bool NoteEditorBridge::engineCanStartWith(bool root, const QByteArray& disableSandbox, const QByteArray& chromiumFlags)
{
    return !root || !disableSandbox.isEmpty() || chromiumFlags.split(' ').contains("--no-sandbox");
}

bool NoteEditorBridge::engineCanStart()
{
    const bool can = engineCanStartWith(::geteuid() == 0, qgetenv("QTWEBENGINE_DISABLE_SANDBOX"),
                                    qgetenv("QTWEBENGINE_CHROMIUM_FLAGS"));
    if (!can)
        qWarning("The note editor stays closed: its web engine does not run as root with its sandbox on "
                 "(QTWEBENGINE_DISABLE_SANDBOX=1 turns the sandbox off)");
    return can;
}

bool NoteEditorBridge::allowNavigation(const QUrl& url, bool mainFrame) const
{
    return mainFrame && allowedPageUrl(url, m_folder);
}

std::optional<QuickNote> NoteEditorBridge::currentNote() const
{
    if (!m_notes)
        return std::nullopt;
    const auto id = storedform::parseUuid(m_noteID);
    if (!id)
        return std::nullopt;
    for (const QuickNote& n : m_notes->notes())
        if (n.id == *id && !n.deletedAt)
            return n;
    return std::nullopt;
}

void NoteEditorBridge::fail(const QString& e)
{
    if (m_commands)
        m_commands->setError(e);
}

void NoteEditorBridge::call(const QString& entry, const QVariantMap& payload)
{
    const QByteArray literal = QJsonDocument(QJsonObject::fromVariantMap(payload)).toJson(QJsonDocument::Compact);
    const int id = m_nextCall++;
    const QString script = QStringLiteral("(function(){return typeof window.tarvioRun==='function'&&window.tarvioRun(%1,%2,%3)===true;})()")
                               .arg(QString::fromUtf8(QJsonDocument(QJsonArray{entry}).toJson(QJsonDocument::Compact)).mid(1).chopped(1),
                                    QString::fromUtf8(literal), QString::number(id));
    Q_EMIT runScript(script, id);
}

void NoteEditorBridge::scriptStarted(int, bool started)
{
    if (!started)
        fail(NoteEditorCommands::loadFailedMessage());
}

void NoteEditorBridge::engineRefused()
{
    fail(NoteEditorCommands::rootRefusedMessage());
}

void NoteEditorBridge::loadFailed()
{
    fail(NoteEditorCommands::loadFailedMessage());
}

void NoteEditorBridge::pageCrashed()
{
    m_ready = false;
    m_loadedID.reset();
    Q_EMIT readyChanged();
}

void NoteEditorBridge::synchronize()
{
    if (!m_ready)
        return;
    const std::optional<QuickNote> note = currentNote();
    if (!note)
        return;
    const std::optional<QByteArray> json =
        note->editorDocument ? std::optional<QByteArray>(note->editorDocument->json) : std::nullopt;
    if (m_loadedID == note->id && m_knownJSON == json && m_knownText && *m_knownText == note->text)
        return;
    const bool sameNote = m_loadedID == note->id;
    m_loadedID = note->id;
    m_knownJSON = json;
    m_knownText = note->text;
    if (!sameNote)
        m_revision = 0;

    QVariantMap payload{{"noteID", storedform::uuidString(note->id)},
                        {"labels", m_labels},
                        {"locale", locale()},
                        {"direction", direction(locale())}};
    const QJsonDocument tree = json ? QJsonDocument::fromJson(*json) : QJsonDocument();
    if (tree.isObject())
        payload.insert("json", tree.object().toVariantMap());
    else
        payload.insert("html", renderLegacyHtml(quicknote::document(*note)));
    if (!sameNote && m_focusOnLoad) {
        payload.insert("focus", true);
        Q_EMIT keyboardWanted();
    }
    call(QStringLiteral("load"), payload);
}

void NoteEditorBridge::handle(const QVariantMap& message)
{
    const QVariant type = message.value("type");
    if (type.typeId() != QMetaType::QString)
        return;
    const QString t = type.toString();
    if (t == QLatin1String("ready")) {
        m_ready = true;
        Q_EMIT readyChanged();
        synchronize();
        return;
    }
    const std::optional<QuickNote> note = currentNote();
    if (!note || message.value("noteID").typeId() != QMetaType::QString
        || message.value("noteID").toString() != storedform::uuidString(note->id) || m_loadedID != note->id)
        return;
    if (t == QLatin1String("change")) {
        const QVariant rev = message.value("revision");
        bool integral = false;
        const double r = rev.toDouble(&integral);
        const bool isNumber = rev.typeId() == QMetaType::Double || rev.typeId() == QMetaType::Int
            || rev.typeId() == QMetaType::LongLong;
        if (!isNumber || !integral || r != std::floor(r) || r <= m_revision
            || message.value("json").typeId() != QMetaType::QVariantMap)
            return;
        const QByteArray bytes =
            QJsonDocument(QJsonObject::fromVariantMap(message.value("json").toMap())).toJson(QJsonDocument::Compact);
        const notedocument::Outcome made = notedocument::make(bytes);
        if (!made.document) {
            fail(made.error);
            return;
        }
        if (message.value("text").typeId() != QMetaType::QString || message.value("text").toString() != made.document->text) {
            fail(notedocument::corruptMessage());
            return;
        }
        m_revision = int(r);
        m_knownJSON = made.document->json;
        m_knownText = made.document->text;
        m_notes->editNote(note->id, *made.document);
        return;
    }
    if (t == QLatin1String("focus")) {
        Q_EMIT focusRequested();
        return;
    }
    if (t == QLatin1String("state")) {
        if (m_commands)
            m_commands->takeState(message);
        return;
    }
    if (t == QLatin1String("link")) {
        if (m_commands)
            m_commands->requestLink();
        Q_EMIT linkRequested();
    }
}

} // namespace tarvio

#pragma once

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QWebEngineUrlRequestInterceptor>
#include <QtQml/qqml.h>
#include <QtWebEngineQuick/qquickwebengineprofile.h>

namespace tarvio {

// Refuses every request outside the admitted page folders.
class NoteEditorInterceptor final : public QWebEngineUrlRequestInterceptor {
public:
    QHash<QString, int> folders; // folder -> pages that use it
    void interceptRequest(QWebEngineUrlRequestInfo& info) override;
};

// The one off-the-record profile of every editor page in an engine. It is
// made when the first page opens, so a later page does not wait for a
// browser context of its own; nothing of it exists while notes stay shut.
class NoteEditorProfile : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QQuickWebEngineProfile* profile READ profile CONSTANT)

public:
    explicit NoteEditorProfile(QObject* parent = nullptr);
    ~NoteEditorProfile() override;
    QQuickWebEngineProfile* profile() const { return m_profile; }
    void admit(const QString& folder);
    void dismiss(const QString& folder);

private:
    QQuickWebEngineProfile* m_profile;
    NoteEditorInterceptor m_interceptor;
};

// One page's claim on the profile: its folder is admitted while it lives.
class NoteEditorGuard : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(tarvio::NoteEditorProfile* host READ host WRITE setHost NOTIFY changed)
    Q_PROPERTY(QString folder READ folder WRITE setFolder NOTIFY changed)

public:
    using QObject::QObject;
    ~NoteEditorGuard() override;
    NoteEditorProfile* host() const { return m_host; }
    void setHost(NoteEditorProfile* h);
    QString folder() const { return m_folder; }
    void setFolder(const QString& f);

Q_SIGNALS:
    void changed();

private:
    void claim(bool on);
    QPointer<NoteEditorProfile> m_host;
    QString m_folder;
};

} // namespace tarvio

#pragma once

#include <QObject>
#include <QPointer>
#include <QWebEngineUrlRequestInterceptor>
#include <QtQml/qqml.h>
#include <QtWebEngineQuick/qquickwebengineprofile.h>

namespace tarvio {

class NoteEditorInterceptor final : public QWebEngineUrlRequestInterceptor {
public:
    QString folder;
    void interceptRequest(QWebEngineUrlRequestInfo& info) override;
};

// Keeps the editor page's profile to the page's own folder: every other
// request is refused before it leaves.
class NoteEditorGuard : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickWebEngineProfile* profile READ profile WRITE setProfile NOTIFY changed)
    Q_PROPERTY(QString folder READ folder WRITE setFolder NOTIFY changed)

public:
    using QObject::QObject;
    ~NoteEditorGuard() override;
    QQuickWebEngineProfile* profile() const { return m_profile; }
    void setProfile(QQuickWebEngineProfile* p);
    QString folder() const { return m_interceptor.folder; }
    void setFolder(const QString& f);

Q_SIGNALS:
    void changed();

private:
    QPointer<QQuickWebEngineProfile> m_profile;
    NoteEditorInterceptor m_interceptor;
};

} // namespace tarvio

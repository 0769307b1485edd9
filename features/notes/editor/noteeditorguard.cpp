#include "features/notes/editor/noteeditorguard.h"
#include "features/notes/noteeditorurls.h"

#include <QtWebEngineQuick/qquickwebengineprofile.h>

namespace tarvio {

void NoteEditorInterceptor::interceptRequest(QWebEngineUrlRequestInfo& info)
{
    if (!allowedNoteEditorRequest(info.requestUrl(), folder))
        info.block(true);
}

NoteEditorGuard::~NoteEditorGuard()
{
    if (m_profile)
        m_profile->setUrlRequestInterceptor(nullptr);
}

void NoteEditorGuard::setProfile(QQuickWebEngineProfile* p)
{
    if (p == m_profile)
        return;
    if (m_profile)
        m_profile->setUrlRequestInterceptor(nullptr);
    m_profile = p;
    if (m_profile)
        m_profile->setUrlRequestInterceptor(&m_interceptor);
    Q_EMIT changed();
}

void NoteEditorGuard::setFolder(const QString& f)
{
    if (f == m_interceptor.folder)
        return;
    m_interceptor.folder = f;
    Q_EMIT changed();
}

} // namespace tarvio

#include "features/notes/editor/noteeditorguard.h"
#include "features/notes/noteeditorurls.h"

#include <QtWebEngineQuick/qquickwebengineprofile.h>

namespace tarvio {

void NoteEditorInterceptor::interceptRequest(QWebEngineUrlRequestInfo& info)
{
    for (auto it = folders.cbegin(); it != folders.cend(); ++it)
        if (allowedNoteEditorRequest(info.requestUrl(), it.key()))
            return;
    info.block(true);
}

NoteEditorProfile::NoteEditorProfile(QObject* parent) : QObject(parent), m_profile(new QQuickWebEngineProfile(this))
{
    m_profile->setOffTheRecord(true);
    m_profile->setHttpCacheType(QQuickWebEngineProfile::MemoryHttpCache);
    m_profile->setPersistentCookiesPolicy(QQuickWebEngineProfile::NoPersistentCookies);
    m_profile->setSpellCheckEnabled(false);
    m_profile->setUrlRequestInterceptor(&m_interceptor);
}

NoteEditorProfile::~NoteEditorProfile()
{
    m_profile->setUrlRequestInterceptor(nullptr);
}

void NoteEditorProfile::admit(const QString& folder)
{
    if (!folder.isEmpty())
        ++m_interceptor.folders[folder];
}

void NoteEditorProfile::dismiss(const QString& folder)
{
    const auto it = m_interceptor.folders.find(folder);
    if (it != m_interceptor.folders.end() && --it.value() <= 0)
        m_interceptor.folders.erase(it);
}

NoteEditorGuard::~NoteEditorGuard()
{
    claim(false);
}

void NoteEditorGuard::claim(bool on)
{
    if (!m_host)
        return;
    if (on)
        m_host->admit(m_folder);
    else
        m_host->dismiss(m_folder);
}

void NoteEditorGuard::setHost(NoteEditorProfile* h)
{
    if (h == m_host)
        return;
    claim(false);
    m_host = h;
    claim(true);
    Q_EMIT changed();
}

void NoteEditorGuard::setFolder(const QString& f)
{
    if (f == m_folder)
        return;
    claim(false);
    m_folder = f;
    claim(true);
    Q_EMIT changed();
}

} // namespace tarvio

#pragma once

#include <QFileInfo>
#include <QString>
#include <QUrl>

namespace tarvio {

// A file inside the editor page's folder (both canonical).
inline bool insideNoteEditorFolder(const QUrl& url, const QString& folder)
{
    if (!url.isLocalFile() || folder.isEmpty())
        return false;
    const QString path = QFileInfo(url.toLocalFile()).canonicalFilePath();
    const QString base = QFileInfo(folder).canonicalFilePath();
    return !path.isEmpty() && !base.isEmpty() && path.startsWith(base + QLatin1Char('/'));
}

// What the page may load: its own files. The web channel's script is put in
// by the view, so the page fetches nothing else.
inline bool allowedNoteEditorRequest(const QUrl& url, const QString& folder)
{
    return insideNoteEditorFolder(url, folder);
}

} // namespace tarvio

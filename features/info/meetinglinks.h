#pragma once

#include <QList>
#include <QString>
#include <QUrl>
#include <optional>

namespace tarvio::meetinglink {

// The hosts of the meeting services whose links in an event's location or
// notes make it a meeting; a subdomain of one counts too.
const QList<QString>& meetingHosts();

// Every link of a text, in text order: "scheme://…", "mailto:…", and a bare
// "www.…" read as http.
QList<QUrl> detectLinks(const QString& text);

// The join link of an event: its own web address, whatever the host; else
// the first link to a meeting host in the location, then in the notes.
std::optional<QUrl> extract(const std::optional<QUrl>& eventURL, const std::optional<QString>& location,
                            const std::optional<QString>& notes);

} // namespace tarvio::meetinglink

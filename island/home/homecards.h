#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <optional>

namespace tarvio::homecards {

// Texts are English keys unless a field says it comes from data; the view
// translates the keys and shows data as plain text.

struct LinkBody {
    QString text;
    bool isKey = true;
    bool operator==(const LinkBody&) const = default;
};
LinkBody clipboardBody(const std::optional<QString>& newestClip);
LinkBody notesBody(const std::optional<QString>& firstNote);

} // namespace tarvio::homecards

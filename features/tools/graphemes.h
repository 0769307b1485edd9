#pragma once

#include <QString>
#include <QStringList>

namespace tarvio {

// User-perceived characters (ICU extended grapheme clusters).
QStringList graphemes(const QString& text);
qsizetype graphemeCount(const QString& text);

} // namespace tarvio

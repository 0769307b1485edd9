#pragma once

#include "model/contentrecords.h"

namespace tarvio {

// A list as nlohmann::json(v).dump(indent) writes it (compact when
// `indent` is 0) for a value `depth` levels into a document, appended to
// `out`, so a larger document can hold the lists without building them.
void appendJsonText(const QList<Clip>& v, QByteArray& out, int indent, int depth);
void appendJsonText(const QList<ShelfItem>& v, QByteArray& out, int indent, int depth);
void appendJsonText(const QList<QuickNote>& v, QByteArray& out, int indent, int depth);

} // namespace tarvio

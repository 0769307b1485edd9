#pragma once

#include "model/contentrecords.h"

#include <QString>
#include <QUrl>
#include <nlohmann/json_fwd.hpp>
#include <optional>

namespace tarvio::notedocument {

constexpr qsizetype maximumJsonBytes = 1024 * 1024;
constexpr int maximumNodes = 10'000;
constexpr int maximumDepth = 32;
constexpr qsizetype maximumTextLength = 100'000;
constexpr int maximumMarks = 8;
constexpr qsizetype maximumLinkLength = 4096;

// What a refusal says; the text of the corrupt-file read error.
QString corruptMessage();

struct Outcome {
    std::optional<NoteEditorDocument> document;
    QString error; // set when `document` is not
};

// Bytes from the editor page (any writer) in, the checked document in
// canonical form with its extracted text out.
Outcome make(const QByteArray& json);
// True when the stored bytes are canonical, describe an accepted tree and the
// text is that tree's extraction.
bool valid(const NoteEditorDocument& document);
// An address a link may carry: http(s) with a host or a non-empty mailto,
// no credentials, no control characters.
std::optional<QUrl> linkURL(const QString& address);

// The one deterministic writer: sorted keys, compact, "/" written "\/",
// integral numbers without a fraction.
QByteArray canonicalJson(const nlohmann::json& value);
// The plain text of a tree, counted the way the editor page counts
// positions: blocks after the first start with a line feed, hard breaks
// are line feeds.
QString extractText(const nlohmann::json& root);
// User-perceived characters, counted only as far as `limit` + 1.
qsizetype graphemeCount(const QString& text, qsizetype limit);
// Cc or Cf.
bool containsControlCharacter(const QString& text);

} // namespace tarvio::notedocument

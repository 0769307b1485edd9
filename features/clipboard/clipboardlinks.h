#pragma once

#include <QString>
#include <optional>

namespace tarvio {

// Copied web links without their tracking parameters.
struct ClipboardLinkCleaner {
    // The trimmed text with only its query rewritten (kept items as copied,
    // in order); nullopt for anything but an http(s) link with a host and no
    // user info, and for a link with nothing to remove.
    static std::optional<QString> clean(const QString& text);
};

// The one search of the clipboard tab, its count and the digit keys: a
// case-insensitive contains under full Unicode case folding of both sides.
struct ClipboardSearch {
    static bool matches(const QString& searchableText, const QString& query);
    static QString folded(const QString& text);
};

} // namespace tarvio

#pragma once

#include "features/ai/statusline/claudequota.h"

#include <string>

namespace tarvio {

enum class StatusLineMode { none, own, passthrough };

// Whole-argument match anywhere after the program name; the passthrough
// switch wins when both are given.
StatusLineMode statusLineMode(int argc, const char* const* argv);

// A whole percentage in the given locale (nullptr: LC_ALL, LC_NUMERIC, LANG,
// in that order), ties rounded to even, the locale's digits.
std::string formatUsedPercent(double percent, const char* localeName = nullptr);

// "Claude · 42% used", or "Claude · Quorvena" without windows; no line feed.
std::string statusLineText(const ClaudeQuotaSnapshot& snapshot, const char* localeName = nullptr);

} // namespace tarvio

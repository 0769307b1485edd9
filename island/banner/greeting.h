#pragma once

#include <QString>

namespace tarvio::greeting {

// "Hello" in a resolved language code (exact match), "Hello" for the rest.
QString word(const QString& language);
// Arabic is written from the right.
bool revealsFromRight(const QString& language);

// The handwriting family the greeting asks for; the kit registers it.
inline constexpr const char* family = "Marck Script";
inline constexpr double pointSize = 49;

// The word is written in over this long, after a short pause.
inline constexpr double revealDelay = 0.15;
inline constexpr double revealDuration = 3.1;
// Fraction of the word's width shown `seconds` after it appeared: an
// ease-in-out from 0 to 1; all of it at once with reduced motion.
double revealProgress(double seconds, bool reduceMotion);

} // namespace tarvio::greeting

#pragma once

#include <QString>

// Marks a system symbol name in C++ so the coverage test finds it; light
// enough for any layer above ui/ to include.
#define TARVIO_SYMBOL(name) QStringLiteral(name)

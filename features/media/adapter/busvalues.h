#pragma once

// The arguments of a D-Bus message as plain Qt values: strings, object
// paths and signatures as text, numbers in their own width, arrays of text
// as text lists, dictionaries as maps keyed by text, variants unwrapped,
// other arrays and structures as lists. Deeply nested or very long values
// are cut short rather than followed. Qt Core only; the message comes from
// libdbus.
#include <QVariantList>

struct DBusMessage;

namespace tarvio::mpris {

inline constexpr int maximumValueDepth = 32;
inline constexpr int maximumContainerItems = 10000;

QVariantList messageArguments(DBusMessage* message);

} // namespace tarvio::mpris

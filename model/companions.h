#pragma once

#include <QStringList>

namespace tarvio {

// The names of the drawn companion characters, in order; the first is the
// default Pomodoro companion.
inline const QStringList& companionCharacterNames()
{
    static const QStringList names = {
        QStringLiteral("Sorrel"), QStringLiteral("Cedar"), QStringLiteral("Fennel"), QStringLiteral("Willow"),
        QStringLiteral("Juniper"), QStringLiteral("Tulip"), QStringLiteral("Basil"), QStringLiteral("Marble"),
        QStringLiteral("Clover"), QStringLiteral("Hazel"), QStringLiteral("Poppy"), QStringLiteral("Cobalt"),
        QStringLiteral("Rowan"), QStringLiteral("Panda"), QStringLiteral("Pumpkin"), QStringLiteral("Saffron"),
        QStringLiteral("Thistle"), QStringLiteral("Yarrow"), QStringLiteral("Birch"),
    };
    return names;
}

} // namespace tarvio

#include "island/home/homecards.h"

namespace tarvio::homecards {

LinkBody clipboardBody(const std::optional<QString>& newestClip)
{
    if (newestClip)
        return {*newestClip, false};
    return {QStringLiteral("Nothing copied yet"), true};
}

LinkBody notesBody(const std::optional<QString>& firstNote)
{
    if (firstNote)
        return {*firstNote, false};
    return {QStringLiteral("The next little idea"), true};
}

} // namespace tarvio::homecards

#pragma once

#include "model/islandtab.h"

#include <QList>
#include <QString>
#include <array>
#include <optional>

namespace tarvio::releasenotes {

// One page of the release notes. Texts are the English keys.
struct Update {
    const char* symbol;
    const char* title;
    const char* detail;
    std::optional<IslandTab> tab; // what "Try it" opens
    const char* settings;         // the settings page "Open Settings" selects, or null
};

inline constexpr int pageCount = 6;
inline constexpr int lastPage = pageCount - 1;

const std::array<Update, pageCount>& updates();
// Any index is answered for the page nearest to it.
const Update& update(int page);
int clampedPage(int page);

enum class Action { tryIt, openSettings, takeTour, settingsGuide };

// The buttons under the page's text, by the first rule that applies: the
// two guides on the last page, "Try it" for a tab, "Open Settings" for a
// settings page, else none.
QList<Action> actionRow(int page);
QString actionId(Action action);
const char* actionTitle(Action action);
std::optional<Action> actionFromId(const QString& id);

// The header's title key: the first page always reads "What's new".
const char* headerTitle(int page);
// "1/6": not translated.
QString counter(int page);
// The public name and the version; the version may be empty.
QString versionLine(const QString& version);
bool showsBack(int page);
// "Next", or "Done" on the last page.
const char* forwardTitle(int page);

} // namespace tarvio::releasenotes

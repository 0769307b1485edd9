#pragma once

#include "model/tarviosettings.h"

#include <QString>
#include <QStringList>
#include <map>

namespace tarvio {

// Puts one settings page back to its defaults on values alone: the reset
// fields of the page's descriptor take the default record's values in the
// record's JSON form, the descriptor's reset rule and tab give a few keys
// finer rules, and everything the page does not show stays.
class SettingsReset {
public:
    SettingsReset() = delete;

    // Page id to the settings record's JSON keys among the page's reset
    // fields (16 pages); the `extra` ones are left out.
    static const std::map<QString, QStringList>& keys();

    // Whether the page has reset fields, of the record or of its `extra`.
    // The window shows its Restore section then.
    static bool hasResettableKeys(const QString& page);

    // A new record with the page's settings at their defaults; `current` is
    // not changed and nothing is stored. The result went through the
    // record's decoder, so it is clamped like any read. Throws the record's
    // coding errors (SettingsEncodeError, SettingsDecodeError).
    static TarvioSettings restore(const QString& page, const TarvioSettings& current);

    // The same without throwing: nullopt and the error's text in `error`.
    static std::optional<TarvioSettings> tryRestore(const QString& page, const TarvioSettings& current,
                                                    QString* error = nullptr);
};

} // namespace tarvio

#pragma once

#include "model/contentrecords.h"
#include "model/tarviosettings.h"

#include <QString>
#include <optional>

namespace tarvio {

// A part whose records live in the content file (clips, shelf, notes). The
// file knows only the stored form; each part puts its own list into it and
// takes it back, and hears about what happened to the file.
class ContentSection {
public:
    virtual ~ContentSection() = default;

    // Adds this part's records to what is about to be written (or kept).
    virtual void putRecords(StoredData& data) const = 0;
    // Replaces this part's records with the ones read or restored.
    virtual void takeRecords(const StoredData& data) = 0;

    // The file's content is in. `late`: it was read in the background while
    // the part was already in use, and `added` is what the part held then.
    virtual void contentRead(bool late, const StoredData& added)
    {
        (void)late;
        (void)added;
    }
    // A restored backup replaces every part's records: before anything is
    // replaced, and once all of them are.
    virtual void aboutToRestore() {}
    virtual void restored() {}
    // The file could not be read or written (a text to show), or a write
    // went through again (nothing).
    virtual void saveErrorChanged(std::optional<QString> error) { (void)error; }
    // A settings write, once published and before the settings callbacks
    // and watches hear of it:
    // limits on what the file holds apply (and are saved) first.
    // `requested` is the record as written, before it was normalised.
    virtual void settingsWritten(const TarvioSettings& old, const TarvioSettings& requested)
    {
        (void)old;
        (void)requested;
    }
};

} // namespace tarvio

#pragma once

#include "model/contentrecords.h"

namespace tarvio {

// Keeps the pending reminder notifications in step with the notes; returns
// at once, the work runs later.
class NoteReminderScheduler {
public:
    virtual ~NoteReminderScheduler() = default;
    virtual void reconcile(const QList<QuickNote>& notes) = 0;
};

} // namespace tarvio

#pragma once

// Records every reconcile of the note reminders.
#include "features/notes/notereminders.h"

#include <vector>

namespace tarvio {

class FakeNoteReminders final : public NoteReminderScheduler {
public:
    void reconcile(const QList<QuickNote>& notes) override { reconciled.push_back(notes); }
    std::vector<QList<QuickNote>> reconciled;
};

} // namespace tarvio

#pragma once

#include <QString>
#include <QStringList>

class QProcess;

namespace tarvio {

// Every descriptor of ours above the three standard streams is closed in
// the child when it starts the program: libraries open some without
// close-on-exec, and a child has no business with them. For start(), not
// the static startDetached().
void keepOnlyStandardStreams(QProcess& process);

// Starts `program` (a path) in a session of its own that outlives us, with
// its standard streams on /dev/null and none of our other descriptors: what
// QProcess::startDetached() does, without the descriptors it leaks. False
// when it could not be started.
bool startDetachedProcess(const QString& program, const QStringList& arguments);

// The same, run in a forked child before exec: marks descriptors 3 and up
// close-on-exec. Async-signal-safe.
void markDescriptorsCloseOnExec();

} // namespace tarvio

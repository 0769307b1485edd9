#pragma once

class QProcess;

namespace tarvio {

// Every descriptor of ours above the three standard streams is closed in
// the child when it starts the program: libraries open some without
// close-on-exec, and a child has no business with them. For start(), not
// the static startDetached().
void keepOnlyStandardStreams(QProcess& process);

// The same, run in a forked child before exec: marks descriptors 3 and up
// close-on-exec. Async-signal-safe.
void markDescriptorsCloseOnExec();

} // namespace tarvio

#pragma once

namespace tarvio {

// The parts that pull in large libraries (the calendar server's client,
// Qt Multimedia, Qt Positioning, libarchive...) are modules of their own,
// "tarvio-<part>.so" beside the GUI module, opened the first time their
// feature runs: a start maps none of them.
//
// The entry point `symbol` of the module `fileName`, which is opened once
// and kept for the process; null, after a warning, when it cannot be.
void* onDemandSymbol(const char* fileName, const char* symbol);

template <class Entry>
Entry onDemandEntry(const char* fileName, const char* symbol)
{
    return reinterpret_cast<Entry>(onDemandSymbol(fileName, symbol));
}

} // namespace tarvio

#pragma once

namespace tarvio {

// Loads the GUI module beside the executable and runs it.
int runGui(int argc, char** argv);

} // namespace tarvio

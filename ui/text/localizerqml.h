#pragma once

namespace tarvio {

class LocalizerBridge;

// Makes `bridge` the Localizer singleton of the Tarvio.Text module. Call
// once, before the first QML engine loads anything; the caller keeps the
// bridge alive for as long as any engine runs.
void registerLocalizerQml(LocalizerBridge* bridge);

} // namespace tarvio

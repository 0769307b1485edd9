#pragma once

// The Now Playing adapter's output: one JSON envelope per line, of which the
// "data" lines carry the session's complete state.
#include "features/media/mediastate.h"

#include <QByteArray>
#include <QByteArrayView>
#include <optional>
#include <string_view>
#include <vector>

namespace tarvio {

// The snapshot of one line, when it is a "data" envelope with a payload.
// A member of the wrong type voids the whole line.
std::optional<MediaSnapshot> decodeMediaLine(std::string_view line);

// Splits the stream at line feeds; main thread, one per stream process.
class MediaLineDecoder {
public:
    // A line longer than this, still without its line feed, is dropped.
    static constexpr qsizetype maximumBuffer = 16 * 1024 * 1024;

    std::vector<MediaSnapshot> append(QByteArrayView bytes);
    void reset() { m_buffer.clear(); }
    qsizetype buffered() const { return m_buffer.size(); }

private:
    QByteArray m_buffer;
};

} // namespace tarvio

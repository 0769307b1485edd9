#include "features/media/mediastream.h"

#include "platform/base/jsontext.h"

#include <nlohmann/json.hpp>

namespace tarvio {

namespace {

// Nested deeper than any envelope needs: refused before it is built.
constexpr std::size_t maximumDepth = 32;

// False when the member is there with the wrong type.
bool readText(const nlohmann::json& object, const char* key, std::optional<QString>& out)
{
    const auto it = object.find(key);
    if (it == object.end() || it->is_null())
        return true;
    if (!it->is_string())
        return false;
    const auto& s = it->get_ref<const std::string&>();
    out = QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
    return true;
}

bool readNumber(const nlohmann::json& object, const char* key, std::optional<double>& out)
{
    const auto it = object.find(key);
    if (it == object.end() || it->is_null())
        return true;
    if (!it->is_number())
        return false;
    out = it->get<double>();
    return true;
}

bool readBool(const nlohmann::json& object, const char* key, std::optional<bool>& out)
{
    const auto it = object.find(key);
    if (it == object.end() || it->is_null())
        return true;
    if (!it->is_boolean())
        return false;
    out = it->get<bool>();
    return true;
}

} // namespace

std::optional<MediaSnapshot> decodeMediaLine(std::string_view line)
{
    if (jsontext::nestingDepth(line) > maximumDepth)
        return std::nullopt;
    const nlohmann::json envelope = nlohmann::json::parse(line.begin(), line.end(), nullptr, false);
    if (!envelope.is_object())
        return std::nullopt;
    const auto type = envelope.find("type");
    if (type == envelope.end() || !type->is_string())
        return std::nullopt;
    const auto payload = envelope.find("payload");
    if (payload != envelope.end() && !payload->is_null() && !payload->is_object())
        return std::nullopt;
    if (type->get_ref<const std::string&>() != "data" || payload == envelope.end() || payload->is_null())
        return std::nullopt;

    const nlohmann::json& p = *payload;
    MediaSnapshot s;
    const bool ok = readText(p, "bundleIdentifier", s.bundleIdentifier)
        && readText(p, "parentApplicationBundleIdentifier", s.parentApplicationBundleIdentifier)
        && readText(p, "title", s.title) && readText(p, "artist", s.artist) && readText(p, "album", s.album)
        && readBool(p, "playing", s.playing) && readNumber(p, "durationMicros", s.durationMicros)
        && readNumber(p, "elapsedTimeMicros", s.elapsedTimeMicros)
        && readNumber(p, "timestampEpochMicros", s.timestampEpochMicros)
        && readNumber(p, "playbackRate", s.playbackRate) && readText(p, "artworkData", s.artworkData)
        && readText(p, "artworkMimeType", s.artworkMimeType);
    if (!ok)
        return std::nullopt;
    return s;
}

std::vector<MediaSnapshot> MediaLineDecoder::append(QByteArrayView bytes)
{
    std::vector<MediaSnapshot> out;
    m_buffer.append(bytes);
    if (m_buffer.size() > maximumBuffer) {
        m_buffer.clear();
        return out;
    }
    qsizetype start = 0;
    for (qsizetype end = m_buffer.indexOf('\n'); end >= 0; end = m_buffer.indexOf('\n', start)) {
        const std::string_view line(m_buffer.constData() + start, static_cast<std::size_t>(end - start));
        if (auto snapshot = decodeMediaLine(line))
            out.push_back(std::move(*snapshot));
        start = end + 1;
    }
    m_buffer.remove(0, start);
    return out;
}

} // namespace tarvio

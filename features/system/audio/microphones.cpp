#include "features/system/audio/microphones.h"

#include "model/localizer.h"
#include "platform/base/jsontext.h"
#include "platform/defaults.h"

#include <nlohmann/json.hpp>

namespace tarvio {

bool microphonesMuted(const std::vector<InputDevice>& devices)
{
    if (devices.empty())
        return false;
    for (const InputDevice& d : devices)
        if (!d.muted)
            return false;
    return true;
}

MicrophoneMute::MicrophoneMute(Clock& clock, Defaults& defaults, IslandContext& island, Host host, QObject* parent)
    : QObject(parent), m_clock(clock), m_defaults(defaults), m_island(island), m_host(std::move(host))
{
}

MicrophoneMute::~MicrophoneMute() { *m_alive = false; }

MicrophoneRestoreRecord decodeMicrophoneRestore(QByteArrayView bytes)
{
    MicrophoneRestoreRecord record;
    // Depth-limited: the stored record is outside text once it is on disk.
    const auto json = jsontext::parse(std::string_view(bytes.data(), std::size_t(bytes.size())));
    if (!json || !json->is_object())
        return record;
    for (auto it = json->begin(); it != json->end(); ++it) {
        if (!it->is_array())
            return {};
        std::vector<MicrophoneControl> controls;
        for (const auto& c : *it) {
            if (!c.is_object() || !c.contains("selector") || !c.contains("element") || !c.contains("value")
                || !c["selector"].is_number_unsigned() || !c["element"].is_number_unsigned() || !c["value"].is_number())
                return {};
            const auto selector = c["selector"].get<std::uint64_t>(), element = c["element"].get<std::uint64_t>();
            if (selector > UINT32_MAX || element > UINT32_MAX)
                return {};
            controls.push_back({std::uint32_t(selector), std::uint32_t(element), c["value"].get<double>()});
        }
        record[QString::fromStdString(it.key())] = std::move(controls);
    }
    return record;
}

MicrophoneRestoreRecord MicrophoneMute::restoreRecord() const
{
    const auto bytes = m_defaults.dataValue(QString::fromLatin1(restoreKey));
    return bytes ? decodeMicrophoneRestore(*bytes) : MicrophoneRestoreRecord{};
}

void MicrophoneMute::storeRecord(const MicrophoneRestoreRecord& record)
{
    nlohmann::json json = nlohmann::json::object();
    for (const auto& [uid, controls] : record) {
        nlohmann::json list = nlohmann::json::array();
        for (const MicrophoneControl& c : controls)
            list.push_back({{"selector", c.selector}, {"element", c.element}, {"value", c.value}});
        json[uid.toStdString()] = std::move(list);
    }
    const std::string text = json.dump();
    m_defaults.setData(QString::fromLatin1(restoreKey), QByteArray(text.data(), qsizetype(text.size())));
}

void MicrophoneMute::showUnavailable()
{
    IslandBanner b;
    b.title = QStringLiteral("Microphone");
    b.detail = Localizer::translate(QStringLiteral("Some input devices do not support system mute."),
                                    m_island.settings().language);
    b.symbol = QStringLiteral("mic.badge.xmark");
    b.isWarning = true;
    m_island.showBanner(std::move(b));
}

void MicrophoneMute::publish(std::vector<InputDevice> devices)
{
    if (devices == m_devices)
        return;
    m_devices = std::move(devices);
    Q_EMIT devicesChanged();
}

void MicrophoneMute::refreshDevices(bool whileExpanded)
{
    InputAudio* input = m_host.input();
    if (!input || m_refresh.busy())
        return;
    const auto token = m_refresh.begin(m_clock);
    std::weak_ptr<bool> alive = m_alive;
    input->devices([alive, token, whileExpanded, this](std::optional<std::vector<InputDevice>> devices) {
        if (!alive.lock() || !m_refresh.finish(token))
            return;
        // No answer in time keeps the last list rather than emptying it.
        if (!devices || (whileExpanded && !m_island.isExpanded()))
            return;
        publish(std::move(*devices));
    });
}

void MicrophoneMute::toggleMicrophone()
{
    InputAudio* input = m_host.input();
    if (m_toggleInFlight || !input)
        return;
    m_toggleInFlight = true;
    m_refreshToken = m_refresh.begin(m_clock, deadline);
    std::weak_ptr<bool> alive = m_alive;
    input->devices([alive, this](std::optional<std::vector<InputDevice>> read) {
        if (!alive.lock())
            return;
        std::vector<InputDevice> devices = read.value_or(std::vector<InputDevice>{});
        publish(devices);
        if (devices.empty()) {
            m_refresh.finish(m_refreshToken);
            m_toggleInFlight = false;
            showUnavailable();
            return;
        }
        const bool mute = !microphonesMuted(devices);
        if (mute && m_host.cancelRecognitionIfListening)
            m_host.cancelRecognitionIfListening();
        setMuted(mute, [alive, this, mute](std::vector<InputDevice> after) {
            if (alive.lock())
                finish(mute, std::move(after));
        });
    });
}

void MicrophoneMute::finish(bool mute, std::vector<InputDevice> devices)
{
    m_refresh.finish(m_refreshToken);
    m_toggleInFlight = false;
    publish(devices);
    if (devices.empty() || microphonesMuted(devices) != mute) {
        showUnavailable();
        return;
    }
    IslandBanner b;
    b.title = mute ? QStringLiteral("Microphone muted") : QStringLiteral("Microphone on");
    b.detail = devices.front().name;
    b.symbol = mute ? QStringLiteral("mic.slash.fill") : QStringLiteral("mic.fill");
    b.isNeutral = mute;
    b.preferredWidth = 360;
    m_island.showBanner(std::move(b));
}

void MicrophoneMute::setMuted(bool mute, std::function<void(std::vector<InputDevice>)> done)
{
    // One change at a time: each reads the record at its start and writes
    // it at its end, so an overlapping one would lose what the other saved.
    m_changes.push_back({mute, std::move(done)});
    if (m_changes.size() == 1)
        runChange();
}

void MicrophoneMute::runChange()
{
    const bool mute = m_changes.front().mute;
    std::weak_ptr<bool> alive = m_alive;
    change(mute, [alive, this](std::vector<InputDevice> after) {
        if (!alive.lock())
            return;
        auto done = std::move(m_changes.front().done);
        m_changes.pop_front();
        if (done)
            done(std::move(after));
        if (alive.lock() && !m_changes.empty())
            runChange();
    });
}

void MicrophoneMute::change(bool mute, std::function<void(std::vector<InputDevice>)> done)
{
    InputAudio* input = m_host.input();
    if (!input)
        return done({});
    std::weak_ptr<bool> alive = m_alive;
    input->devices([alive, this, mute, done = std::move(done)](std::optional<std::vector<InputDevice>> read) {
        if (!alive.lock())
            return;
        InputAudio* input = m_host.input();
        const std::vector<InputDevice> devices = read.value_or(std::vector<InputDevice>{});
        if (!input || devices.empty())
            return done(devices);

        auto record = std::make_shared<MicrophoneRestoreRecord>(restoreRecord());
        if (mute) {
            for (const InputDevice& d : devices)
                if (!record->count(d.uid))
                    (*record)[d.uid] = {MicrophoneControl{MicrophoneControl::muteSelector, 0, d.muted ? 1.0 : 0.0}};
            storeRecord(*record);
        }

        auto left = std::make_shared<std::size_t>(devices.size());
        auto allDone = [alive, this, record, done] {
            if (!alive.lock())
                return;
            storeRecord(*record);
            InputAudio* input = m_host.input();
            if (!input)
                return done({});
            input->devices([alive, done](std::optional<std::vector<InputDevice>> after) {
                if (alive.lock())
                    done(after.value_or(std::vector<InputDevice>{}));
            });
        };
        for (const InputDevice& d : devices) {
            bool value = true;
            if (!mute) {
                // Exactly the state saved before muting; a source muted
                // elsewhere with nothing saved is unmuted.
                value = false;
                if (const auto it = record->find(d.uid); it != record->end())
                    for (const MicrophoneControl& c : it->second)
                        if (c.selector == MicrophoneControl::muteSelector)
                            value = c.value != 0;
            }
            const QString uid = d.uid;
            input->setMuted(uid, value, [alive, mute, uid, record, left, allDone](bool ok) {
                if (!alive.lock())
                    return;
                if (!mute && ok)
                    record->erase(uid);
                if (--*left == 0)
                    allDone();
            });
        }
    });
}

} // namespace tarvio

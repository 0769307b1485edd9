#include "platform/linux/pulseaudioclients.h"

#include "platform/linux/asyncreply.h"
#include "platform/linux/pulseclient.h"

#include <QStringDecoder>
#include <set>

namespace tarvio {

namespace pulseprops {

namespace {

constexpr qsizetype maxValueBytes = 255;

// A string property: UTF-8 up to its terminating NUL, nothing else.
std::optional<QString> text(QByteArray value)
{
    while (value.endsWith('\0'))
        value.chop(1);
    if (value.isEmpty() || value.size() > maxValueBytes || value.contains('\0'))
        return std::nullopt;
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString s = utf8(value);
    if (utf8.hasError())
        return std::nullopt;
    s = s.trimmed();
    for (const QChar ch : s)
        if (ch.category() == QChar::Other_Control)
            return std::nullopt;
    return s.isEmpty() ? std::nullopt : std::optional<QString>(s);
}

} // namespace

std::optional<RecordingClient> recordingClient(const std::vector<std::pair<QByteArray, QByteArray>>& properties)
{
    std::optional<QString> appID, binary, pid;
    for (const auto& [name, value] : properties) {
        if (name == "pipewire.access.portal.app_id" && !appID)
            appID = text(value);
        else if (name == "application.process.binary" && !binary)
            binary = text(value);
        else if (name == "application.process.id" && !pid)
            pid = text(value);
    }
    // A sandbox's app id is reverse-DNS: anything else is not one.
    if (appID)
        for (const QChar ch : *appID)
            if (!(ch.isLetterOrNumber() && ch.unicode() < 128) && ch != QLatin1Char('.') && ch != QLatin1Char('_')
                && ch != QLatin1Char('-')) {
                appID.reset();
                break;
            }
    RecordingClient out;
    if (appID) {
        out.identity = *appID;
    } else if (binary) {
        const QString base = binary->section(QLatin1Char('/'), -1);
        if (base.isEmpty() || base == QLatin1String(".") || base == QLatin1String(".."))
            return std::nullopt;
        out.identity = base;
    } else {
        return std::nullopt;
    }
    if (pid && pid->size() <= 10) {
        bool ok = false;
        const qint64 n = pid->toLongLong(&ok);
        if (ok && n > 0 && n <= 0x7fffffff && !pid->startsWith(QLatin1Char('+')))
            out.pid = n;
    }
    return out;
}

} // namespace pulseprops

PulseAudioClients::PulseAudioClients(Clock& clock) : m_clock(clock)
{
    m_client = std::make_unique<PulseClient>(
        clock, pa_subscription_mask_t(PA_SUBSCRIPTION_MASK_SOURCE_OUTPUT | PA_SUBSCRIPTION_MASK_SOURCE),
        [this](pa_subscription_event_type_t type, uint32_t) {
            ++m_notices;
            // Streams only: a source's level steps change no recording client.
            if ((type & PA_SUBSCRIPTION_EVENT_FACILITY_MASK) == PA_SUBSCRIPTION_EVENT_SOURCE_OUTPUT)
                postToMain(&m_owner, [this] {
                    if (m_onChange)
                        m_onChange();
                });
        },
        [this](bool subscribed) {
            m_subscribed = subscribed;
            ++m_notices;
        });
}

PulseAudioClients::~PulseAudioClients() { m_client.reset(); }

void PulseAudioClients::setChangeHandler(std::function<void()> handler)
{
    m_onChange = std::move(handler);
    m_client->run([](pa_context*) {}); // connects, so the streams' notices come
}

namespace {

struct Listing {
    std::set<uint32_t> monitors;
    std::vector<RecordingClient> clients;
    std::function<void(std::optional<std::vector<RecordingClient>>)> deliver;
};

std::vector<std::pair<QByteArray, QByteArray>> interestingProperties(pa_proplist* p)
{
    std::vector<std::pair<QByteArray, QByteArray>> out;
    if (!p)
        return out;
    for (const char* key : {"pipewire.access.portal.app_id", "application.process.binary", "application.process.id"}) {
        const void* data = nullptr;
        size_t size = 0;
        if (pa_proplist_get(p, key, &data, &size) == 0 && data)
            out.emplace_back(QByteArray(key), QByteArray(static_cast<const char*>(data), qsizetype(size)));
    }
    return out;
}

} // namespace

void PulseAudioClients::recordingClients(std::function<void(std::optional<std::vector<RecordingClient>>)> done)
{
    using List = std::vector<RecordingClient>;
    // Nothing changed since the last listing: it answers at once, with no
    // event through the loop.
    if (m_subscribed && m_listing && m_listingNotices == m_notices)
        return done(m_listing);
    const quint64 asked = m_notices;
    auto reply = OnceReply<List>::start(&m_owner, m_clock, kBackendDeadline,
                                        [this, asked, done = std::move(done)](std::optional<List> clients) {
                                            // A notice during the listing makes the next call ask again.
                                            m_listing = clients;
                                            m_listingNotices = asked;
                                            done(std::move(clients));
                                        });
    QObject* owner = &m_owner;
    m_client->run([owner, reply](pa_context* c) {
        auto deliver = [owner, reply](std::optional<List> l) { postToMain(owner, [reply, l] { reply->finish(l); }); };
        if (!c)
            return deliver(std::nullopt);
        auto* listing = new Listing{{}, {}, deliver};
        PulseClient::sources(c, [c, listing](bool ok, std::vector<const pa_source_info*> infos) {
            if (!ok) {
                listing->deliver(std::nullopt);
                delete listing;
                return;
            }
            for (const pa_source_info* i : infos)
                if (i->monitor_of_sink != PA_INVALID_INDEX)
                    listing->monitors.insert(i->index);
            pa_operation* o = pa_context_get_source_output_info_list(
                c,
                [](pa_context*, const pa_source_output_info* i, int eol, void* u) {
                    auto* listing = static_cast<Listing*>(u);
                    if (eol == 0 && i) {
                        if (!i->corked && !listing->monitors.count(i->source))
                            if (auto client = pulseprops::recordingClient(interestingProperties(i->proplist)))
                                listing->clients.push_back(*client);
                        return;
                    }
                    listing->deliver(eol > 0 ? std::optional<List>(listing->clients) : std::nullopt);
                    delete listing;
                },
                listing);
            if (!o) {
                listing->deliver(std::nullopt);
                delete listing;
                return;
            }
            pa_operation_unref(o);
        });
    });
}

} // namespace tarvio

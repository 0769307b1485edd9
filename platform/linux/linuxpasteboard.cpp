#include "platform/linux/linuxpasteboard.h"

#include "platform/linux/asyncreply.h"
#include "platform/linux/pasteboardtypes.h"
#include "platform/linux/xcbclient.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <cstdlib>
#include <cstring>

namespace tarvio {

namespace {
constexpr double kReadLimit = 1.0;
constexpr qsizetype kMaxItemBytes = 64 * 1024 * 1024;
// Every format of a large clipboard takes longer than one wanted type.
constexpr double kFormatsReadLimit = 3.0;

} // namespace

// Fetches targets of the CLIPBOARD selection into a window of ours, one at
// a time, following the incremental protocol for large data.
class SelectionReader {
public:
    using Got = std::function<void(std::optional<QByteArray>, xcb_atom_t type)>;

    explicit SelectionReader(XcbClient& x) : m_x(x)
    {
        xcb_connection_t* c = x.connection();
        m_window = xcb_generate_id(c);
        const uint32_t mask = XCB_EVENT_MASK_PROPERTY_CHANGE;
        xcb_create_window(c, XCB_COPY_FROM_PARENT, m_window, x.root(), 0, 0, 1, 1, 0, XCB_WINDOW_CLASS_INPUT_ONLY,
                          XCB_COPY_FROM_PARENT, XCB_CW_EVENT_MASK, &mask);
        m_clipboard = x.atom("CLIPBOARD");
        m_property = x.atom("TARVIO_SELECTION");
        m_incr = x.atom("INCR");
        m_handler = x.addEventHandler([this](xcb_generic_event_t* ev) { event(ev); });
        x.flush();
    }
    ~SelectionReader()
    {
        m_x.removeEventHandler(m_handler);
        xcb_destroy_window(m_x.connection(), m_window);
        xcb_flush(m_x.connection());
    }

    void owner(std::function<void(bool hasOwner)> f)
    {
        auto cookie = xcb_get_selection_owner(m_x.connection(), m_clipboard);
        m_x.onReply(cookie.sequence, [f](xcb_generic_reply_t* r) {
            f(r && reinterpret_cast<xcb_get_selection_owner_reply_t*>(r)->owner != XCB_NONE);
        });
        m_x.flush();
    }

    void convert(xcb_atom_t target, Got got)
    {
        m_target = target;
        m_got = std::move(got);
        m_incremental = false;
        m_buffer.clear();
        xcb_delete_property(m_x.connection(), m_window, m_property);
        xcb_convert_selection(m_x.connection(), m_window, m_clipboard, target, m_property, XCB_CURRENT_TIME);
        m_x.flush();
    }

    // Forgets the transfer in progress (its deadline passed).
    void abandon()
    {
        m_got = nullptr;
        m_incremental = false;
        m_buffer.clear();
    }

    void atomNames(const std::vector<xcb_atom_t>& atoms, std::function<void(QStringList)> f)
    {
        auto names = std::make_shared<QStringList>();
        auto left = std::make_shared<size_t>(atoms.size());
        if (atoms.empty())
            return f({});
        for (xcb_atom_t a : atoms) {
            auto cookie = xcb_get_atom_name(m_x.connection(), a);
            m_x.onReply(cookie.sequence, [names, left, f](xcb_generic_reply_t* r) {
                if (r) {
                    auto* nr = reinterpret_cast<xcb_get_atom_name_reply_t*>(r);
                    names->append(QString::fromLatin1(xcb_get_atom_name_name(nr), xcb_get_atom_name_name_length(nr)));
                }
                if (--*left == 0)
                    f(*names);
            });
        }
        m_x.flush();
    }

private:
    void finish(std::optional<QByteArray> data, xcb_atom_t type)
    {
        if (!m_got)
            return;
        auto got = std::move(m_got);
        m_got = nullptr;
        m_incremental = false;
        got(std::move(data), type);
    }

    void fetch(bool chunk)
    {
        auto cookie = xcb_get_property(m_x.connection(), 1, m_window, m_property, XCB_GET_PROPERTY_TYPE_ANY, 0,
                                       uint32_t(kMaxItemBytes / 4 + 1));
        m_x.onReply(cookie.sequence, [this, chunk](xcb_generic_reply_t* r) {
            if (!m_got)
                return;
            auto* pr = reinterpret_cast<xcb_get_property_reply_t*>(r);
            if (!pr || pr->bytes_after > 0) // failed, or over the cap
                return finish(std::nullopt, XCB_NONE);
            const int len = xcb_get_property_value_length(pr);
            const char* bytes = static_cast<const char*>(xcb_get_property_value(pr));
            if (!chunk && pr->type == m_incr) {
                m_incremental = true; // deleting the property started the transfer
                m_incrType = XCB_NONE;
                return;
            }
            if (!chunk)
                return finish(QByteArray(bytes, len), pr->type);
            if (len == 0)
                return finish(m_buffer, m_incrType);
            m_incrType = pr->type;
            if (m_buffer.size() + len > kMaxItemBytes)
                return finish(std::nullopt, XCB_NONE);
            m_buffer.append(bytes, len);
        });
        m_x.flush();
    }

    void event(xcb_generic_event_t* ev)
    {
        const uint8_t type = ev->response_type & 0x7f;
        if (type == XCB_SELECTION_NOTIFY) {
            auto* e = reinterpret_cast<xcb_selection_notify_event_t*>(ev);
            if (!m_got || m_incremental || e->requestor != m_window || e->selection != m_clipboard ||
                e->target != m_target)
                return;
            if (e->property == XCB_NONE)
                return finish(std::nullopt, XCB_NONE);
            fetch(false);
        } else if (type == XCB_PROPERTY_NOTIFY) {
            auto* e = reinterpret_cast<xcb_property_notify_event_t*>(ev);
            if (m_got && m_incremental && e->window == m_window && e->atom == m_property &&
                e->state == XCB_PROPERTY_NEW_VALUE)
                fetch(true);
        }
    }

    XcbClient& m_x;
    xcb_window_t m_window = 0;
    xcb_atom_t m_clipboard = 0, m_property = 0, m_incr = 0, m_target = 0, m_incrType = 0;
    int m_handler = 0;
    Got m_got;
    bool m_incremental = false;
    QByteArray m_buffer;
};

LinuxPasteboard::LinuxPasteboard(Clock& clock) : m_clock(clock), m_x(XcbClient::connectIfX11())
{
    if (m_x)
        m_reader = std::make_unique<SelectionReader>(*m_x);
    if (QClipboard* cb = QGuiApplication::clipboard()) {
        // Qt reports owner changes (XFixes on X11); our own writes count
        // where they are made, so a change while we own it is ours.
        QObject::connect(cb, &QClipboard::dataChanged, &m_owner, [this, cb] {
            if (cb->ownsClipboard())
                return;
            ++m_changeCount;
            if (m_changed)
                m_changed();
        });
        m_tellsChanges = true;
        if (m_x) {
            static const char name[] = "XFIXES";
            auto cookie = xcb_query_extension(m_x->connection(), sizeof name - 1, name);
            xcb_query_extension_reply_t* reply = xcb_query_extension_reply(m_x->connection(), cookie, nullptr);
            m_tellsChanges = reply && reply->present;
            std::free(reply);
        }
    }
}

bool LinuxPasteboard::setChangeHandler(std::function<void()> changed)
{
    m_changed = std::move(changed);
    return m_tellsChanges;
}

LinuxPasteboard::~LinuxPasteboard() = default;

void LinuxPasteboard::write(QMimeData* data)
{
    if (QClipboard* cb = QGuiApplication::clipboard())
        cb->setMimeData(data, QClipboard::Clipboard);
    else
        delete data;
    ++m_changeCount;
}

void LinuxPasteboard::writeText(const QString& text)
{
    auto* d = new QMimeData;
    d->setText(text);
    write(d);
}

void LinuxPasteboard::writeData(const QString& type, const QByteArray& bytes)
{
    auto* d = new QMimeData;
    if (type == PasteboardType::plainText)
        d->setText(QString::fromUtf8(bytes));
    else
        d->setData(mimeForPasteboardType(type), bytes);
    write(d);
}

void LinuxPasteboard::writeFileUrls(const QList<QUrl>& urls)
{
    auto* d = new QMimeData;
    d->setUrls(urls);
    write(d);
}

void LinuxPasteboard::writeFormats(const PasteboardFormats& formats)
{
    auto* d = new QMimeData;
    for (const auto& [mime, bytes] : formats.formats)
        d->setData(mime, bytes);
    write(d);
}

void LinuxPasteboard::readFormats(qint64 maxBytes, std::function<void(FormatsRead)> done)
{
    Read r;
    r.formatsDone = std::move(done);
    r.maxBytes = maxBytes;
    m_reads.push_back(std::move(r));
    startNextRead();
}

void LinuxPasteboard::startFormatsRead(qint64 maxBytes, std::function<void(FormatsRead)> done)
{
    if (!m_reader) {
        FormatsRead out;
        PasteboardFormats formats;
        if (QClipboard* cb = QGuiApplication::clipboard(); cb && cb->mimeData()) {
            const QMimeData* md = cb->mimeData();
            for (const QString& f : md->formats())
                formats.formats.append({f, md->data(f)});
        }
        if (formats.size() > maxBytes)
            out.tooLarge = true;
        else
            out.formats = formats;
        done(out);
        return startNextRead();
    }
    m_reading = true;
    auto reply = OnceReply<FormatsRead>::start(&m_owner, m_clock, kFormatsReadLimit,
                                               [this, done = std::move(done)](std::optional<FormatsRead> r) {
                                                   m_reading = false;
                                                   if (!r)
                                                       m_reader->abandon();
                                                   done(r ? std::move(*r) : FormatsRead{});
                                                   startNextRead();
                                               });
    SelectionReader* reader = m_reader.get();
    XcbClient* x = m_x.get();
    reader->owner([=](bool hasOwner) {
        if (!reply->pending())
            return;
        if (!hasOwner)
            return reply->finish(FormatsRead{PasteboardFormats{}, false});
        reader->convert(x->atom("TARGETS"), [=](std::optional<QByteArray> data, xcb_atom_t) {
            if (!reply->pending())
                return;
            if (!data)
                return reply->finish(FormatsRead{});
            std::vector<xcb_atom_t> atoms(size_t(data->size()) / sizeof(xcb_atom_t));
            std::memcpy(atoms.data(), data->constData(), atoms.size() * sizeof(xcb_atom_t));
            reader->atomNames(atoms, [=](QStringList offered) {
                if (!reply->pending())
                    return;
                const QStringList kept = snapshotTargets(offered);
                auto targets = std::make_shared<std::deque<QString>>(kept.begin(), kept.end());
                auto out = std::make_shared<PasteboardFormats>();
                auto next = std::make_shared<std::function<void()>>();
                std::weak_ptr<std::function<void()>> weakNext = next;
                *next = [=] {
                    if (!reply->pending())
                        return;
                    if (targets->empty())
                        return reply->finish(FormatsRead{*out, false});
                    const QString target = targets->front();
                    targets->pop_front();
                    auto self = weakNext.lock();
                    reader->convert(x->atom(target.toStdString()), [=](std::optional<QByteArray> d, xcb_atom_t) {
                        // A target the owner cannot convert is simply not kept.
                        if (d)
                            out->formats.append({target, *d});
                        if (out->size() > maxBytes)
                            return reply->finish(FormatsRead{std::nullopt, true});
                        (*self)();
                    });
                };
                (*next)();
            });
        });
    });
}

void LinuxPasteboard::read(const QStringList& wantedTypes, std::function<void(std::optional<PasteboardContents>)> done)
{
    Read r;
    r.wanted = wantedTypes;
    r.done = std::move(done);
    m_reads.push_back(std::move(r));
    startNextRead();
}

void LinuxPasteboard::startNextRead()
{
    if (m_reading || m_reads.empty())
        return;
    Read r = std::move(m_reads.front());
    m_reads.pop_front();
    if (r.formatsDone)
        return startFormatsRead(r.maxBytes, std::move(r.formatsDone));

    if (!m_reader) {
        // In-process clipboard (not X11): nothing can hang here.
        PasteboardContents out;
        if (QClipboard* cb = QGuiApplication::clipboard(); cb && cb->mimeData()) {
            const QMimeData* md = cb->mimeData();
            const QStringList formats = md->formats();
            std::optional<QByteArray> hint;
            if (formats.contains(kPasswordManagerHint))
                hint = md->data(kPasswordManagerHint);
            out.types = pasteboardTypesForOffer(formats, hint);
            for (const QString& t : r.wanted) {
                const QStringList targets = targetsForPasteboardType(t, formats);
                if (!targets.isEmpty() && out.types.contains(t))
                    out.data[t] = t == PasteboardType::plainText ? md->text().toUtf8() : md->data(targets.first());
            }
        }
        r.done(out);
        return startNextRead();
    }

    m_reading = true;
    auto reply = OnceReply<PasteboardContents>::start(
        &m_owner, m_clock, kReadLimit, [this, done = std::move(r.done)](std::optional<PasteboardContents> c) {
            m_reading = false;
            if (!c)
                m_reader->abandon();
            done(std::move(c));
            startNextRead();
        });
    const QStringList wanted = r.wanted;
    SelectionReader* reader = m_reader.get();
    XcbClient* x = m_x.get();

    reader->owner([=](bool hasOwner) {
        if (!reply->pending())
            return;
        if (!hasOwner)
            return reply->finish(PasteboardContents{});
        reader->convert(x->atom("TARGETS"), [=](std::optional<QByteArray> data, xcb_atom_t) {
            if (!reply->pending())
                return;
            if (!data)
                return reply->finish(std::nullopt);
            std::vector<xcb_atom_t> atoms(size_t(data->size()) / sizeof(xcb_atom_t));
            std::memcpy(atoms.data(), data->constData(), atoms.size() * sizeof(xcb_atom_t));
            reader->atomNames(atoms, [=](QStringList offered) {
                if (!reply->pending())
                    return;
                // Fetch, in order: the password hint, then each wanted type.
                struct Job {
                    QString type; // empty: the hint
                    QString target;
                };
                auto jobs = std::make_shared<std::deque<Job>>();
                if (offered.contains(kPasswordManagerHint))
                    jobs->push_back({QString(), kPasswordManagerHint});
                const QStringList types = pasteboardTypesForOffer(offered, std::nullopt);
                for (const QString& t : wanted) {
                    const QStringList targets = targetsForPasteboardType(t, offered);
                    if (types.contains(t) && !targets.isEmpty())
                        jobs->push_back({t, targets.first()});
                }
                auto out = std::make_shared<PasteboardContents>();
                auto hint = std::make_shared<std::optional<QByteArray>>();
                // The step holds itself only weakly; the transfer in flight
                // holds it strongly, so an abandoned read frees it.
                auto next = std::make_shared<std::function<void()>>();
                std::weak_ptr<std::function<void()>> weakNext = next;
                *next = [=] {
                    if (!reply->pending())
                        return;
                    if (jobs->empty()) {
                        out->types = pasteboardTypesForOffer(offered, *hint);
                        return reply->finish(*out);
                    }
                    Job job = jobs->front();
                    jobs->pop_front();
                    auto self = weakNext.lock();
                    reader->convert(x->atom(job.target.toStdString()), [=](std::optional<QByteArray> d, xcb_atom_t) {
                        if (job.type.isEmpty())
                            *hint = d;
                        else if (d)
                            out->data[job.type] = *d;
                        (*self)();
                    });
                };
                (*next)();
            });
        });
    });
}

} // namespace tarvio

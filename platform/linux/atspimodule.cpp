// The accessibility module (tarvio-atspi.so): AT-SPI's client library,
// loaded at the first read or write (platform/linux/atspiaccessibility.h).
#include "platform/accessibility.h"

#include <QObject>
#include <QPointer>
#include <QThread>
#include <map>
#include <memory>

extern "C" {
#include <atspi/atspi.h>
}

namespace tarvio {

namespace {

constexpr int messageLimitMs = 400;
// The focus is looked for among this many elements of the application at most.
constexpr int maxVisited = 4000;

struct Unref {
    void operator()(gpointer p) const
    {
        if (p)
            g_object_unref(p);
    }
};
template <class T>
using Ref = std::unique_ptr<T, Unref>;

bool hasState(AtspiAccessible* a, AtspiStateType state)
{
    Ref<AtspiStateSet> set(atspi_accessible_get_state_set(a));
    return set && atspi_state_set_contains(set.get(), state);
}

// Depth first, skipping what is not showing: a focused element is showing.
AtspiAccessible* findFocused(AtspiAccessible* root, int& visited)
{
    if (++visited > maxVisited)
        return nullptr;
    if (hasState(root, ATSPI_STATE_FOCUSED))
        return static_cast<AtspiAccessible*>(g_object_ref(root));
    GError* error = nullptr;
    const gint n = atspi_accessible_get_child_count(root, &error);
    if (error) {
        g_error_free(error);
        return nullptr;
    }
    for (gint i = 0; i < n && visited <= maxVisited; ++i) {
        Ref<AtspiAccessible> child(atspi_accessible_get_child_at_index(root, i, nullptr));
        if (!child || !hasState(child.get(), ATSPI_STATE_SHOWING))
            continue;
        if (AtspiAccessible* found = findFocused(child.get(), visited))
            return found;
    }
    return nullptr;
}

FocusedElement describe(AtspiAccessible* a)
{
    const AtspiRole role = atspi_accessible_get_role(a, nullptr);
    switch (role) {
    case ATSPI_ROLE_ENTRY: return {QStringLiteral("AXTextField"), {}};
    case ATSPI_ROLE_TEXT: return {QStringLiteral("AXTextArea"), {}};
    case ATSPI_ROLE_COMBO_BOX: return {QStringLiteral("AXComboBox"), {}};
    case ATSPI_ROLE_PASSWORD_TEXT: return {QStringLiteral("AXTextField"), QStringLiteral("AXSecureTextField")};
    default: break;
    }
    gchar* name = atspi_accessible_get_role_name(a, nullptr);
    FocusedElement out{QString::fromUtf8(name ? name : ""), {}};
    g_free(name);
    return out;
}

AccessibilityWrite writeNow(qint64 pid, const QString& text, const std::function<bool(const FocusedElement&)>& mayWrite)
{
    AccessibilityWrite out;
    out.readCode = AccessibilityWrite::cannotComplete;
    Ref<AtspiAccessible> desktop(atspi_get_desktop(0));
    if (!desktop)
        return out;
    Ref<AtspiAccessible> app;
    const gint apps = atspi_accessible_get_child_count(desktop.get(), nullptr);
    for (gint i = 0; i < apps && !app; ++i) {
        Ref<AtspiAccessible> candidate(atspi_accessible_get_child_at_index(desktop.get(), i, nullptr));
        if (candidate && qint64(atspi_accessible_get_process_id(candidate.get(), nullptr)) == pid)
            app = std::move(candidate);
    }
    if (!app)
        return out;
    int visited = 0;
    Ref<AtspiAccessible> focused(findFocused(app.get(), visited));
    out.readCode = AccessibilityWrite::success;
    if (!focused)
        return out;
    out.element = describe(focused.get());
    if (!mayWrite(*out.element))
        return out;
    Ref<AtspiEditableText> editable(atspi_accessible_get_editable_text_iface(focused.get()));
    Ref<AtspiText> textIface(atspi_accessible_get_text_iface(focused.get()));
    out.writable = editable && textIface && hasState(focused.get(), ATSPI_STATE_EDITABLE);
    if (!out.writable)
        return out;
    gint position = atspi_text_get_caret_offset(textIface.get(), nullptr);
    if (atspi_text_get_n_selections(textIface.get(), nullptr) > 0) {
        if (AtspiRange* range = atspi_text_get_selection(textIface.get(), 0, nullptr)) {
            if (range->end_offset > range->start_offset) {
                atspi_editable_text_delete_text(editable.get(), range->start_offset, range->end_offset, nullptr);
                position = range->start_offset;
            }
            g_free(range);
        }
    }
    const QByteArray utf8 = text.toUtf8();
    GError* error = nullptr;
    // Qt reads the length as UTF-16 units; GTK, as ATK says, as bytes.
    gchar* toolkit = atspi_accessible_get_toolkit_name(app.get(), nullptr);
    const bool qt = toolkit && QByteArray(toolkit).compare("Qt", Qt::CaseInsensitive) == 0;
    g_free(toolkit);
    const gint length = gint(qt ? text.size() : utf8.size());
    const gboolean ok =
        atspi_editable_text_insert_text(editable.get(), qMax(position, 0), utf8.constData(), length, &error);
    if (error)
        g_error_free(error);
    out.writeCode = ok && !error ? AccessibilityWrite::success : AccessibilityWrite::cannotComplete;
    return out;
}

// Joined on first use only, on the worker thread: joining the bus at
// start-up held up the main thread's first frames for seconds. False for
// the rest of the process when there is no accessibility bus: the library
// tries once, and any call on the missing connection aborts in libdbus.
bool joinBus()
{
    static const bool joined = [] {
        if (atspi_init() > 1)
            return false;
        // The bus connection is served by this thread's own loop, never
        // by the main thread's: the two would dispatch one connection.
        GMainContext* own = g_main_context_get_thread_default();
        atspi_set_main_context(own ? own : g_main_context_new());
        atspi_set_timeout(messageLimitMs, messageLimitMs);
        return true;
    }();
    return joined;
}

QString roleName(AtspiRole role, AtspiAccessible* a)
{
    switch (role) {
    case ATSPI_ROLE_PUSH_BUTTON: return QStringLiteral("AXButton");
    case ATSPI_ROLE_CHECK_BOX: return QStringLiteral("AXCheckBox");
    case ATSPI_ROLE_TOGGLE_BUTTON: return QStringLiteral("AXSwitch");
    case ATSPI_ROLE_LINK: return QStringLiteral("AXLink");
    case ATSPI_ROLE_LABEL:
    case ATSPI_ROLE_STATIC: return QStringLiteral("AXStaticText");
    default: break;
    }
    gchar* name = atspi_accessible_get_role_name(a, nullptr);
    QString out = QString::fromUtf8(name ? name : "");
    g_free(name);
    return out;
}

QString takeText(gchar* s)
{
    QString out = QString::fromUtf8(s ? s : "");
    g_free(s);
    return out;
}

// Elements handed out stay referenced here, so a later press reaches the
// same object; the table is dropped whole when it grows large.
class AtspiTree final : public AccessibleTree {
public:
    void setTimeout(double seconds) override
    {
        const int ms = qBound(1, int(seconds * 1000), messageLimitMs);
        atspi_set_timeout(ms, ms);
    }
    std::vector<AccessibleElement> windows(qint64 pid) override
    {
        std::vector<AccessibleElement> out;
        Ref<AtspiAccessible> desktop(atspi_get_desktop(0));
        if (!desktop)
            return out;
        const gint apps = atspi_accessible_get_child_count(desktop.get(), nullptr);
        for (gint i = 0; i < apps; ++i) {
            Ref<AtspiAccessible> app(atspi_accessible_get_child_at_index(desktop.get(), i, nullptr));
            if (!app || qint64(atspi_accessible_get_process_id(app.get(), nullptr)) != pid)
                continue;
            for (const AccessibleElement& child : children(keep(app.get()))) {
                const AtspiRole role = atspi_accessible_get_role(m_known[child].get(), nullptr);
                if (role == ATSPI_ROLE_FRAME || role == ATSPI_ROLE_DIALOG || role == ATSPI_ROLE_WINDOW)
                    out.push_back(child);
            }
        }
        return out;
    }
    std::optional<AccessibleAttributes> attributes(const AccessibleElement& e) override
    {
        AtspiAccessible* a = find(e);
        if (!a)
            return std::nullopt;
        GError* error = nullptr;
        const AtspiRole role = atspi_accessible_get_role(a, &error);
        if (error) {
            g_error_free(error);
            return std::nullopt;
        }
        AccessibleAttributes out;
        out.role = roleName(role, a);
        out.title = takeText(atspi_accessible_get_name(a, nullptr));
        out.description = takeText(atspi_accessible_get_description(a, nullptr));
        Ref<AtspiStateSet> states(atspi_accessible_get_state_set(a));
        out.enabled = !states || atspi_state_set_contains(states.get(), ATSPI_STATE_SENSITIVE);
        if (role == ATSPI_ROLE_CHECK_BOX || role == ATSPI_ROLE_TOGGLE_BUTTON)
            out.toggled = states && (atspi_state_set_contains(states.get(), ATSPI_STATE_CHECKED) ||
                                     atspi_state_set_contains(states.get(), ATSPI_STATE_PRESSED));
        if (role == ATSPI_ROLE_LABEL || role == ATSPI_ROLE_STATIC) {
            // A label's text is its name; a text interface, when there, is the same.
            out.text = out.title;
        }
        return out;
    }
    std::vector<AccessibleElement> children(const AccessibleElement& e) override
    {
        std::vector<AccessibleElement> out;
        AtspiAccessible* a = find(e);
        if (!a)
            return out;
        GError* error = nullptr;
        const gint n = atspi_accessible_get_child_count(a, &error);
        if (error) {
            g_error_free(error);
            return out;
        }
        for (gint i = 0; i < n && i < 10000; ++i) {
            Ref<AtspiAccessible> child(atspi_accessible_get_child_at_index(a, i, nullptr));
            if (child)
                out.push_back(keep(child.get()));
        }
        return out;
    }
    bool press(const AccessibleElement& e) override
    {
        AtspiAccessible* a = find(e);
        if (!a)
            return false;
        Ref<AtspiAction> action(atspi_accessible_get_action_iface(a));
        if (!action)
            return false;
        const gint n = atspi_action_get_n_actions(action.get(), nullptr);
        for (gint i = 0; i < n; ++i) {
            gchar* name = atspi_action_get_action_name(action.get(), i, nullptr);
            const QByteArray word = QByteArray(name ? name : "").toLower();
            g_free(name);
            if (word == "click" || word == "press" || word == "activate" || (n == 1 && i == 0)) {
                GError* error = nullptr;
                const gboolean ok = atspi_action_do_action(action.get(), i, &error);
                if (error) {
                    g_error_free(error);
                    return false;
                }
                return ok;
            }
        }
        return false;
    }
    bool available() override
    {
        Ref<AtspiAccessible> desktop(atspi_get_desktop(0));
        if (!desktop)
            return false;
        GError* error = nullptr;
        atspi_accessible_get_child_count(desktop.get(), &error);
        if (error) {
            g_error_free(error);
            return false;
        }
        return true;
    }

private:
    AccessibleElement keep(AtspiAccessible* a)
    {
        AtspiObject* o = ATSPI_OBJECT(a);
        AccessibleElement e{QString::fromUtf8(o->app && o->app->bus_name ? o->app->bus_name : ""),
                            QString::fromUtf8(o->path ? o->path : "")};
        if (m_known.size() > 20000)
            m_known.clear();
        auto& slot = m_known[e];
        if (!slot)
            slot.reset(static_cast<AtspiAccessible*>(g_object_ref(a)));
        return e;
    }
    AtspiAccessible* find(const AccessibleElement& e)
    {
        const auto it = m_known.find(e);
        return it == m_known.end() ? nullptr : it->second.get();
    }
    std::map<AccessibleElement, Ref<AtspiAccessible>> m_known;
};

// The accessibility bus (AT-SPI, started by D-Bus activation). Every call
// runs on one worker thread of its own, each message with a 0.4 s limit;
// answers come back on the main thread.
class AtspiBus final : public Accessibility {
public:
    AtspiBus();
    ~AtspiBus() override;
    void writeAtFocus(qint64 pid, const QString& text, std::function<bool(const FocusedElement&)> mayWrite,
                      std::function<void(AccessibilityWrite)> done) override;
    void readTree(std::function<void(AccessibleTree&)> job, std::function<void()> done) override;

private:
    QObject m_owner;
    std::unique_ptr<QThread> m_thread;
    std::unique_ptr<QObject> m_worker; // lives on m_thread
};

AtspiBus::AtspiBus() : m_thread(std::make_unique<QThread>()), m_worker(std::make_unique<QObject>())
{
    m_thread->setObjectName(QStringLiteral("accessibility"));
    m_worker->moveToThread(m_thread.get());
    m_thread->start();
}

AtspiBus::~AtspiBus()
{
    m_thread->quit();
    m_thread->wait();
    // The worker was made on the main thread and is destroyed there, after
    // its thread has stopped.
}

void AtspiBus::writeAtFocus(qint64 pid, const QString& text, std::function<bool(const FocusedElement&)> mayWrite,
                            std::function<void(AccessibilityWrite)> done)
{
    QPointer<QObject> owner(&m_owner);
    QMetaObject::invokeMethod(m_worker.get(), [owner, pid, text, mayWrite = std::move(mayWrite),
                                               done = std::move(done)]() mutable {
        AccessibilityWrite result;
        result.readCode = AccessibilityWrite::cannotComplete;
        if (joinBus()) {
            atspi_set_timeout(messageLimitMs, messageLimitMs);
            result = writeNow(pid, text, mayWrite);
        }
        if (!owner)
            return;
        QMetaObject::invokeMethod(owner.data(), [done = std::move(done), result] { done(result); });
    });
}

void AtspiBus::readTree(std::function<void(AccessibleTree&)> job, std::function<void()> done)
{
    QPointer<QObject> owner(&m_owner);
    QMetaObject::invokeMethod(m_worker.get(), [owner, job = std::move(job), done = std::move(done)]() mutable {
        if (joinBus()) {
            // One tree for the thread, so elements stay known between jobs;
            // kept to the end of the process, as the bus may be gone before exit.
            static AtspiTree* tree = new AtspiTree;
            job(*tree);
            atspi_set_timeout(messageLimitMs, messageLimitMs);
        } else {
            NoAccessibleTree none;
            job(none);
        }
        if (!owner)
            return;
        QMetaObject::invokeMethod(owner.data(), [done = std::move(done)] { done(); });
    });
}

} // namespace

} // namespace tarvio

extern "C" __attribute__((visibility("default"))) tarvio::Accessibility* tarvio_atspi_accessibility()
{
    return new tarvio::AtspiBus;
}

#include "features/tools/textinsertion.h"

#include "platform/permissions.h"
#include "platform/syntheticinput.h"

#include <QLoggingCategory>
#include <QPointer>

namespace tarvio {

namespace {
Q_LOGGING_CATEGORY(lcInsertion, "tarvio.TextInsertion")

const QString secureSubrole = QStringLiteral("AXSecureTextField");
} // namespace

TextInsertionService::TextInsertionService(Clock& clock, IslandContext& island, Services services, QObject* parent)
    : QObject(parent), m_clock(clock), m_island(island), m_services(std::move(services))
{
}

void TextInsertionService::start()
{
    if (m_started)
        return;
    m_started = true;
    ActiveApplication* apps = m_services.applications;
    if (!apps)
        return;
    QPointer<TextInsertionService> self(this);
    apps->current([self](std::optional<ApplicationInfo> app) {
        if (self)
            self->remember(app);
    });
    m_watch = apps->watchChanges([self](std::optional<ApplicationInfo> app) {
        if (self)
            self->remember(app);
    });
}

void TextInsertionService::remember(const std::optional<ApplicationInfo>& app)
{
    if (!app)
        return;
    // Our own windows never become the target, whatever they are.
    if (app->pid != 0 && app->pid == m_services.ownPid)
        return;
    if (!app->regular)
        return;
    if (m_services.applications && !m_services.applications->isRunning(*app))
        return;
    m_previous = app;
}

void TextInsertionService::captureTarget()
{
    // Activations keep the previous application current; the island's own
    // window taking the focus is never remembered.
    m_captured = m_previous;
}

bool TextInsertionService::acceptsPaste(const QString& role, const QString& subrole)
{
    if (subrole == secureSubrole)
        return false;
    return role == QLatin1String("AXTextField") || role == QLatin1String("AXTextArea") ||
           role == QLatin1String("AXComboBox");
}

IslandBanner TextInsertionService::copiedBanner()
{
    IslandBanner b;
    b.title = QStringLiteral("Copied");
    b.detail = QStringLiteral("Paste it into your app.");
    b.symbol = QStringLiteral("doc.on.clipboard");
    b.isNeutral = true;
    return b;
}

void TextInsertionService::insert(const QString& text)
{
    if (m_inserting || text.isEmpty())
        return;
    if (!m_services.accessibility)
        return insertTrusted(false, text);
    if (!m_services.permissions)
        return insertTrusted(true, text);
    QPointer<TextInsertionService> self(this);
    m_services.permissions->readAccessibilityTrusted([self, text](bool trusted) {
        if (self)
            self->insertTrusted(trusted, text);
    });
}

void TextInsertionService::insertTrusted(bool trusted, const QString& text)
{
    if (m_inserting)
        return;
    const std::optional<ApplicationInfo> target = m_captured ? m_captured : m_previous;
    qCInfo(lcInsertion, "Insertion requested: trusted=%d targetPID=%lld", int(trusted),
           static_cast<long long>(target ? target->pid : 0));
    if (!trusted || !target || target->pid <= 0 ||
        (m_services.applications && !m_services.applications->isRunning(*target)))
        return copiedFallback(text);
    writeAtFocus(*target, text, false);
}

void TextInsertionService::writeAtFocus(const ApplicationInfo& target, const QString& text, bool afterActivation)
{
    QPointer<TextInsertionService> self(this);
    m_services.accessibility->writeAtFocus(
        target.pid, text, [](const FocusedElement& e) { return e.subrole != secureSubrole; },
        [self, target, text, afterActivation](AccessibilityWrite write) {
            if (self)
                self->written(target, text, write, afterActivation);
        });
}

void TextInsertionService::written(const ApplicationInfo& target, const QString& text, const AccessibilityWrite& write,
                                   bool afterActivation)
{
    qCInfo(lcInsertion, "Focused editor read: %d", write.readCode);
    if (write.readCode == AccessibilityWrite::success && !write.element && !afterActivation && m_services.applications) {
        // X11 toolkits mark their focused element only while their window is
        // active, and the island holds the focus: the target comes to the
        // front, and its focus is read once more.
        m_inserting = true;
        collapse();
        m_services.applications->activate(target);
        QPointer<TextInsertionService> self(this);
        m_step.start(m_clock, activationWait, [self, target, text] {
            if (!self)
                return;
            self->m_inserting = false;
            self->writeAtFocus(target, text, true);
        });
        return;
    }
    if (write.readCode != AccessibilityWrite::success || !write.element)
        return copiedFallback(text);
    if (write.element->subrole == secureSubrole)
        return copiedFallback(text);
    const int result = write.writable ? write.writeCode : AccessibilityWrite::attributeUnsupported;
    qCInfo(lcInsertion, "Selected-text insertion: writable=%d result=%d", int(write.writable), result);
    if (result == AccessibilityWrite::success) {
        collapse();
        if (m_services.applications)
            m_services.applications->activate(target);
        return;
    }
    if (!acceptsPaste(write.element->role, write.element->subrole))
        return copiedFallback(text);
    pasteSequence(target, text);
}

void TextInsertionService::pasteSequence(const ApplicationInfo& target, const QString& text)
{
    Pasteboard* pasteboard = m_services.pasteboard;
    if (m_inserting)
        return;
    if (!m_services.input || !m_services.input->canPaste() || !pasteboard || !m_services.applications)
        return copiedFallback(text);
    // Held from the snapshot on, so a second click cannot start another.
    m_inserting = true;
    QPointer<TextInsertionService> self(this);
    pasteboard->readFormats(maxSnapshotBytes, [self, target, text](Pasteboard::FormatsRead read) {
        if (!self)
            return;
        if (read.tooLarge) {
            self->m_inserting = false;
            return self->copiedFallback(text);
        }
        // An owner that did not answer leaves nothing to put back.
        const PasteboardFormats snapshot = read.formats.value_or(PasteboardFormats{});
        if (self->m_services.copyText)
            self->m_services.copyText(text);
        const std::int64_t expected = self->m_services.pasteboard->changeCount();
        self->collapse();
        self->m_services.applications->activate(target);
        self->m_step.start(self->m_clock, activationWait, [self, target, expected, snapshot] {
            if (self)
                self->pasteAfterActivation(target, expected, snapshot);
        });
    });
}

void TextInsertionService::pasteAfterActivation(const ApplicationInfo& target, std::int64_t expected,
                                                const PasteboardFormats& snapshot)
{
    QPointer<TextInsertionService> self(this);
    m_services.applications->current([self, target, expected, snapshot](std::optional<ApplicationInfo> front) {
        if (!self)
            return;
        TextInsertionService& s = *self;
        if (!s.m_services.applications->isRunning(target) || !front || front->pid != target.pid) {
            s.m_island.showBanner(copiedBanner(), false);
            return s.finishPaste();
        }
        if (s.m_services.pasteboard->changeCount() != expected)
            return s.finishPaste();
        s.m_services.input->paste();
        s.m_step.start(s.m_clock, 0.45, [self, expected, snapshot] {
            if (!self)
                return;
            Pasteboard* pasteboard = self->m_services.pasteboard;
            if (pasteboard->changeCount() == expected) {
                pasteboard->writeFormats(snapshot);
                if (self->m_services.adoptChangeCount)
                    self->m_services.adoptChangeCount(pasteboard->changeCount());
            }
            self->finishPaste();
        });
    });
}

void TextInsertionService::finishPaste() { m_inserting = false; }

void TextInsertionService::collapse()
{
    if (m_island.isExpanded())
        m_island.closePanel();
    m_island.layoutChanged();
}

void TextInsertionService::copiedFallback(const QString& text)
{
    if (m_services.copyText)
        m_services.copyText(text);
    m_island.showBanner(copiedBanner(), true);
}

} // namespace tarvio

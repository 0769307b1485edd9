#include "features/calls/nativecallreader.h"

#include "features/calls/callclock.h"
#include "features/calls/communicationapps.h"

#include <QSet>
#include <mutex>
#include <set>

namespace tarvio {

namespace NativeCallReader {

namespace {

const QString button = QStringLiteral("AXButton");
const QString checkBox = QStringLiteral("AXCheckBox");
const QString toggle = QStringLiteral("AXSwitch");
const QString link = QStringLiteral("AXLink");
const QString staticText = QStringLiteral("AXStaticText");

struct ActiveWalk {
    AccessibleTree& tree;
    const Clocks& clocks;
    double deadline;
    int budget = activeBudget;
    std::vector<AccessibleElement> buttons;
    std::vector<QString> labels;
    std::map<int, bool> toggles;
    std::optional<QDateTime> started;

    void walk(const AccessibleElement& e, int depth)
    {
        if (budget < 1 || depth > activeMaxDepth || clocks.monotonic() >= deadline)
            return;
        --budget;
        const auto a = tree.attributes(e);
        if (!a)
            return;
        const QString text = label(*a);
        if (a->role == link)
            if (const auto s = NativeCallClock::elapsed(text))
                started = clocks.now().addMSecs(-qint64(*s * 1000));
        if ((a->role == button || a->role == checkBox || a->role == toggle) && a->enabled) {
            if ((a->role == checkBox || a->role == toggle) && a->toggled)
                toggles[int(buttons.size())] = *a->toggled;
            buttons.push_back(e);
            labels.push_back(text);
        }
        for (const AccessibleElement& child : tree.children(e))
            walk(child, depth + 1);
    }
};

struct IncomingWalk {
    AccessibleTree& tree;
    int budget = incomingBudget;
    std::vector<std::pair<QString, AccessibleElement>> buttons;
    std::vector<QString> texts;

    void walk(const AccessibleElement& e, int depth)
    {
        if (budget <= 0 || depth > incomingMaxDepth)
            return;
        --budget;
        if (const auto a = tree.attributes(e)) {
            if (a->role == button && a->enabled)
                buttons.emplace_back(label(*a).toLower(), e);
            else if (a->role == staticText && a->text && !a->text->isEmpty() && a->text->size() < 200)
                texts.push_back(*a->text);
        }
        for (const AccessibleElement& child : tree.children(e))
            walk(child, depth + 1);
    }
};

std::optional<QString> ownerKey(const RunningProcess& app) { return CommunicationApps::ownerOfLocal(app.identity); }

} // namespace

QString label(const AccessibleAttributes& a)
{
    for (const QString* s : {&a.title, &a.description, &a.help})
        if (!s->isEmpty())
            return *s;
    return {};
}

bool noteLaunch(const QString& key, const RunningProcess& app)
{
    static const QSet<QString> wanting{QStringLiteral("com.hnc.Discord"), QStringLiteral("com.tinyspeck.slackmacgap"),
                                       QStringLiteral("com.microsoft.teams"), QStringLiteral("com.microsoft.teams2")};
    if (!wanting.contains(key))
        return false;
    static std::mutex lock;
    static std::set<QString> launches;
    const QString launch = QString::number(app.pid) + QLatin1Char(':') + QString::number(app.startTime, 'f', 1);
    std::lock_guard guard(lock);
    if (launches.size() >= std::size_t(launchSetLimit))
        launches.clear();
    return launches.insert(launch).second;
}

std::optional<ActiveNativeCall> readActive(AccessibleTree& tree, const RunningProcess& app, const Clocks& clocks)
{
    const auto key = ownerKey(app);
    if (!key)
        return std::nullopt;
    tree.setTimeout(activeTimeout);
    noteLaunch(*key, app);
    const double deadline = clocks.monotonic() + activeDeadline;
    ActiveWalk walk{tree, clocks, deadline};
    for (const AccessibleElement& window : tree.windows(app.pid)) {
        walk.buttons.clear();
        walk.labels.clear();
        walk.toggles.clear();
        walk.started.reset();
        walk.walk(window, 0);
        if (const auto s = ActiveCallControlSelection::identify(walk.labels, walk.toggles))
            return ActiveNativeCall{*key, app.pid, walk.buttons[std::size_t(s->microphoneIndex)],
                                    walk.buttons[std::size_t(s->endIndex)], s->muted, walk.started};
    }
    return std::nullopt;
}

std::optional<IncomingCall> read(AccessibleTree& tree, const RunningProcess& app)
{
    static const QSet<QString> answers{
        QStringLiteral("answer"), QStringLiteral("accept"), QStringLiteral("answer with audio"),
        QStringLiteral("ответить"), QStringLiteral("принять"), QStringLiteral("ответить аудио"),
        QStringLiteral("відповісти"), QStringLiteral("прийняти"), QStringLiteral("annehmen"),
        QStringLiteral("accepter"), QStringLiteral("aceptar"), QStringLiteral("accetta")};
    static const QSet<QString> declines{QStringLiteral("decline"),  QStringLiteral("reject"),  QStringLiteral("отклонить"),
                                        QStringLiteral("відхилити"), QStringLiteral("ablehnen"), QStringLiteral("refuser"),
                                        QStringLiteral("rechazar"),  QStringLiteral("rifiuta")};
    static const QSet<QString> titles{QStringLiteral("incoming call"), QStringLiteral("входящий вызов"),
                                      QStringLiteral("входящий звонок"), QStringLiteral("facetime"),
                                      QStringLiteral("whatsapp"), QStringLiteral("zoom"),
                                      QStringLiteral("microsoft teams")};
    const auto key = ownerKey(app);
    if (!key || *key == QLatin1String("com.hnc.Discord") || *key == QLatin1String("com.tinyspeck.slackmacgap"))
        return std::nullopt;
    tree.setTimeout(incomingTimeout);
    for (const AccessibleElement& window : tree.windows(app.pid)) {
        IncomingWalk walk{tree};
        walk.walk(window, 0);
        auto find = [&walk](const QSet<QString>& words) -> std::optional<AccessibleElement> {
            for (const auto& [text, element] : walk.buttons)
                if (words.contains(text))
                    return element;
            return std::nullopt;
        };
        const auto answer = find(answers);
        const auto decline = find(declines);
        if (!answer || !decline)
            continue;
        QString caller;
        for (const QString& text : walk.texts)
            if (!titles.contains(text.toLower()) && text.size() < 100) {
                caller = text;
                break;
            }
        if (caller.isEmpty())
            caller = CommunicationApps::displayName(*key);
        return IncomingCall{*key, caller, window, *answer, *decline};
    }
    return std::nullopt;
}

} // namespace NativeCallReader

} // namespace tarvio

#pragma once

#include "platform/accessibility.h"
#include "platform/fake/fakereplies.h"

#include <QHash>
#include <QString>
#include <map>
#include <set>

namespace tarvio {

// Windows of applications by pid, as a tree of nodes; each call costs
// `secondsPerCall` of `now`, and `missing` elements fail to answer.
class FakeAccessibleTree final : public AccessibleTree {
public:
    struct Node {
        AccessibleAttributes attributes;
        std::vector<AccessibleElement> children;
    };
    // Adds a node under `parent` (none: a window of `pid`); returns it.
    AccessibleElement add(qint64 pid, std::optional<AccessibleElement> parent, AccessibleAttributes a)
    {
        AccessibleElement e{QStringLiteral(":1.%1").arg(pid), QStringLiteral("/node/%1").arg(nodes.size())};
        nodes[e] = Node{std::move(a), {}};
        if (parent)
            nodes[*parent].children.push_back(e);
        else
            windowsOf[pid].push_back(e);
        return e;
    }
    void setTimeout(double seconds) override { timeouts.push_back(seconds); }
    std::vector<AccessibleElement> windows(qint64 pid) override
    {
        tick();
        const auto it = windowsOf.find(pid);
        return it == windowsOf.end() ? std::vector<AccessibleElement>{} : it->second;
    }
    std::optional<AccessibleAttributes> attributes(const AccessibleElement& e) override
    {
        tick();
        visited.push_back(e);
        const auto it = nodes.find(e);
        if (it == nodes.end() || missing.count(e))
            return std::nullopt;
        return it->second.attributes;
    }
    std::vector<AccessibleElement> children(const AccessibleElement& e) override
    {
        tick();
        const auto it = nodes.find(e);
        return it == nodes.end() || missing.count(e) ? std::vector<AccessibleElement>{} : it->second.children;
    }
    bool press(const AccessibleElement& e) override
    {
        tick();
        presses.push_back(e);
        return nodes.count(e) && !missing.count(e) && !refusePress.count(e);
    }
    bool available() override { return answers; }

    std::map<qint64, std::vector<AccessibleElement>> windowsOf;
    std::map<AccessibleElement, Node> nodes;
    std::set<AccessibleElement> missing;
    std::set<AccessibleElement> refusePress; // found, but the press fails
    std::vector<AccessibleElement> visited, presses;
    std::vector<double> timeouts;
    double now = 0;
    double secondsPerCall = 0;
    bool answers = true;

private:
    void tick() { now += secondsPerCall; }
};

// Applications by pid, each with a focused element that takes or refuses
// text; written text collects per pid. Tree reads go to `tree`.
class FakeAccessibility final : public Accessibility {
public:
    void readTree(std::function<void(AccessibleTree&)> job, std::function<void()> done) override
    {
        ++treeJobs;
        m_treeReplies.deliver([this, job = std::move(job), done = std::move(done)] {
            job(tree);
            done();
        });
    }
    FakeAccessibleTree tree;
    int treeJobs = 0;
    FakeReplies& treeReplies() { return m_treeReplies; }

    struct App {
        int readCode = AccessibilityWrite::success;
        std::optional<FocusedElement> element;
        bool writable = true;
        int writeCode = AccessibilityWrite::success;
        QString text; // what was written into it
    };

    void writeAtFocus(qint64 pid, const QString& text, std::function<bool(const FocusedElement&)> mayWrite,
                      std::function<void(AccessibilityWrite)> done) override
    {
        ++calls;
        m_replies.deliver([this, pid, text, mayWrite = std::move(mayWrite), done = std::move(done)] {
            AccessibilityWrite out;
            auto it = apps.find(pid);
            if (it == apps.end()) {
                out.readCode = AccessibilityWrite::cannotComplete;
                return done(out);
            }
            out.readCode = it->readCode;
            if (out.readCode != AccessibilityWrite::success)
                return done(out);
            out.element = it->element;
            if (!out.element || !mayWrite(*out.element))
                return done(out);
            out.writable = it->writable;
            if (it->writable) {
                out.writeCode = it->writeCode;
                if (it->writeCode == AccessibilityWrite::success)
                    it->text += text;
            }
            done(out);
        });
    }

    QHash<qint64, App> apps;
    int calls = 0;
    FakeReplies& replies() { return m_replies; }

private:
    FakeReplies m_replies;
    FakeReplies m_treeReplies;
};

} // namespace tarvio

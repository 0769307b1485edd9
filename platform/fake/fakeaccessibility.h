#pragma once

#include "platform/accessibility.h"
#include "platform/fake/fakereplies.h"

#include <QHash>
#include <QString>

namespace tarvio {

// Applications by pid, each with a focused element that takes or refuses
// text; written text collects per pid.
class FakeAccessibility final : public Accessibility {
public:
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
};

} // namespace tarvio

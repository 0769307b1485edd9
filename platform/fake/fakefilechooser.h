#pragma once

#include "platform/filechooser.h"

#include <vector>

namespace tarvio {

// Answers with `answer` at once, or, with `answerLater`, when answer() is
// called; remembers every request.
class FakeFileChooser final : public FileChooser {
public:
    std::optional<QString> answer;
    bool answerLater = false;
    std::vector<Request> requests;

    void chooseFile(const Request& request, std::function<void(std::optional<QString>)> done) override
    {
        requests.push_back(request);
        if (answerLater)
            m_pending.push_back(std::move(done));
        else
            done(answer);
    }
    // What chooseFiles answers, at once, when set; otherwise it asks as
    // chooseFile does.
    std::optional<QStringList> answerFiles;
    void chooseFiles(const Request& request, std::function<void(QStringList)> done) override
    {
        if (!answerFiles) {
            FileChooser::chooseFiles(request, std::move(done));
            return;
        }
        requests.push_back(request);
        done(*answerFiles);
    }
    // The save dialog's answer and the names it was offered.
    std::optional<QString> saveAnswer;
    QStringList proposedNames;
    void chooseSavePath(const Request& request, const QString& proposedName,
                        std::function<void(std::optional<QString>)> done) override
    {
        requests.push_back(request);
        proposedNames << proposedName;
        done(saveAnswer);
    }
    void reply()
    {
        auto pending = std::move(m_pending);
        m_pending.clear();
        for (auto& done : pending)
            done(answer);
    }

private:
    std::vector<std::function<void(std::optional<QString>)>> m_pending;
};

} // namespace tarvio
